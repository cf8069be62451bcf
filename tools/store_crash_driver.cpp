// Crash-trial driver: writes progress into the game's store the way the game does (a few keys, then a flush),
// as fast as it can, and reports every flush that returned. scripts/crash-trials kills it with SIGKILL at a
// random moment and checks that the file is whole and holds every value reported flushed.
//
//   store_crash_driver DATA_DIR REPORT_FILE SEED
//
// The report gets "begin N key=value ..." before flush N and "done N" after it returns, each written straight
// to the file (no user-space buffer), so whatever the kill leaves is a true account.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <random>
#include <string>

#include "platform/runtime/log.h"
#include "platform/store/store.h"

namespace {
void report(int fd, const std::string& line) {
  const std::string l = line + "\n";
  if (write(fd, l.data(), l.size()) != static_cast<ssize_t>(l.size())) _exit(3);
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: store_crash_driver DATA_DIR REPORT_FILE SEED\n");
    return 2;
  }
  sb::log::setQuiet(true);
  const int fd = open(argv[2], O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return 2;
  sb::Store& store = sb::openStore(argv[1]);
  std::mt19937 rng(static_cast<unsigned>(std::stoul(argv[3])));
  const char* keys[] = {"COIN", "Classic1", "Classic2", "BOOSTER_KILL", "MODE_CONTINUE", "GAMESPEED", "BESTKILL"};
  for (long n = 1;; ++n) {
    std::string written;
    const int count = 1 + static_cast<int>(rng() % 4);
    for (int i = 0; i < count; ++i) {
      const std::string key = keys[rng() % 7];
      const int value = static_cast<int>(rng() % 100000);
      store.setInt(key, value);  // one type per key keeps the check simple
      written += " " + key + "=" + std::to_string(value);
    }
    report(fd, "begin " + std::to_string(n) + written);
    if (!store.flush()) return 1;
    report(fd, "done " + std::to_string(n));
  }
}
