#pragma once
// A runtime on the virtual clock with the game's services, for tests.
#include <memory>
#include <string>

#include "app/services.h"
#include "platform/runtime/runtime.h"

namespace sbtest {

// The shipped assets, and the small fixture sets under tests/fixtures.
inline std::string gameAssets() { return SB_ASSETS_DIR; }
std::string fixtureAssets(const std::string& name);  // tests/fixtures/<name>

// Takes the combat feel (start freeze, slow motion on hits, the fight camera) out of a freshly loaded arena, for
// tests that measure the fight's own rules.
void takeOutCombatFeel(sb::Runtime& rt);

struct TestWorld {
  explicit TestWorld(const std::string& assetsDir = gameAssets(), double step = 1.0 / 60.0)
      : runtime(sb::app::makeHeadlessRuntime(assetsDir, step)) {}
  sb::Runtime& rt() { return *runtime; }
  void frames(int n) { runtime->runFrames(n); }
  // Frames until at least n more physics steps have run (a frame longer than 1/50 s may run two).
  void steps(int n) {
    const auto until = runtime->physicsSteps() + n;
    while (runtime->physicsSteps() < until) runtime->runFrames(1);
  }
  void seconds(double s) { runtime->runFor(s); }
  double now() const { return runtime->time().realtimeSinceStartup(); }
  std::unique_ptr<sb::Runtime> runtime;
};

}  // namespace sbtest
