// Stick Brawl: the window build, and the headless runner for machines without a display.
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "app/bot_player.h"
#include "app/headless_runner.h"
#include "app/level_start.h"
#include "app/options.h"
#include "app/services.h"
#include "app/window_app.h"
#include "app/window_clock.h"
#include "app/window_settings.h"
#include "platform/device/app_quit.h"
#include "platform/device/local_date.h"
#include "platform/device/screen_capture.h"
#include "platform/net/http_fetch.h"
#include "platform/runtime/game_time.h"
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
    sb::device::setScreenshotsFolder(dir + "/screenshots");
    return true;
  } catch (const std::exception& e) {
    std::cerr << "stickbrawl: " << e.what() << '\n';
    return false;
  }
}

// Today for the daily rewards: --date, else STICKBRAWL_DATE, else the clock.
bool pinDate(const sb::app::AppOptions& o) {
  std::string text = o.date;
  const char* env = std::getenv("STICKBRAWL_DATE");
  if (text.empty() && env && *env) text = env;
  if (text.empty()) return true;
  const auto date = sb::device::parseDate(text);
  if (!date) {
    std::cerr << "stickbrawl: STICKBRAWL_DATE needs a calendar date as YYYY-MM-DD, not \"" << text << "\"\n";
    return false;
  }
  sb::device::pinLocalDate(date);
  return true;
}

int runWindow(const sb::app::AppOptions& opts, const std::string& assets) {
  try {
    // A screenshot run is on the virtual clock: frame N is always the moment N/60 s in, as in a headless run.
    std::unique_ptr<sb::FrameClock> clock;
    if (opts.screenshot.empty())
      clock = std::make_unique<sb::WindowClock>();
    else
      clock = std::make_unique<sb::VirtualClock>();
    auto rt = std::make_unique<sb::Runtime>(sb::app::loadProject(assets), assets, std::move(clock));
    sb::app::addGameServices(*rt);
    rt->random().seed(opts.seed);
    const std::string scene = opts.scene.empty() ? rt->project().scenes().front() : opts.scene;
    sb::app::applyGameSpeed(opts);
    sb::app::prepareDirectStart(assets, scene);
    rt->loadSceneNow(scene);
    std::unique_ptr<sb::app::BotPlayer> bot;
    sb::WindowOptions w;
    if (opts.bot) {
      bot = std::make_unique<sb::app::BotPlayer>(*rt, opts, opts.seed);
      w.beforeFrame = [&bot, &opts] {
        bot->beforeFrame();
        // At the end screen it stops pressing and the window stays; the end of the shop errand or of the
        // campaign ends the run.
        if ((opts.botShop || opts.campaign) && bot->stopRequested()) sb::device::requestQuit();
      };
    }
    w.width = opts.windowWidth;
    w.height = opts.windowHeight;
    // The player's last window, unless this run names a size or takes a picture (pictures match everywhere).
    if (opts.screenshot.empty() && !opts.windowGiven) sb::app::readWindowSettings(w);
    w.fullscreen = w.fullscreen || opts.fullscreen;
    w.debugPhysics = opts.debugPhysics;
    w.watch = opts.watch;
    w.screenshotPath = opts.screenshot;
    w.frames = opts.frames;
    return sb::runWindowApp(*rt, w);
  } catch (const std::exception& e) {
    std::cerr << "stickbrawl: " << e.what() << '\n';
    return 2;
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
  auto opts = *parsed.options;
  if (opts.help) {
    std::cout << sb::app::usage();
    return 0;
  }
  std::string why;
  const bool window = !opts.headless && sb::windowAvailable(&why);
  if (!opts.headless && !window) {
    // Nobody to play: show a bot match instead and report how it went.
    std::cerr << "stickbrawl: no display (" << why << "), running a headless bot match\n";
    opts.bot = opts.report = true;
    if (!opts.secondsGiven) opts.seconds = 120;  // a whole match
  }
  if (!window && !opts.screenshot.empty()) {
    // Saying nothing and exiting 0 would tell a script the picture was taken.
    std::cerr << "stickbrawl: --screenshot needs a display (try xvfb-run); no screenshot was written\n";
    return 2;
  }
  sb::device::quitOnTerminationSignals();
  if (!pinDate(opts) || !openData(opts, window)) return 2;
  sb::app::configureOnline(opts, window);
  const int code = window ? runWindow(opts, assetsDir(opts)) : sb::app::runHeadless(opts, assetsDir(opts), std::cout, std::cerr);
  sb::net::cancelAllFetches();
  sb::closeStore();
  sb::log::closeFile();
  return code;
}
