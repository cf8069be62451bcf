/*
 * Moves a damaged file and its "-wal" and "-shm" companions to an unused name beside it. keepAside
 * renames the main file first and throws if that fails, before it touches a companion. A
 * CompanionSnapshot holds the companions' bytes in memory, so it must be built before SQLite opens
 * the file; restoreBeside later writes those that are absent at the new name.
 */
#include "platform/store/keep_aside.h"

#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

namespace sb {
namespace {

namespace fs = std::filesystem;

std::string stampNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &local);
  return buf;
}

bool taken(const std::string& name) {
  // symlink_status does not follow links, so a dangling link counts as taken too. A leftover
  // "-wal" also rules the name out, because SQLite would read it as part of the copy.
  std::error_code ec;
  return fs::exists(fs::symlink_status(name, ec)) || fs::exists(fs::symlink_status(name + "-wal", ec));
}

std::string freeName(const std::string& path) {
  const std::string base = path + ".damaged-" + stampNow();
  std::string name = base;
  for (int n = 2; taken(name); ++n) name = base + "-" + std::to_string(n);
  return name;
}

bool readSmall(const std::string& path, std::string& out) {
  constexpr std::uintmax_t kLargest = 64u << 20;  // a store's journal is a few pages; a huge one is not copied
  std::error_code ec;
  // When file_size fails it returns the largest uintmax_t, which the size test refuses as well;
  // exactly 64 MiB still passes.
  if (!fs::is_regular_file(path, ec) || fs::file_size(path, ec) > kLargest || ec) return false;
  std::ifstream in(path, std::ios::binary);
  out.assign(std::istreambuf_iterator<char>(in), {});
  return static_cast<bool>(in) || in.eof();
}

void writeIfAbsent(const std::string& path, const std::string& bytes) {
  std::error_code ec;
  if (fs::exists(fs::symlink_status(path, ec))) return;
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

// wal_ and shm_ are declared before the flags, so both strings are constructed when readSmall
// fills them; keep that order in the class.
CompanionSnapshot::CompanionSnapshot(const std::string& path)
    : hadWal_(readSmall(path + "-wal", wal_)), hadShm_(readSmall(path + "-shm", shm_)) {}

void CompanionSnapshot::restoreBeside(const std::string& aside) const {
  if (hadWal_) writeIfAbsent(aside + "-wal", wal_);
  if (hadShm_) writeIfAbsent(aside + "-shm", shm_);
}

std::string keepAside(const std::string& path) {
  const std::string aside = freeName(path);
  std::error_code ec;
  fs::rename(path, aside, ec);
  if (ec) throw std::runtime_error("cannot move " + path + " to " + aside + ": " + ec.message());
  // The companions belong to the damaged file; left behind, a fresh file would read them as its own.
  for (const char* suffix : {"-wal", "-shm"}) {
    const std::string from = path + suffix;
    if (!fs::exists(from, ec)) continue;
    fs::rename(from, aside + suffix, ec);
    if (ec) fs::remove(from, ec);
  }
  return aside;
}

}  // namespace sb
