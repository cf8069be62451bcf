// Stick Brawl: the window build, and the headless runner for machines without a display.
#include <chrono>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <iostream>
#include <string>
#include <vector>

#include "app/bot_player.h"
#include "app/headless_runner.h"
#include "app/level_start.h"
#include "app/match_report.h"
#include "app/options.h"
#include "app/run_recorder.h"
#include "app/run_replayer.h"
#include "app/services.h"
#include "app/window_app.h"
#include "app/window_clock.h"
#include "app/window_settings.h"
#include "platform/device/app_quit.h"
#include "platform/device/browser.h"
#include "platform/device/local_date.h"
#include "platform/device/screen_capture.h"
#include "platform/input/input_recording.h"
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

int runWindow(const sb::app::AppOptions& opts, const std::string& assets, sb::app::RunReplayer* replay) {
  try {
    // A screenshot run is on the virtual clock: frame N is always the moment N/60 s in, as in a headless run. A
    // replay is on the recorded frame times.
    std::unique_ptr<sb::FrameClock> clock;
    if (replay)
      clock = replay->clock();
    else if (opts.screenshot.empty())
      clock = std::make_unique<sb::WindowClock>();
    else
      clock = std::make_unique<sb::VirtualClock>();
    auto rt = std::make_unique<sb::Runtime>(sb::app::loadProject(assets), assets, std::move(clock));
    sb::app::addGameServices(*rt);
    rt->random().seed(opts.seed);
    const std::string scene = opts.scene.empty() ? rt->project().scenes().front() : opts.scene;
    std::optional<sb::app::RunRecorder> recorder;
    if (!opts.record.empty()) recorder.emplace(*rt, opts, scene, true);
    sb::app::applyGameSpeed(opts);
    sb::app::prepareDirectStart(assets, scene);
    rt->loadSceneNow(scene);
    std::unique_ptr<sb::app::BotPlayer> bot;
    sb::WindowOptions w;
    if (opts.bot) bot = std::make_unique<sb::app::BotPlayer>(*rt, opts, opts.seed);
    // Watching costs a little each frame: only when the run's outcome is wanted.
    std::optional<sb::app::MatchReport> report;
    if (recorder || replay || opts.report) report.emplace(*rt);
    std::chrono::steady_clock::time_point started;
    w.beforeFrame = [&] {
      if (bot) {
        bot->beforeFrame();
        // At the end screen it stops pressing and the window stays; the end of the shop errand or of the
        // campaign ends the run.
        if ((opts.botShop || opts.campaign) && bot->stopRequested()) sb::device::requestQuit();
      }
      if (recorder) recorder->beforeFrame();
      if (replay) replay->beforeFrame(*rt);
      started = std::chrono::steady_clock::now();
    };
    w.afterFrame = [&] {
      if (report)
        report->observe(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count());
      if (recorder) recorder->afterFrame();
      if (replay) replay->afterFrame(*rt);
    };
    if (replay) w.frames = static_cast<int>(replay->frames());
    w.width = opts.windowWidth;
    w.height = opts.windowHeight;
    // The player's last window, unless this run names a size or takes a picture (pictures match everywhere).
    if (opts.screenshot.empty() && !opts.windowGiven) sb::app::readWindowSettings(w);
    w.fullscreen = w.fullscreen || opts.fullscreen;
    w.debugPhysics = opts.debugPhysics;
    w.watch = opts.watch;
    w.screenshotPath = opts.screenshot;
    if (!replay) w.frames = opts.frames;
    int code = sb::runWindowApp(*rt, w);
    std::ostringstream outcome;
    if (report) report->printOutcome(outcome);
    if (recorder) {
      if (!recorder->finish(outcome.str())) throw sb::RecordingError(opts.record + ": cannot be written");
      std::cerr << "stickbrawl: recorded " << recorder->frames() << " frames to " << opts.record << '\n';
    }
    if (report && opts.report) report->print(std::cout);
    if (replay && code == 0 && !replay->conclude(outcome.str(), std::cout, std::cerr)) code = 1;
    return code;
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
  std::optional<sb::app::RunReplayer> replay;
  if (!opts.replay.empty()) {
    try {
      replay.emplace(opts.replay);
    } catch (const sb::RecordingError& e) {
      std::cerr << "stickbrawl: " << e.what() << '\n';
      return 2;
    }
    opts = replay->options(opts);
  }
  std::string why;
  const bool window = !opts.headless && sb::windowAvailable(&why);
  if (!opts.headless && !window && replay) {
    std::cerr << "stickbrawl: no display (" << why << "), replaying headless\n";
  } else if (!opts.headless && !window) {
    // Nobody to play: the bot plays instead, through the menus into the levels, and reports how it went.
    std::cerr << "stickbrawl: no display (" << why << "), running a headless bot match\n";
    opts.bot = opts.report = true;
    if (opts.scene.empty()) opts.campaign = true;  // from the launch scene the bot has menus to pass first
    if (!opts.secondsGiven) opts.seconds = 120;  // a whole match
  }
  if (!window && !opts.screenshot.empty()) {
    // Saying nothing and exiting 0 would tell a script the picture was taken.
    std::cerr << "stickbrawl: --screenshot needs a display (try xvfb-run); no screenshot was written\n";
    return 2;
  }
  sb::device::quitOnTerminationSignals();
  if (replay) {
    // A replay starts from the recorded saved state in memory; the player's own is never touched.
    replay->restoreDevice();
    sb::app::configureOnline(opts, replay->recordedInWindow());
    replay->restoreOnline();
    if (!window) sb::device::setUrlOpener("");
  } else {
    if (!pinDate(opts) || !openData(opts, window)) return 2;
    sb::app::configureOnline(opts, window);
  }
  sb::app::RunReplayer* replaying = replay ? &*replay : nullptr;
  const int code = window ? runWindow(opts, assetsDir(opts), replaying)
                          : sb::app::runHeadless(opts, assetsDir(opts), std::cout, std::cerr, replaying);
  sb::net::cancelAllFetches();
  sb::closeStore();
  sb::log::closeFile();
  return code;
}
