/*
 * Finds the two bodies a joint component connects and turns anchor points into world coordinates,
 * also for objects that have no Box2D body yet. The joints call findJointEnds() on each build
 * attempt and use the result to build, wait or give up.
 */
#include "platform/physics/joint_ends.h"

#include "platform/physics/b2_convert.h"
#include "platform/physics/body.h"
#include "platform/physics/physics_world.h"
#include "platform/runtime/log.h"
#include "platform/runtime/scene_object.h"

namespace sb {

namespace {
Vec2 objectFramePoint(const SceneObject& o, Vec2 local) {
  const Affine m = o.worldMatrix();
  // Box2D bodies have no scale, so it is left out here too: for an unrotated object at (3, 2) with
  // scale 2, the point (1, 0) maps to (4, 2), not (5, 2).
  return Affine::make({m.tx, m.ty}, m.rotationDegrees(), {1, 1}).apply(local);
}
}  // namespace

JointEnds findJointEnds(const Behavior& joint, const Ref<Body>& connected, PhysicsWorld& world) {
  JointEnds e;
  // A reference that was set but whose body is gone differs from one never set, which means the
  // ground.
  if (connected.rawUnchecked() && !connected) {
    e.never = true;
    return e;
  }
  const Body* own = joint.object().getComponent<Body>();
  e.own = own ? own->native() : nullptr;
  e.other = connected ? connected->native() : world.groundBody();
  // The null check matters: two bodies that are both still missing would otherwise compare equal.
  if (e.own && e.own == e.other) {
    log::error(joint.typeName() + " on \"" + joint.object().name() + "\" connects its body to itself");
    e.never = true;
  }
  return e;
}

Vec2 bodyPointToWorld(const Behavior& onObject, Vec2 local) {
  const Body* b = onObject.object().getComponent<Body>();
  if (b && b->native()) return toVec(b->native()->GetWorldPoint(toB2(local)));
  return objectFramePoint(onObject.object(), local);
}

Vec2 connectedPointToWorld(const Ref<Body>& connected, Vec2 local) {
  const Body* b = connected.get();
  if (!b) return local;
  if (b->native()) return toVec(b->native()->GetWorldPoint(toB2(local)));
  return objectFramePoint(b->object(), local);
}

}  // namespace sb
