#include "platform/runtime/log.h"

#include <cstdio>
#include <fstream>
#include <iostream>

namespace sb::log {

namespace {
struct State {
  std::ofstream file;
  bool quiet = false;
  std::string captured;
};
State& state() {
  static State s;
  return s;
}
void write(const char* level, const std::string& line) {
  State& s = state();
  const std::string text = std::string(level) + line;
  if (!s.quiet) std::cerr << text << '\n';
  if (s.file.is_open()) s.file << text << '\n' << std::flush;
  if (s.captured.size() < (1u << 20)) s.captured += text + '\n';
}
}  // namespace

void openFile(const std::string& path) {
  State& s = state();
  s.file.close();
  s.file.open(path, std::ios::app);
}
void closeFile() { state().file.close(); }
void info(const std::string& line) { write("", line); }
void warn(const std::string& line) { write("warning: ", line); }
void error(const std::string& line) { write("error: ", line); }
void setQuiet(bool quiet) { state().quiet = quiet; }
const std::string& captured() { return state().captured; }
void clearCaptured() { state().captured.clear(); }

}  // namespace sb::log
