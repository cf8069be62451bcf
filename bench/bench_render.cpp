// Drawing costs that do not depend on the GPU: walking the scene for what the camera sees (sprites sorted,
// world texts, particles) into a painter that only counts, finding the main camera, and simulating bursts.
#include <benchmark/benchmark.h>

#include "platform/render/camera.h"
#include "platform/render/painter.h"
#include "platform/render/particles.h"
#include "platform/render/scene_drawing.h"
#include "platform/render/sprite.h"
#include "platform/render/text_sprite.h"
#include "platform/runtime/runtime.h"

namespace {

// Every drawing call only bumps calls, so the benchmark times the scene walk and not any
// rasterising. measureText returns a zero size and is not counted.
class CountingPainter final : public sb::Painter {
 public:
  int width() const override { return 1280; }
  int height() const override { return 720; }
  void fillRect(sb::Vec2, sb::Vec2, float, sb::Color) override { ++calls; }
  void strokeRect(sb::Vec2, sb::Vec2, float, sb::Color, float) override { ++calls; }
  void fillCircle(sb::Vec2, float, sb::Color) override { ++calls; }
  void strokeCircle(sb::Vec2, float, sb::Color, float) override { ++calls; }
  void line(sb::Vec2, sb::Vec2, sb::Color, float) override { ++calls; }
  void image(const std::string&, sb::Vec2, sb::Vec2, float, sb::Color) override { ++calls; }
  void text(const std::string&, sb::Vec2, float, sb::Color, sb::TextAlign, bool) override { ++calls; }
  sb::Vec2 measureText(const std::string&, float, bool) override { return {}; }
  long calls = 0;
};

std::unique_ptr<sb::Runtime> emptyRuntime() {
  sb::Project p = sb::Project::parse(R"({"tags": [], "layers": [], "scenes": []})", "bench");
  return std::make_unique<sb::Runtime>(std::move(p), ".", std::make_unique<sb::VirtualClock>());
}

// A scene shaped like a fight: fighters of ~16 parts, each part with a sprite, under a root object.
void buildFighters(sb::Runtime& rt, int sprites) {
  // BM_DrawWorld dereferences Camera::main() without a null check, so the scene must hold a
  // camera.
  rt.createObject("Cam").addComponent<sb::Camera>();
  for (int i = 0; i < sprites; ++i) {
    // A new root starts every 16 sprites, so 1000 sprites make 63 fighters, the last with 8 parts.
    // i % 64 gives four x positions, -6, -2.8, 0.4 and 3.6, and the fifth fighter lands on the
    // first.
    if (i % 16 == 0) rt.createObject("Fighter").setPosition({static_cast<float>(i % 64) * 0.2f - 6, 0, 0});
    // The parent is the newest root, the fighter just made: i = 0 creates one before any part, and
    // parts are children, not roots.
    auto& part = rt.createObject("Part", rt.rootObjects().back());
    part.setLocalPosition({0, static_cast<float>(i % 16) * 0.2f, 0});
    part.setLocalRotation(static_cast<float>(i * 7 % 360));
    auto& s = part.addComponent<sb::Sprite>();
    s.size = {0.2f, 0.6f};
    // Neighbouring parts get orders 0, 1, 2 in turn, so creation order is not draw order and the
    // sort has work to do.
    s.sortingOrder = i % 3;
  }
  for (int i = 0; i < 20; ++i) rt.createObject("Text").addComponent<sb::TextSprite>().text = "HEAD KICK";
}

void BM_DrawWorld(benchmark::State& state) {
  auto rt = emptyRuntime();
  buildFighters(*rt, static_cast<int>(state.range(0)));
  const sb::Camera* cam = sb::Camera::main();
  CountingPainter painter;
  for (auto _ : state) sb::drawWorld(painter, *cam, *rt);
  benchmark::DoNotOptimize(painter.calls);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DrawWorld)->Arg(160)->Arg(1000);

void BM_CameraMain(benchmark::State& state) {
  auto rt = emptyRuntime();
  for (int i = 0; i < state.range(0); ++i) rt->createObject("o");
  rt->createObject("Cam").addComponent<sb::Camera>();
  for (auto _ : state) benchmark::DoNotOptimize(sb::Camera::main());
}
BENCHMARK(BM_CameraMain)->Arg(200)->Arg(2000);

void BM_ParticleFrames(benchmark::State& state) {
  auto rt = emptyRuntime();
  std::vector<sb::Particles*> bursts;
  for (int i = 0; i < state.range(0); ++i) {
    auto& o = rt->createObject("Burst");
    // The object stays inactive while the fields are set, so the burst's count, lifetime and
    // gravity are in place before activation.
    o.setActive(false);
    auto& ps = o.addComponent<sb::Particles>();
    ps.burstCount = 30;
    // Long enough that no particle expires during the run, which keeps the load constant and
    // leaves front() a particle to read below.
    ps.lifetime = 1e9f;
    ps.gravity = 1;
    o.setActive(true);
    bursts.push_back(&ps);
  }
  for (auto _ : state) rt->frame();
  state.counters["fallen"] = -bursts.front()->particles().front().position.y;  // proof the bursts moved
  // The 30 repeats burstCount and must change with it: 10 bursts count as 300 particles a frame.
  state.SetItemsProcessed(state.iterations() * state.range(0) * 30);
}
BENCHMARK(BM_ParticleFrames)->Arg(10)->Arg(100);

}  // namespace

BENCHMARK_MAIN();
