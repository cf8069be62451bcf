#pragma once
// Outlines of the physics world over the game view: bodies' shapes, centres of mass and joints.
#include <functional>

#include "platform/core/math.h"
#include "platform/render/camera.h"

namespace sb {

class Painter;

// Draws the current runtime's physics world, if it has one, mapping world points to pixels with toScreen.
void drawPhysicsDebug(Painter& painter, const std::function<Vec2(Vec2)>& toScreen);

inline void drawPhysicsDebug(Painter& painter, const Camera& camera) {
  drawPhysicsDebug(painter, [&camera](Vec2 world) { return camera.worldToScreen(world); });
}

}  // namespace sb
