/*
 * Creates, tunes and removes the Box2D weld behind a FixedJoint. Enabling only queues the
 * component with the physics world, which calls build() before a step and keeps asking while it
 * returns false; disabling, destroying and reconnecting go through drop(). While a joint exists
 * and has a break force or a stretch limit, watch() keeps it in the world's list, from which
 * stretches are held and overloaded joints broken after the step.
 */
#include "platform/physics/b2_convert.h"
#include "platform/physics/body.h"
#include "platform/physics/joint_ends.h"
#include "platform/physics/joints.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/step_log.h"
#include "platform/runtime/scene_object.h"

namespace sb {

void FixedJoint::describe(FieldTable<FixedJoint>& t) {
  t.field("connectedBody", &FixedJoint::connectedBody)
      .field("anchor", &FixedJoint::anchor, kJointAnchor)
      .field("connectedAnchor", &FixedJoint::connectedAnchor, kJointAnchor)
      .field("autoConfigureConnectedAnchor", &FixedJoint::autoConfigureConnectedAnchor)
      .field("frequency", &FixedJoint::frequency)
      .field("dampingRatio", &FixedJoint::dampingRatio)
      .field("breakForce", &FixedJoint::breakForce)
      .field("maxStretch", &FixedJoint::maxStretch)
      .field("enableCollision", &FixedJoint::enableCollision);
}

void FixedJoint::onCreate() {}

void FixedJoint::onEnable() {
  if (auto* w = PhysicsWorld::of(object().runtime())) w->buildSoon(*this);
}

void FixedJoint::onDisable() { drop(); }
void FixedJoint::onDestroy() { drop(); }

// True means that the world can stop asking, not that a joint exists: it is also the answer when
// there is no world or the ends can never be joined.
bool FixedJoint::build() {
  if (joint_) return true;
  PhysicsWorld* w = PhysicsWorld::of(object().runtime());
  if (!w) return true;
  const JointEnds ends = findJointEnds(*this, connectedBody, *w);
  if (ends.never) return true;
  if (!ends.ready()) return false;
  // Done once and kept through disable and enable, so a rebuilt joint pulls back to its first
  // pose. Only setConnectedBody() clears the flag.
  if (!configured_) {
    if (autoConfigureConnectedAnchor)
      connectedAnchor = toVec(ends.other->GetLocalPoint(ends.own->GetWorldPoint(toB2(anchor))));
    referenceAngle_ = ends.own->GetAngle() - ends.other->GetAngle();
    configured_ = true;
  }
  b2WeldJointDef def;
  // Box2D measures a joint's angle as B minus A, so the connected body has to be A for
  // referenceAngle_ (own minus other) to describe the rest pose.
  def.bodyA = ends.other;
  def.bodyB = ends.own;
  def.localAnchorA = toB2(connectedAnchor);
  def.localAnchorB = toB2(anchor);
  def.referenceAngle = referenceAngle_;
  def.collideConnected = enableCollision;
  def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
  joint_ = w->native().CreateJoint(&def);
  if (StepLog* log = w->stepLog()) log->unreplayable();
  applySoftness();
  withinStretch_ = (joint_->GetAnchorA() - joint_->GetAnchorB()).Length() <= maxStretch;
  watch();
  return true;
}

void FixedJoint::drop() {
  if (!joint_) return;
  if (auto* w = PhysicsWorld::of(object().runtime()); w && w->stepLog()) w->stepLog()->jointGone(*joint_);
  joint_->GetBodyA()->GetWorld()->DestroyJoint(joint_);
  joint_ = nullptr;
  // joint_ is null by now, so this takes the component off the watched list.
  watch();
}

void FixedJoint::watch() {
  if (auto* w = PhysicsWorld::of(object().runtime())) w->watch(*this, joint_ && (breakForce >= 0 || maxStretch > 0));
}

void FixedJoint::holdStretch() {
  if (!joint_ || maxStretch <= 0) return;
  const b2Vec2 gap = joint_->GetAnchorA() - joint_->GetAnchorB();
  const float d = gap.Length();
  if (d <= maxStretch) {
    withinStretch_ = true;
    return;
  }
  if (!withinStretch_) return;
  b2Body* own = joint_->GetBodyB();
  // gap runs from this body's anchor to the connected one. With maxStretch 0.5 and d 2 the factor
  // is 0.75: the body moves 1.5 along the gap and 0.5 of it remains.
  own->SetTransform(own->GetPosition() + (1.0f - maxStretch / d) * gap, own->GetAngle());
}

void FixedJoint::applySoftness() {
  auto* weld = static_cast<b2WeldJoint*>(joint_);
  float stiffness = 0, damping = 0;  // 0: rigid
  // The result depends on the bodies' inertia as well as on both fields, so either setter
  // recomputes the pair from the live joint.
  if (frequency > 0) b2AngularStiffness(stiffness, damping, frequency, dampingRatio, weld->GetBodyA(), weld->GetBodyB());
  weld->SetStiffness(stiffness);
  weld->SetDamping(damping);
}

void FixedJoint::setFrequency(float hz) {
  frequency = hz;
  if (joint_) applySoftness();
}

void FixedJoint::setDampingRatio(float r) {
  dampingRatio = r;
  if (joint_) applySoftness();
}

void FixedJoint::setBreakForce(float f) {
  breakForce = f;
  watch();
}

void FixedJoint::setMaxStretch(float d) {
  maxStretch = d;
  if (joint_) withinStretch_ = (joint_->GetAnchorA() - joint_->GetAnchorB()).Length() <= maxStretch;
  watch();
}

void FixedJoint::setConnectedBody(Body* b) {
  connectedBody.reset(b);
  configured_ = false;
  drop();
  if (isActiveAndEnabled()) onEnable();
}

Vec2 FixedJoint::reactionForce() const {
  if (!joint_) return {};
  const PhysicsWorld* w = PhysicsWorld::of(object().runtime());
  // Box2D holds an impulse and wants the inverse step to make a force of it: after a 0.02 s step
  // the factor is 50, and an impulse of 0.4 reads as 20.
  return toVec(joint_->GetReactionForce(1.0f / (w ? w->lastStepSeconds() : 0.02f)));
}

Vec2 FixedJoint::worldAnchor() const {
  return joint_ ? toVec(joint_->GetAnchorB()) : bodyPointToWorld(*this, anchor);
}

Vec2 FixedJoint::worldConnectedAnchor() const {
  return joint_ ? toVec(joint_->GetAnchorA()) : connectedPointToWorld(connectedBody, connectedAnchor);
}

}  // namespace sb

using sb::FixedJoint;
SB_COMPONENT(FixedJoint);
