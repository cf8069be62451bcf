// Cost of one frame of the test arena: three ragdoll fighters steering, colliding and striking.
#include <benchmark/benchmark.h>

#include <cmath>

#include "app/services.h"
#include "platform/input/axes.h"
#include "platform/runtime/log.h"
#include "platform/runtime/runtime.h"

namespace {

void BM_TestArenaFrame(benchmark::State& state) {
  sb::log::setQuiet(true);
  auto rt = sb::app::makeHeadlessRuntime(SB_ASSETS_DIR);
  rt->loadSceneNow("TestArena");
  rt->runFrames(60);
  int frame = 0;
  for (auto _ : state) {
    const float a = static_cast<float>(frame++) * 0.02f;
    sb::input::setAxis("Horizontal", std::cos(a));
    sb::input::setAxis("Vertical", std::sin(a));
    rt->frame();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TestArenaFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
