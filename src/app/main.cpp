// Stick Brawl: the window build, and the headless runner for machines without a display.
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "app/headless_runner.h"
#include "app/options.h"

namespace {
std::string assetsDir(const sb::app::AppOptions& o) {
  if (!o.assetsDir.empty()) return o.assetsDir;
  if (const char* env = std::getenv("STICKBRAWL_ASSETS"); env && *env) return env;
  return SB_ASSETS_DIR;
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
  return sb::app::runHeadless(opts, assetsDir(opts), std::cout, std::cerr);
}
