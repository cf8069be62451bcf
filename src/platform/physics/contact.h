#pragma once
// What a contact or trigger callback is told.
#include "platform/core/math.h"

namespace sb {

class SceneObject;
class Collider;
class Body;

struct Contact {
  Collider* ownCollider = nullptr;     // the collider of the receiving side
  Collider* otherCollider = nullptr;
  SceneObject* otherObject = nullptr;  // the other collider's object
  Body* otherBody = nullptr;           // may be null (a collider without a body)
  int pointCount = 0;                  // 0 for triggers
  Vec2 point{};                        // first contact point, world coordinates (for triggers: the midpoint of the overlap)
};

}  // namespace sb
