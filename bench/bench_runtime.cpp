// The runtime's own costs: one frame that dispatches hooks to N components, and resuming N waiting routines.
#include <benchmark/benchmark.h>

#include "app/services.h"
#include "platform/runtime/runtime.h"

namespace {

// Overrides two hooks, so each component costs two calls a frame; DoNotOptimize keeps the count
// from being optimised away.
struct Ticker : sb::Behavior {
  int frames = 0;
  void onFrame() override { ++frames; }
  void onAfterFrame() override { benchmark::DoNotOptimize(frames); }
};

struct Sleeper : sb::Behavior {
  long wakes = 0;
  // Never returns: each resume adds one wake and suspends again at the co_await, so the number of
  // waiting routines stays constant while the frames are timed.
  sb::Routine loop() {
    for (;;) {
      co_await sb::NextFrame{};
      ++wakes;
    }
  }
};

std::unique_ptr<sb::Runtime> emptyRuntime() {
  sb::Project p = sb::Project::parse(R"({"tags": [], "layers": [], "scenes": []})", "bench");
  return std::make_unique<sb::Runtime>(std::move(p), ".", std::make_unique<sb::VirtualClock>());
}

void BM_FrameHooks(benchmark::State& state) {
  auto rt = emptyRuntime();
  for (int i = 0; i < state.range(0); ++i) rt->createObject("o").addComponent<Ticker>();
  // One untimed frame first, so work done only on a component's first frame stays out of the
  // measurement.
  rt->frame();
  for (auto _ : state) rt->frame();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameHooks)->Arg(1000)->Arg(10000);

void BM_ResumeRoutines(benchmark::State& state) {
  auto rt = emptyRuntime();
  auto& holder = rt->createObject("o");
  for (int i = 0; i < state.range(0); ++i) {
    auto& s = holder.addComponent<Sleeper>();
    // The routine reaches wakes through its component's this pointer, so the component must
    // outlive it.
    s.start(s.loop());
  }
  for (auto _ : state) rt->frame();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ResumeRoutines)->Arg(10000);

}  // namespace

BENCHMARK_MAIN();
