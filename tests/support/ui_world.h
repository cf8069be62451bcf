#pragma once
// A runtime with the input service and one widget root on a screen of a chosen size, for widget tests.
#include <string>

#include "platform/input/axes.h"
#include "platform/input/input_service.h"
#include "platform/render/camera.h"
#include "platform/runtime/scene_object.h"
#include "platform/ui/press_router.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_root.h"
#include "support/test_world.h"

namespace sbtest {

inline sb::InputService& inputOf(sb::Runtime& rt) {
  if (auto* in = rt.service<sb::InputService>()) return *in;
  auto owned = std::make_unique<sb::InputService>(std::make_unique<sb::PressRouter>());
  sb::InputService& in = *owned;
  rt.addService(std::move(owned));
  return in;
}

struct UiWorld : TestWorld {
  explicit UiWorld(sb::Vec2 screen = {1920, 1080}, const std::string& assets = fixtureAssets("ui"))
      : TestWorld(assets), input(inputOf(rt())) {
    sb::Screen::setSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
    sb::input::clearAxes();
    rootObj = &rt().createObject("Root");
    root = &rootObj->addComponent<sb::UiRoot>();
  }
  ~UiWorld() {
    runtime.reset();  // widgets let go of their axes first
    sb::Screen::setSize(1280, 720);
    sb::input::clearAxes();
  }

  // A widget rectangle under parent (the root when null).
  sb::SceneObject& widget(const std::string& name, sb::SceneObject* parent, sb::Vec2 anchorMin,
                          sb::Vec2 anchorMax, sb::Vec2 size, sb::Vec2 pos = {},
                          sb::Vec2 pivot = {0.5f, 0.5f}) {
    sb::SceneObject& o = rt().createObject(name, parent ? parent : rootObj);
    auto& r = o.addComponent<sb::UiRect>();
    r.anchorMin = anchorMin;
    r.anchorMax = anchorMax;
    r.size = size;
    r.pivot = pivot;
    o.setLocalPosition({pos.x, pos.y, 0});
    return o;
  }
  // A centred box of the given size (reference pixels) at an offset from the parent's centre.
  sb::SceneObject& box(const std::string& name, sb::SceneObject* parent, sb::Vec2 size, sb::Vec2 pos = {}) {
    return widget(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, size, pos);
  }
  sb::SceneObject& fullScreen(const std::string& name, sb::SceneObject* parent = nullptr) {
    return widget(name, parent, {0, 0}, {1, 1}, {0, 0});
  }

  void tap(sb::FingerId f, sb::Vec2 px) {
    input.pressFinger(f, px);
    frames(1);
    input.releaseFinger(f, px);
    frames(1);
  }

  sb::InputService& input;
  sb::SceneObject* rootObj = nullptr;
  sb::UiRoot* root = nullptr;
};

}  // namespace sbtest
