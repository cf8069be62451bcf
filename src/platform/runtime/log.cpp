#include "platform/runtime/log.h"

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <memory>
#include <system_error>

namespace sb::log {
namespace {

// A long run must not grow these without bound: past the limit the older half goes.
constexpr std::size_t kCaptureLimit = 4u << 20;
// A log file larger than this at start-up is moved to "<path>.old" so the folder stays small.
constexpr std::uintmax_t kFileLimit = 1u << 20;

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

struct State {
  std::unique_ptr<std::FILE, FileCloser> file;
  std::string captured;
  bool quiet = false;
};

State& state() {
  static State s;
  return s;
}

std::string timestamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S ", &local);
  return buf;
}

void keepCaptured(const std::string& text) {
  std::string& c = state().captured;
  c += text;
  if (c.size() <= kCaptureLimit) return;
  const std::size_t cut = c.find('\n', c.size() / 2);
  c.erase(0, cut == std::string::npos ? c.size() / 2 : cut + 1);
}

void write(const char* prefix, const std::string& line) {
  const std::string text = prefix + line + "\n";
  State& s = state();
  if (!s.quiet) {
    std::fputs(text.c_str(), stderr);
    std::fflush(stderr);
  }
  if (s.file) {
    // Flushed at once: the lines just before a crash are the ones that matter.
    std::fputs((timestamp() + text).c_str(), s.file.get());
    std::fflush(s.file.get());
  }
  keepCaptured(text);
}

void setAsideIfLarge(const std::string& path) {
  std::error_code ec;
  if (std::filesystem::file_size(path, ec) > kFileLimit && !ec) std::filesystem::rename(path, path + ".old", ec);
}

}  // namespace

void openFile(const std::string& path) {
  closeFile();
  setAsideIfLarge(path);
  std::FILE* f = std::fopen(path.c_str(), "a");
  if (!f) {
    warn("log: cannot open " + path + " for writing; logging to standard error only");
    return;
  }
  state().file.reset(f);
}

void closeFile() { state().file.reset(); }

void info(const std::string& line) { write("", line); }
void warn(const std::string& line) { write("warning: ", line); }
void error(const std::string& line) { write("error: ", line); }

void setQuiet(bool quiet) { state().quiet = quiet; }

const std::string& captured() { return state().captured; }
void clearCaptured() { state().captured.clear(); }

}  // namespace sb::log
