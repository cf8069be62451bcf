// How soon the menu answers after the launch scene hands over, in the window build (run it under Xvfb:
// xvfb-run -a build/bench_menu_handover). Each round loads the menu scene as the hand-over does, then runs
// frames on the wall clock; it prints when the first menu frame is on screen, when a tap on "btnOnePlayer"
// would first reach the button (the menu's opening fade-in blocks presses while it runs), and what a panel
// switch and a trip into a level and back cost.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "app/services.h"
#include "app/window_clock.h"
#include "platform/input/input_service.h"
#include "platform/render/camera.h"
#include "platform/render/render_service.h"
#include "platform/runtime/runtime.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_layout.h"
#include "platform/ui/ui_tree.h"

namespace {

using Clock = std::chrono::steady_clock;
double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

sb::SceneObject* findNamed(sb::SceneObject& o, const std::string& name) {
  if (o.name() == name) return &o;
  for (sb::SceneObject* c : o.children())
    if (sb::SceneObject* f = findNamed(*c, name)) return f;
  return nullptr;
}
sb::SceneObject* findNamed(sb::Runtime& rt, const std::string& name) {
  for (sb::SceneObject* r : rt.rootObjects())
    if (sb::SceneObject* f = findNamed(*r, name)) return f;
  return nullptr;
}

// A press at the button's centre would reach the button itself.
bool pressable(const std::string& name, sb::Runtime& rt) {
  sb::SceneObject* o = findNamed(rt, name);
  if (!o || !o->activeInHierarchy()) return false;
  const auto at = sb::ui::placementOf(*o);
  auto* b = o->getComponent<sb::UiButton>();
  return at && b && b->isInteractable() &&
         sb::ui::pressableAt(at->screenBox().center(), sb::ui::screenSize()) == static_cast<sb::UiPressable*>(b);
}

void tap(sb::Runtime& rt, const std::string& name) {
  sb::SceneObject* o = findNamed(rt, name);
  const sb::Vec2 c = sb::ui::placementOf(*o)->screenBox().center();
  auto* in = rt.service<sb::InputService>();
  in->pressFinger(1, c);
  rt.frame();
  in->releaseFinger(1, c);
}

struct Figures {
  std::vector<double> firstFrame, pressable, panelSwitch, levelTrip;
};

void report(const char* what, std::vector<double> v) {
  std::sort(v.begin(), v.end());
  std::printf("%-44s median %8.1f ms   max %8.1f ms   (%zu rounds)\n", what, v[v.size() / 2], v.back(), v.size());
}

}  // namespace

int main() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::printf("no display: %s\n", SDL_GetError());
    return 1;
  }
  const std::string assets = SB_ASSETS_DIR;
  auto rt = std::make_unique<sb::Runtime>(sb::app::loadProject(assets), assets, std::make_unique<sb::WindowClock>());
  sb::app::addGameServices(*rt);
  sb::WindowHandle window(SDL_CreateWindow("bench", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720, 0));
  auto render = sb::RenderService::create(*rt, std::move(window));
  if (!render) return 1;
  sb::RenderService& renderer = *render;
  rt->addService(std::move(render));
  std::printf("renderer: %s, %dx%d\n", renderer.rendererName().c_str(), sb::Screen::width(), sb::Screen::height());

  rt->loadSceneNow("Launch");
  for (int i = 0; i < 30; ++i) rt->frame();  // fonts and pictures cached, as after the launch scene's seven seconds
  const bool hasLevel = rt->project().sceneIndex("Classic_1") >= 0;
  Figures f;
  constexpr int kRounds = 12;
  for (int round = 0; round < kRounds; ++round) {
    const auto t0 = Clock::now();
    rt->loadSceneNow("Menu");  // what Canc.menuu's load does at the end of its frame
    rt->frame();
    f.firstFrame.push_back(msSince(t0));
    while (!pressable("btnOnePlayer", *rt) && msSince(t0) < 5000) rt->frame();
    f.pressable.push_back(msSince(t0));

    const auto t1 = Clock::now();
    tap(*rt, "btnOnePlayer");
    rt->frame();
    f.panelSwitch.push_back(msSince(t1));

    if (hasLevel) {
      const auto t2 = Clock::now();
      rt->loadSceneNow("Classic_1");
      rt->frame();
      rt->loadSceneNow("Menu");
      rt->frame();
      f.levelTrip.push_back(msSince(t2));
    }
    rt->loadSceneNow("Launch");
    rt->frame();
  }
  report("hand-over to the first menu frame on screen", f.firstFrame);
  report("hand-over to btnOnePlayer taking a tap", f.pressable);
  report("tap ONE PLAYER to its panel drawn", f.panelSwitch);
  if (!f.levelTrip.empty()) report("Classic_1 loaded and drawn, then the menu", f.levelTrip);
  rt.reset();
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  return 0;
}
