// Cost of one frame of the weapon arena (four armed fighters, guns firing pooled bullets, moving saws), and of
// one shot through the bullet pool.
#include <benchmark/benchmark.h>

#include "app/services.h"
#include "platform/physics/physics_world.h"
#include "platform/runtime/log.h"
#include "platform/runtime/runtime.h"
#include "weapons/BulletPoolingManager.h"

namespace {

void BM_WeaponArenaFrame(benchmark::State& state) {
  sb::log::setQuiet(true);
  auto rt = sb::app::makeHeadlessRuntime(SB_ASSETS_DIR);
  rt->random().seed(7);
  rt->loadSceneNow("WeaponArena");
  rt->runFrames(60);
  for (auto _ : state) rt->frame();
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WeaponArenaFrame)->Unit(benchmark::kMicrosecond);

// What holding the rigs together costs: the arena's solver iterations (10 velocity, 8 position) against the 8 and
// 3 it had; the other parts of the fix (held weapons no bullets, welded arena bodies) cost nothing measurable or
// save the time-of-impact pass.
void BM_WeaponArenaFrameBySolverIterations(benchmark::State& state) {
  sb::log::setQuiet(true);
  auto rt = sb::app::makeHeadlessRuntime(SB_ASSETS_DIR);
  rt->random().seed(7);
  rt->loadSceneNow("WeaponArena");
  sb::physics().setIterations(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  rt->runFrames(60);
  for (auto _ : state) rt->frame();
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WeaponArenaFrameBySolverIterations)->Args({10, 8})->Args({8, 3})->Unit(benchmark::kMicrosecond);

// The pool walks its bullets in order, so a shot costs more the more bullets are in flight.
void BM_ChooseBulletFromFullPool(benchmark::State& state) {
  sb::log::setQuiet(true);
  auto rt = sb::app::makeHeadlessRuntime(SB_ASSETS_DIR);
  sb::SceneObject& p = rt->instantiate("weapons/BulletPool");
  auto* pool = p.getComponent<BulletPoolingManager>();
  pool->numberBullet = static_cast<int>(state.range(0));
  rt->runFrames(1);
  for (auto _ : state) {
    pool->_ChooseBullet({0, 0, 0}, {1, 0, 0});  // all busy after the first shots: a full walk
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ChooseBulletFromFullPool)->Arg(12)->Arg(64);

}  // namespace

BENCHMARK_MAIN();
