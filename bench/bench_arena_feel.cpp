// Cost of one frame of the test arena's fight with the combat feel on (slow-motion director, fight camera,
// effect and text pools, sounds) against the same arena with the feel taken out before its first frame.
// Headless on the virtual clock, 1/60 s frames, a fixed seed, the player steered in circles.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "app/services.h"
#include "camera/CameraScript.h"
#include "camera/SlowMotionScript.h"
#include "platform/input/axes.h"
#include "platform/runtime/log.h"
#include "platform/runtime/runtime.h"

namespace {

void removeFeel(sb::Runtime& rt) {
  for (const char* root : {"CombatFeel", "Sounds"})
    if (sb::SceneObject* o = rt.findByName(root)) rt.destroyNow(*o);
  if (auto* camera = rt.findObjectOfType<CameraScript>()) rt.destroyNow(*camera);
}

std::unique_ptr<sb::Runtime> arena(bool feel) {
  auto rt = sb::app::makeHeadlessRuntime(SB_ASSETS_DIR);
  rt->random().seed(7);
  rt->loadSceneNow("TestArena");
  if (!feel) removeFeel(*rt);
  // Past the frozen start: the kickoff's half second and the camera's glide.
  for (int i = 0; i < 600 && SlowMotionScript::Instance && SlowMotionScript::Instance->camstart; ++i) rt->frame();
  rt->runFrames(60);
  return rt;
}

void BM_ArenaFightFrame(benchmark::State& state) {
  sb::log::setQuiet(true);
  const bool feel = state.range(0) != 0;
  auto rt = arena(feel);
  int frame = 0;
  int slowed = 0;
  for (auto _ : state) {
    const float a = static_cast<float>(frame++) * 0.02f;
    sb::input::setAxis("Horizontal", std::cos(a));
    sb::input::setAxis("Vertical", std::sin(a));
    rt->frame();
    if (rt->time().timeScale() < 1.0f) ++slowed;
  }
  sb::input::clearAxes();
  state.SetItemsProcessed(state.iterations());
  state.SetLabel(feel ? "with the combat feel" : "without it");
  state.counters["slowed_frames_%"] = 100.0 * slowed / static_cast<double>(frame);
  // Slow motion changes the course of the fight (and dead fighters stay longer in game time), so the
  // physics differs between the two runs as well as the effects.
  state.counters["objects_at_end"] = static_cast<double>(rt->objectCount());
}
BENCHMARK(BM_ArenaFightFrame)->Arg(0)->Arg(1)->Iterations(3600)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
