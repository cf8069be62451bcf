#pragma once
// What a contact or trigger callback is told.
//
// onContactBegin / onTriggerEnter come after the step in which two shapes start to touch, onContactStay /
// onTriggerStay after every later step while they still do; both sides hear them, on the components of the
// collider's object and of its body's object. A pair that is a trigger on either side gives trigger callbacks
// only. Box2D makes no contacts between two bodies that are static or kinematic, so a trigger pair needs at
// least one dynamic body (a kinematic bullet passes through a static platform unheard).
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
