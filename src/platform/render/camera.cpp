#include "platform/render/camera.h"

#include "platform/runtime/runtime.h"

namespace sb {

namespace {
// Until a window reports its drawable size, the game lays itself out for a common landscape screen.
int gScreenWidth = 1280;
int gScreenHeight = 720;
}  // namespace

int Screen::width() { return gScreenWidth; }
int Screen::height() { return gScreenHeight; }

void Screen::setSize(int w, int h) {
  // A minimised window can report 0 x 0; keep the last real size so no one divides by zero.
  if (w <= 0 || h <= 0) return;
  gScreenWidth = w;
  gScreenHeight = h;
}

void Camera::describe(FieldTable<Camera>& t) {
  t.field("orthographicSize", &Camera::orthographicSize);
  t.field("background", &Camera::background);
}

Camera* Camera::main() {
  if (!Runtime::hasCurrent()) return nullptr;
  for (Camera* c : rt().findObjectsOfType<Camera>())
    if (c->enabled()) return c;
  return nullptr;
}

float Camera::aspect() const { return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()); }

Vec3 Camera::worldToViewport(Vec3 world) const {
  const Vec3 eye = object().position();
  const float viewHeight = 2.0f * orthographicSize;
  const float viewWidth = viewHeight * aspect();
  return {(world.x - eye.x) / viewWidth + 0.5f, (world.y - eye.y) / viewHeight + 0.5f, world.z - eye.z};
}

Vec3 Camera::viewportToWorld(Vec3 viewport) const {
  const Vec3 eye = object().position();
  const float viewHeight = 2.0f * orthographicSize;
  const float viewWidth = viewHeight * aspect();
  return {eye.x + (viewport.x - 0.5f) * viewWidth, eye.y + (viewport.y - 0.5f) * viewHeight, eye.z + viewport.z};
}

Vec2 Camera::worldToScreen(Vec2 world) const {
  const Vec3 v = worldToViewport(world);
  return {v.x * static_cast<float>(Screen::width()), (1.0f - v.y) * static_cast<float>(Screen::height())};
}

Vec2 Camera::screenToWorld(Vec2 pixels) const {
  const Vec3 v{pixels.x / static_cast<float>(Screen::width()), 1.0f - pixels.y / static_cast<float>(Screen::height()),
               0};
  return viewportToWorld(v).xy();
}

}  // namespace sb

using sb::Camera;
SB_COMPONENT(Camera);
