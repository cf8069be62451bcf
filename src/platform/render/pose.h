#pragma once
// A world matrix split into what drawing needs: centre, rotation, scale (x negative when mirrored).
#include "platform/core/math.h"
#include "platform/runtime/scene_object.h"

namespace sb {

struct DrawPose {
  Vec2 position;
  float rotationDeg = 0;
  Vec2 scale{1, 1};  // y is never negative: a mirror shows as negative x
};

// Shear (a non-uniformly scaled parent with a rotated child) is dropped: the y axis keeps its direction.
DrawPose decompose(const Affine& m);

}  // namespace sb
