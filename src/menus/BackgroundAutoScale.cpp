/*
 * Stretches a sprite to the camera's view when enabled, again shortly after the first frame, and
 * after every frame while _update is set. Each pass starts from scale 1, so passes do not build on
 * each other.
 */
#include "menus/BackgroundAutoScale.h"

#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/runtime/scene_object.h"

void BackgroundAutoScale::describe(sb::FieldTable<BackgroundAutoScale>& t) {
  t.field("noneX", &BackgroundAutoScale::noneX);
  t.field("noneY", &BackgroundAutoScale::noneY);
  t.field("_update", &BackgroundAutoScale::_update);
}

void BackgroundAutoScale::onEnable() { autoScale(); }

// The window may settle its size a moment after the scene starts.
void BackgroundAutoScale::onFirstFrame() { start(delay()); }

void BackgroundAutoScale::onAfterFrame() {
  if (_update) autoScale();
}

sb::Routine BackgroundAutoScale::delay() {
  co_await sb::WaitReal{0.05};
  autoScale();
}

void BackgroundAutoScale::autoScale() {
  const sb::Sprite* sprite = object().getComponent<sb::Sprite>();
  if (!sprite) return;
  const sb::Camera* cam = sb::Camera::main();
  if (!cam) return;
  // Measure the sprite unscaled. This also means an axis switched off by noneX or noneY ends at
  // scale 1, not at its former scale.
  object().setLocalScale({1, 1, 1});
  const sb::Vec2 size = sprite->worldSize();
  const float c = cam->orthographicSize;
  const float screenH = static_cast<float>(sb::Screen::height());
  const float screenW = static_cast<float>(sb::Screen::width());
  // A sprite without area cannot be stretched to anything; that axis keeps scale 1.
  if (!noneX && size.x > 0) {
    sb::Vec3 s = object().localScale();
    // The view is 2 * c high, and the screen's proportions give its width. With c = 5 on 1920 x
    // 1080 it is about 17.8 wide, so a sprite 10 wide gets scale 1.78.
    s.x = ((2 * c / screenH) * screenW) / size.x;
    object().setLocalScale(s);
    xWidth = s;
  }
  if (!noneY && size.y > 0) {
    sb::Vec3 s = object().localScale();
    s.y = 2 * c / size.y;
    object().setLocalScale(s);
    yHeight = s;
  }
}

SB_COMPONENT(BackgroundAutoScale);
