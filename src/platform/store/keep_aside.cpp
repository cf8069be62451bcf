#include "platform/store/keep_aside.h"

#include <ctime>
#include <filesystem>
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
  std::error_code ec;
  return fs::exists(fs::symlink_status(name, ec)) || fs::exists(fs::symlink_status(name + "-wal", ec));
}

std::string freeName(const std::string& path) {
  const std::string base = path + ".damaged-" + stampNow();
  std::string name = base;
  for (int n = 2; taken(name); ++n) name = base + "-" + std::to_string(n);
  return name;
}

}  // namespace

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
