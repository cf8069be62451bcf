/*
 * Creates and removes the Box2D revolute joint behind a HingeJoint and converts its limits and
 * angle between degrees and radians. Enabling queues the component, and the physics world calls
 * build() before a step until both bodies exist or the joint proves impossible. The setters store
 * the field first and then update the live joint if there is one, so a later build gives the same
 * result.
 */
#include <utility>

#include "platform/physics/b2_convert.h"
#include "platform/physics/body.h"
#include "platform/physics/joint_ends.h"
#include "platform/physics/joints.h"
#include "platform/physics/physics_world.h"
#include "platform/runtime/log.h"
#include "platform/runtime/scene_object.h"

namespace sb {

void HingeJoint::describe(FieldTable<HingeJoint>& t) {
  t.field("connectedBody", &HingeJoint::connectedBody)
      .field("anchor", &HingeJoint::anchor, kJointAnchor)
      .field("connectedAnchor", &HingeJoint::connectedAnchor, kJointAnchor)
      .field("autoConfigureConnectedAnchor", &HingeJoint::autoConfigureConnectedAnchor)
      .field("useLimits", &HingeJoint::useLimits)
      .field("lowerAngle", &HingeJoint::lowerAngle)
      .field("upperAngle", &HingeJoint::upperAngle)
      .field("enableCollision", &HingeJoint::enableCollision);
}

namespace {
// Box2D wants lower <= upper; limits given the other way round are read as the same range.
std::pair<float, float> limitsInRadians(const HingeJoint& h) {
  // Only these copies are swapped: 30 and -10 become the range -10 to 30, while the fields keep
  // what was written. Each later build or setLimits() with reversed limits therefore warns again.
  float lo = h.lowerAngle, hi = h.upperAngle;
  if (lo > hi) {
    log::warn("HingeJoint on \"" + h.object().name() + "\": lowerAngle " + std::to_string(lo) +
              " is above upperAngle " + std::to_string(hi) + "; using them swapped");
    std::swap(lo, hi);
  }
  return {lo * kDegToRad, hi * kDegToRad};
}
}  // namespace

void HingeJoint::onCreate() {}

void HingeJoint::onEnable() {
  if (auto* w = PhysicsWorld::of(object().runtime())) w->buildSoon(*this);
}

void HingeJoint::onDisable() { drop(); }
void HingeJoint::onDestroy() { drop(); }

bool HingeJoint::build() {
  if (joint_) return true;
  PhysicsWorld* w = PhysicsWorld::of(object().runtime());
  if (!w) return true;
  const JointEnds ends = findJointEnds(*this, connectedBody, *w);
  if (ends.never) return true;
  // False keeps the joint on the world's waiting list; the true returns above take it off without
  // a joint having been made.
  if (!ends.ready()) return false;
  if (!haveReference_) {
    if (autoConfigureConnectedAnchor)
      connectedAnchor = toVec(ends.other->GetLocalPoint(ends.own->GetWorldPoint(toB2(anchor))));
    // This makes the pose of the first build angle zero. With this body at 30 degrees and the
    // other at 10 the reference is 20; turning this body to 75 then gives 75 - 10 - 20 = 45. The
    // limits are measured from the same zero.
    referenceAngle_ = ends.own->GetAngle() - ends.other->GetAngle();
    haveReference_ = true;
  }
  const auto [lower, upper] = limitsInRadians(*this);
  b2RevoluteJointDef def;
  def.bodyA = ends.other;
  def.bodyB = ends.own;
  def.localAnchorA = toB2(connectedAnchor);
  def.localAnchorB = toB2(anchor);
  def.referenceAngle = referenceAngle_;
  def.enableLimit = useLimits;
  def.lowerAngle = lower;
  def.upperAngle = upper;
  def.collideConnected = enableCollision;
  def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
  joint_ = w->native().CreateJoint(&def);
  return true;
}

void HingeJoint::drop() {
  if (!joint_) return;
  joint_->GetBodyA()->GetWorld()->DestroyJoint(joint_);
  // Cleared so that a second call, as when onDestroy() follows onDisable(), returns at once, and
  // so that build() makes a new joint.
  joint_ = nullptr;
}

void HingeJoint::setLimits(float lowerDeg, float upperDeg) {
  lowerAngle = lowerDeg;
  upperAngle = upperDeg;
  if (!joint_) return;
  const auto [lower, upper] = limitsInRadians(*this);
  static_cast<b2RevoluteJoint*>(joint_)->SetLimits(lower, upper);
}

void HingeJoint::setUseLimits(bool on) {
  useLimits = on;
  if (joint_) static_cast<b2RevoluteJoint*>(joint_)->EnableLimit(on);
}

void HingeJoint::setConnectedBody(Body* b) {
  connectedBody.reset(b);
  // The new partner needs its own rest angle and, if automatic, its own anchor; both are taken
  // from the poses when the queued build runs, not here.
  haveReference_ = false;
  drop();
  if (isActiveAndEnabled()) onEnable();
}

float HingeJoint::jointAngle() const {
  // The cast holds because build() creates nothing but revolute joints. Without a joint the angle
  // reads 0.
  return joint_ ? static_cast<b2RevoluteJoint*>(joint_)->GetJointAngle() * kRadToDeg : 0.0f;
}

Vec2 HingeJoint::worldAnchor() const {
  return joint_ ? toVec(joint_->GetAnchorB()) : bodyPointToWorld(*this, anchor);
}

}  // namespace sb

using sb::HingeJoint;
SB_COMPONENT(HingeJoint);
