#pragma once
// The two Box2D bodies a joint component joins: the body on its own object and the connected body (or the
// world's ground).
#include <box2d/box2d.h>

#include "platform/core/math.h"
#include "platform/runtime/ref.h"

namespace sb {

class Behavior;
class Body;
class PhysicsWorld;

struct JointEnds {
  b2Body* own = nullptr;    // null while the object's body does not exist
  b2Body* other = nullptr;  // null while the connected body does not exist
  bool never = false;       // the connected body was destroyed, or the joint would join a body to itself
  bool ready() const { return own && other && !never; }
};

JointEnds findJointEnds(const Behavior& joint, const Ref<Body>& connected, PhysicsWorld& world);

// A point in the frame of the body on an object (its own pose when it has no body yet) to world coordinates.
Vec2 bodyPointToWorld(const Behavior& onObject, Vec2 local);
// The same for the connected end; with none, the point is already a world point.
Vec2 connectedPointToWorld(const Ref<Body>& connected, Vec2 local);

}  // namespace sb
