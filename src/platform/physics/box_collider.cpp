/*
 * Describes a box collider's fields and places its shape, scaled, in the frame of the body that
 * carries it.
 */
#include <cmath>

#include "platform/physics/collider.h"

namespace sb {

void BoxCollider::describe(FieldTable<BoxCollider>& t) {
  t.field("size", &BoxCollider::size, kColliderSize)
      .field<Vec2>("offset", &BoxCollider::offset, kColliderOffset)
      .field<bool>("isTrigger", &BoxCollider::isTrigger)
      .field<float>("friction", &BoxCollider::friction)
      .field<float>("bounciness", &BoxCollider::bounciness)
      .field<float>("density", &BoxCollider::density, kColliderDensity);
}

Collider::Shape BoxCollider::shapeIn(const Affine& toBody) const {
  // The object's axes, scaled, give the box's axes (a mirrored box is the same box).
  const Vec2 ax = toBody.applyVector({1, 0});
  const Vec2 ay = toBody.applyVector({0, 1});
  Shape s;
  s.center = toBody.apply(offset);
  s.angle = std::atan2(ax.y, ax.x);
  // Size 2 x 1 under scale (3, -2) gives half extents 3 and 1: the axis lengths drop the sign of
  // the scale, and fabs drops that of the size.
  s.half = {std::fabs(size.x) * ax.length() * 0.5f, std::fabs(size.y) * ay.length() * 0.5f};
  return s;
}

}  // namespace sb

using sb::BoxCollider;
SB_COMPONENT(BoxCollider);
