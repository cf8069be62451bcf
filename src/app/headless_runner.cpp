/*
 * Plays matches without a window, stepping the game frame by frame on simulated time. runHeadless
 * plays one match, or as many as the soak count asks for, and turns the outcomes into an exit
 * code. runMatch builds a new Runtime for its match, prepares and loads the scene, then loops: the
 * bot acts, the frame runs, the MatchReport observes it. The outcome and the printed text come
 * from that report and the runtime's counters.
 */
#include "app/headless_runner.h"

#include <chrono>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/bot_player.h"
#include "app/level_start.h"
#include "app/match_report.h"
#include "app/services.h"
#include "menus/DailyManager.h"
#include "platform/device/app_quit.h"
#include "platform/input/axes.h"
#include "platform/runtime/log.h"
#include "platform/store/store.h"

namespace sb::app {

namespace {
// What the shop errand leaves in the store, one key: value a line.
void printShopState(std::ostream& out, bool errandDone) {
  out << "shop errand: " << (errandDone ? "done" : "not finished") << '\n';
  std::vector<std::string> keys = {"COIN", "BOOSTER_HEALTH", "BOOSTER_STRENGH", "BOOSTER_KILL", "DAYCOUNT",
                                   "DAYLATE", "MONTHLATE", "MUSIC"};
  // The daily keys are read from the DailyManager's own list, so they are printed only while one
  // exists.
  if (const DailyManager* daily = DailyManager::Instance.get())
    keys.insert(keys.end(), daily->nameDay.begin(), daily->nameDay.end());
  for (const auto& k : keys) out << k << ": " << store().getInt(k) << '\n';
}
}  // namespace

// Standard exceptions are written to err and come back as ok = false. The finite flag starts out
// true, so a caller has to test ok first.
MatchOutcome runMatch(const AppOptions& opts, const std::string& assetsDir, unsigned long long seed, std::ostream& out,
                      std::ostream& err) {
  MatchOutcome result;
  std::unique_ptr<Runtime> rt;
  try {
    rt = makeHeadlessRuntime(assetsDir);
  } catch (const std::exception& e) {
    err << "stickbrawl: " << e.what() << '\n';
    return result;
  }
  rt->random().seed(seed);
  // The axes live outside the Runtime, so they are cleared on both sides of a match to keep
  // steering from carrying over into the next one.
  input::clearAxes();
  const std::string scene =
      opts.scene.empty() && !rt->project().scenes().empty() ? rt->project().scenes().front() : opts.scene;
  try {
    applyGameSpeed(opts);
    prepareDirectStart(assetsDir, scene);
    rt->loadSceneNow(scene);
    std::optional<BotPlayer> bot;
    if (opts.bot) bot.emplace(*rt, opts, seed);
    // Made after prepareDirectStart, because the constructor takes the wallet read there as the
    // starting point for coins earned.
    MatchReport report(*rt);
    // The small margin absorbs rounding: with 10 seconds asked for, a clock at 9.9999999999 counts
    // as done instead of running one more frame.
    const double end = opts.seconds - 1e-9;
    while (rt->time().realtimeSinceStartup() < end && !device::quitRequested()) {
      if (bot) bot->beforeFrame();
      const auto t0 = std::chrono::steady_clock::now();
      rt->frame();
      report.observe(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
      // With --campaign the bot plays on from the end screen; otherwise the run ends there.
      if (report.matchOver() && !(opts.campaign && bot)) break;
      if (bot && bot->stopRequested()) break;  // the shop errand is run, or the campaign has nothing left to win
    }
    result.ok = true;
    result.finite = report.nonFinitePositions() == 0;
    result.frames = rt->time().frameCount();
    result.simulatedSeconds = rt->time().realtimeSinceStartup();
    result.deaths = report.deaths();
    if (opts.botShop) printShopState(out, bot && bot->stopRequested());
    if (opts.report && opts.soak == 0) {
      report.print(out);
    } else {
      // Where the run ended: a run from the launch scene goes on through the menu.
      out << "scene " << rt->activeSceneName() << " seed " << seed << ": " << rt->time().frameCount() << " frames, "
          << rt->physicsSteps() << " physics steps, " << rt->objectCount() << " objects alive, " << report.deaths()
          << " deaths, result " << report.result() << (result.finite ? "" : ", NON-FINITE POSITIONS") << '\n';
    }
  } catch (const std::exception& e) {
    err << "stickbrawl: " << e.what() << '\n';
    // Printing the summary can throw too, after ok was already set, so it is taken back here.
    result.ok = false;
  }
  input::clearAxes();
  return result;
}

int runHeadless(const AppOptions& opts, const std::string& assetsDir, std::ostream& out, std::ostream& err) {
  if (opts.soak == 0) {
    const MatchOutcome r = runMatch(opts, assetsDir, opts.seed, out, err);
    // 2 means the match could not be loaded or run, 1 that a body position stopped being finite, 0
    // that neither happened.
    return !r.ok ? 2 : (r.finite ? 0 : 1);
  }
  int failed = 0, withDeath = 0;
  long long frames = 0;
  for (int i = 0; i < opts.soak && !device::quitRequested(); ++i) {
    // Each match has its own seed, so a failing one can be replayed alone: --seed 5 --soak 3 plays
    // 5, 6 and 7.
    const MatchOutcome r = runMatch(opts, assetsDir, opts.seed + static_cast<unsigned long long>(i), out, err);
    if (!r.ok || !r.finite) ++failed;
    if (r.deaths > 0) ++withDeath;
    frames += r.frames;
  }
  out << "soak: " << opts.soak << " matches, " << frames << " frames, " << withDeath << " with a death, " << failed
      << " failed\n";
  return failed == 0 ? 0 : 1;
}

}  // namespace sb::app
