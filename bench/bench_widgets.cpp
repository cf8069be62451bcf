// Widget costs per frame: routing a press through N widgets, and drawing N widgets (into a painter that
// only counts), as a busy menu screen would.
#include <benchmark/benchmark.h>

#include "platform/input/input_service.h"
#include "platform/render/painter.h"
#include "platform/runtime/runtime.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_draw.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/ui_tree.h"

namespace {

// Counts draw calls instead of drawing, for the calls-per-frame figure. measureText reports a zero
// size, so no real text measuring is timed.
class CountingPainter : public sb::Painter {
 public:
  int width() const override { return 1920; }
  int height() const override { return 1080; }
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

// N buttons, each an image with a label child, in rows of panels: a deep-ish tree like a level list.
std::unique_ptr<sb::Runtime> menu(int buttons) {
  sb::Project p = sb::Project::parse(R"({"tags": [], "layers": [], "scenes": []})", "bench");
  auto rt = std::make_unique<sb::Runtime>(std::move(p), ".", std::make_unique<sb::VirtualClock>());
  auto& root = rt->createObject("Root");
  root.addComponent<sb::UiRoot>();
  sb::SceneObject* panel = nullptr;
  for (int i = 0; i < buttons; ++i) {
    // True at i = 0, so panel is set before the first button uses it; after that every ten buttons
    // share one, and 100 buttons make 10 panels.
    if (i % 10 == 0) {
      panel = &rt->createObject("Panel", &root);
      auto& r = panel->addComponent<sb::UiRect>();
      r.anchorMin = {0, 0};
      r.anchorMax = {1, 1};
      r.size = {0, 0};
    }
    auto& b = rt->createObject("Button", panel);
    b.addComponent<sb::UiRect>().size = {150, 80};
    // Ten columns by ten rows: i = 23 is column 3, row 2, so x = 480 - 800 = -320 and y = 180 -
    // 450 = -270. Past 100 buttons the grid repeats, so 1000 buttons lie ten deep at each spot.
    b.setLocalPosition({static_cast<float>(i % 10) * 160 - 800, static_cast<float>(i / 10 % 10) * 90 - 450, 0});
    b.addComponent<sb::UiImage>().cornerRadius = 12;
    b.addComponent<sb::UiButton>();
    auto& label = rt->createObject("Label", &b);
    label.addComponent<sb::UiRect>().size = {150, 80};
    label.addComponent<sb::UiLabel>().text = "Level";
  }
  return rt;
}

void BM_RoutePress(benchmark::State& state) {
  auto rt = menu(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    // The runtime is not passed in, but rt must stay alive because it holds the widgets. The point
    // is the middle of a 1920 by 1080 screen.
    sb::UiPressable* p = sb::ui::routePress(1, {960, 540}, {1920, 1080});
    // Cancels with the same id, 1, so the next iteration does not start with this press still
    // held.
    if (p) p->pressCancelled(1);
    benchmark::DoNotOptimize(p);
  }
  // Items are buttons, not presses: one press through 1000 buttons counts as 1000.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RoutePress)->Arg(100)->Arg(1000);

void BM_DrawWidgets(benchmark::State& state) {
  auto rt = menu(static_cast<int>(state.range(0)));
  CountingPainter painter;
  for (auto _ : state) sb::ui::drawWidgets(painter);
  // calls adds up over all iterations, so it is divided by their number; the casts keep the
  // fraction.
  state.counters["painterCallsPerFrame"] = static_cast<double>(painter.calls) / static_cast<double>(state.iterations());
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DrawWidgets)->Arg(100)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
