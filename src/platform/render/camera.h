#pragma once
// Camera: orthographic view of the world. orthographicSize is half the view height in world units.
#include "platform/core/math.h"
#include "platform/runtime/fields.h"

namespace sb {

class Camera : public Behavior {
 public:
  float orthographicSize = 5.0f;
  Color background{0.1f, 0.1f, 0.12f, 1};
  static void describe(FieldTable<Camera>& t);

  // The main camera: the first active camera (the window sets its aspect).
  static Camera* main();

  float aspect() const;  // width / height of the screen
  // Viewport: 0..1 from the bottom left.
  Vec3 worldToViewport(Vec3 world) const;
  Vec3 viewportToWorld(Vec3 viewport) const;
  Vec2 worldToScreen(Vec2 world) const;  // pixels, origin top left
  Vec2 screenToWorld(Vec2 pixels) const;
};

// Screen size in pixels: the window's drawable size, or a fixed size when headless (1280 x 720).
struct Screen {
  static int width();
  static int height();
  static void setSize(int w, int h);
};

}  // namespace sb
