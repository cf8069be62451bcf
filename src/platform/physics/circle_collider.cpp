/*
 * Describes a circle collider's fields and reduces the object's transform to one centre and one
 * radius.
 */
#include <algorithm>
#include <cmath>

#include "platform/physics/collider.h"

namespace sb {

void CircleCollider::describe(FieldTable<CircleCollider>& t) {
  t.field("radius", &CircleCollider::radius, kColliderSize)
      .field<Vec2>("offset", &CircleCollider::offset, kColliderOffset)
      .field<bool>("isTrigger", &CircleCollider::isTrigger)
      .field<float>("friction", &CircleCollider::friction)
      .field<float>("bounciness", &CircleCollider::bounciness)
      .field<float>("density", &CircleCollider::density, kColliderDensity);
}

Collider::Shape CircleCollider::shapeIn(const Affine& toBody) const {
  // Uneven scale cannot make an ellipse: the larger axis decides.
  const float scale = std::max(toBody.applyVector({1, 0}).length(), toBody.applyVector({0, 1}).length());
  Shape s;
  // Makes the base class build from radius; half and angle stay 0.
  s.circle = true;
  s.center = toBody.apply(offset);
  // Radius 0.5 under scale (2, -3) gives 1.5: lengths carry no sign, and fabs drops that of a
  // negative radius.
  s.radius = std::fabs(radius) * scale;
  return s;
}

}  // namespace sb

using sb::CircleCollider;
SB_COMPONENT(CircleCollider);
