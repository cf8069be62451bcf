// Stick Brawl: the window build, and the headless runner for machines without a display.
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "app/headless_runner.h"
#include "app/options.h"
#include "platform/runtime/log.h"
#include "platform/store/data_dir.h"
#include "platform/store/store.h"

namespace {

std::string assetsDir(const sb::app::AppOptions& o) {
  if (!o.assetsDir.empty()) return o.assetsDir;
  if (const char* env = std::getenv("STICKBRAWL_ASSETS"); env && *env) return env;
  return SB_ASSETS_DIR;
}

// Saved progress and the log. A headless run keeps its store in memory unless a data folder is named, so bot
// matches never touch a player's progress.
bool openData(const sb::app::AppOptions& o, bool persistent) {
  const char* env = std::getenv("STICKBRAWL_DATA");
  if (!persistent && o.dataDir.empty() && !(env && *env)) return true;
  try {
    const std::string dir = sb::dataDir(o.dataDir);
    sb::log::openFile(dir + "/stickbrawl.log");
    sb::openStore(dir);
    return true;
  } catch (const std::exception& e) {
    std::cerr << "stickbrawl: " << e.what() << '\n';
    return false;
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const auto parsed = sb::app::parseOptions(args);
  if (!parsed.options) {
    std::cerr << "stickbrawl: " << parsed.error << "\n\n" << sb::app::usage();
    return 2;
  }
  const auto& opts = *parsed.options;
  if (opts.help) {
    std::cout << sb::app::usage();
    return 0;
  }
  if (!openData(opts, !opts.headless)) return 2;
  const int code = sb::app::runHeadless(opts, assetsDir(opts), std::cout, std::cerr);
  sb::closeStore();
  sb::log::closeFile();
  return code;
}
