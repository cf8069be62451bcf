/*
 * Ties a scene object to a Box2D body and carries poses between the two. Creation builds the
 * b2Body from the object's world pose and the fields, then gathers colliders; destruction hands
 * them on to the next body above, or to the ground. Setters of scene fields write the field as
 * well as the live body, since takeOverFields copies the fields over the body. Without a b2Body,
 * setPosition and setRotation act on the object instead. Angles are degrees here and radians in
 * Box2D.
 */
#include "platform/physics/body.h"

#include <utility>
#include <vector>

#include "platform/physics/b2_convert.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/step_log.h"
#include "platform/runtime/log.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/scene_object.h"

const std::vector<std::string>& sb::EnumNames<sb::BodyType>::names() {
  static const std::vector<std::string> n{"static", "kinematic", "dynamic"};
  return n;
}

namespace sb {

namespace {
b2BodyType nativeType(BodyType t) {
  switch (t) {
    case BodyType::Static: return b2_staticBody;
    case BodyType::Kinematic: return b2_kinematicBody;
    case BodyType::Dynamic: break;
  }
  return b2_dynamicBody;
}

// Bodies below an object that was moved quietly were carried with it; they stay at their own bodies' poses.
void restoreChildBodies(SceneObject& o) {
  for (auto* child : o.children()) {
    for (auto* b : child->getComponents<Body>())
      if (const b2Body* nb = b->native()) {
        child->setWorldPoseQuiet(toVec(nb->GetPosition()), nb->GetAngle() * kRadToDeg);
        break;
      }
    // Placing the child carried its own children along as well, so the walk goes from the top
    // down.
    restoreChildBodies(*child);
  }
}
}  // namespace

void Body::describe(FieldTable<Body>& t) {
  t.field("bodyType", &Body::bodyType)
      .field("mass", &Body::mass)
      .field("gravityScale", &Body::gravityScale)
      .field("linearDamping", &Body::linearDamping)
      .field("angularDamping", &Body::angularDamping)
      .field("fixedRotation", &Body::fixedRotation)
      .field("continuous", &Body::continuous);
}

// ---- life cycle ------------------------------------------------------------------------------------------

void Body::onCreate() { realize(); }

void Body::onEnable() {
  realize();
  if (!body_) return;
  teleportToObject();  // it may have been placed while it was switched off
  body_->SetEnabled(true);
}

void Body::onDisable() {
  if (body_) body_->SetEnabled(false);
}

void Body::onDestroy() { unrealize(); }

void Body::onPoseSet() {
  if (!body_) return;
  teleportToObject();
  world_->poseSet(*this);
}

void Body::realize() {
  // dying_ is never cleared, so a destroyed component cannot get a second b2Body.
  if (body_ || dying_) return;
  world_ = PhysicsWorld::of(object().runtime());
  if (!world_) {
    log::error("Body on \"" + object().name() + "\": this runtime has no physics world");
    return;
  }
  const Affine m = object().worldMatrix();
  b2BodyDef def;
  def.type = nativeType(bodyType);
  def.position.Set(m.tx, m.ty);
  def.angle = m.rotationDegrees() * kDegToRad;
  def.gravityScale = gravityScale;
  def.linearDamping = linearDamping;
  def.angularDamping = angularDamping;
  def.fixedRotation = fixedRotation;
  def.bullet = continuous;
  def.enabled = isActiveAndEnabled();
  def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
  body_ = world_->native().CreateBody(&def);
  world_->bodyCreated(*this);
  adoptColliders(object(), true);
  applyMass();
  world_->takeOverSoon(*this);
  if (hasPendingRotation_) world_->rotateSoon(*this);
}

// Claims the colliders that now belong here, even from the ground or an ancestor's body, since
// attachTo detaches first. The walk stops at a descendant with a live Body of its own and takes
// nothing below it; own skips that test for the object holding this Body.
void Body::adoptColliders(SceneObject& o, bool own) {
  if (!o.activeInHierarchy()) return;
  if (!own)
    for (auto* b : o.getComponents<Body>())
      if (!b->dying_) return;  // a child body keeps its own colliders
  for (auto* c : o.getComponents<Collider>())
    if (c->isActiveAndEnabled() && !(c->body_ == this && c->fixture_)) c->attachTo(this);
  for (auto* child : o.children()) adoptColliders(*child, false);
}

void Body::unrealize() {
  // Set first: findBody then passes over this body when the colliders attach again, and detach
  // skips the mass update.
  dying_ = true;
  if (!body_ || !world_) return;
  world_->bodyDestroyed(*this);
  // Gathered before detaching, because detach destroys the fixture the list walk would stand on.
  std::vector<Collider*> carried;
  for (b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext())
    if (auto* c = ownerOf<Collider>(f)) carried.push_back(c);
  for (auto* c : carried) c->detach();
  // Its joints are destroyed with it and wait for a body again.
  world_->native().DestroyBody(std::exchange(body_, nullptr));
  for (auto* c : carried)
    if (!c->object().destroyed() && c->isActiveAndEnabled()) c->attach();
}

// applyMass comes last because Box2D recomputes the mass from the shapes when the type or the
// fixed rotation changes, which would drop mass and inertiaOverride_.
void Body::takeOverFields() {
  if (!body_) return;
  const b2BodyType t = nativeType(bodyType);
  if (body_->GetType() != t) body_->SetType(t);
  body_->SetGravityScale(gravityScale);
  body_->SetLinearDamping(linearDamping);
  body_->SetAngularDamping(angularDamping);
  body_->SetFixedRotation(fixedRotation);
  body_->SetBullet(continuous);
  applyMass();
}

// Box2D gives the inertia about the body origin, but it must be scaled about the centre of mass,
// so mass * c2 is taken off and put back with the new mass. A 2 x 1 box of density 1 centred at
// (1, 0) has mass 2 and I 2.833, or 0.833 about its centre. With mass = 4 that doubles to 1.667,
// and md.I becomes 1.667 + 4 * 1 = 5.667.
void Body::applyMass() {
  if (!body_ || body_->GetType() != b2_dynamicBody) return;
  body_->ResetMassData();
  b2MassData md;
  body_->GetMassData(&md);
  const float c2 = b2Dot(md.center, md.center);
  float aboutCenter = md.I - md.mass * c2;
  if (mass > 0) {
    // Shapes that weigh nothing, such as triggers alone, give no ratio to scale by.
    if (md.mass > 0) aboutCenter *= mass / md.mass;
    md.mass = mass;
  }
  // An override of 0 counts and stops the body from turning; -1 means none.
  if (inertiaOverride_ >= 0) aboutCenter = inertiaOverride_;
  // Box2D takes the inertia about the body origin; none at all means the body cannot turn.
  md.I = aboutCenter > 0 ? aboutCenter + md.mass * c2 : 0;
  body_->SetMassData(&md);
}

// ---- poses -----------------------------------------------------------------------------------------------

void Body::teleportToObject() {
  const Affine m = object().worldMatrix();
  body_->SetTransform({m.tx, m.ty}, m.rotationDegrees() * kDegToRad);
  body_->SetAwake(true);
  world_->objectPlaced(*this);
}

void Body::moveObjectToBody() {
  object().setWorldPoseQuiet(toVec(body_->GetPosition()), body_->GetAngle() * kRadToDeg);
  world_->objectPlaced(*this);
  restoreChildBodies(object());
}

Vec2 Body::position() const { return body_ ? toVec(body_->GetPosition()) : object().position().xy(); }

float Body::rotation() const {
  if (hasPendingRotation_) return pendingRotation_;
  return body_ ? body_->GetAngle() * kRadToDeg : object().rotation();
}

void Body::setPosition(Vec2 p) {
  if (!body_) {
    // Only x and y come from the caller; z keeps the object's depth.
    object().setPosition({p.x, p.y, object().position().z});
    return;
  }
  body_->SetTransform(toB2(p), body_->GetAngle());
  body_->SetAwake(true);
  moveObjectToBody();
}

void Body::setRotation(float deg) {
  // Cancels a waiting moveRotation, which would otherwise turn the body away from deg at the next
  // step.
  hasPendingRotation_ = false;
  if (!body_) {
    object().setRotation(deg);
    return;
  }
  body_->SetTransform(body_->GetPosition(), deg * kDegToRad);
  body_->SetAwake(true);
  moveObjectToBody();
}

void Body::moveRotation(float deg) {
  pendingRotation_ = deg;
  // Already requested, so only the target changes: moveRotation(30) then moveRotation(45) asks
  // once and turns to 45. Before a b2Body exists only the flag is kept, and realize passes it on.
  if (hasPendingRotation_) return;
  hasPendingRotation_ = true;
  if (body_) world_->rotateSoon(*this);
}

void Body::applyPendingRotation() {
  if (!hasPendingRotation_ || !body_) return;
  hasPendingRotation_ = false;
  body_->SetTransform(body_->GetPosition(), pendingRotation_ * kDegToRad);
  body_->SetAwake(true);
}

// ---- motion ----------------------------------------------------------------------------------------------

Vec2 Body::velocity() const { return body_ ? toVec(body_->GetLinearVelocity()) : Vec2{}; }

void Body::setVelocity(Vec2 v) {
  // Box2D wakes a sleeping body itself when the velocity is not zero.
  if (body_) body_->SetLinearVelocity(toB2(v));
}

float Body::angularVelocity() const { return body_ ? body_->GetAngularVelocity() * kRadToDeg : 0.0f; }

void Body::setAngularVelocity(float degPerSecond) {
  if (body_) body_->SetAngularVelocity(degPerSecond * kDegToRad);
}

float Body::getGravityScale() const { return gravityScale; }

void Body::setGravityScale(float s) {
  gravityScale = s;
  if (!body_) return;
  body_->SetGravityScale(s);
  body_->SetAwake(true);  // a body at rest must feel its new gravity
}

float Body::getMass() const {
  // With mass <= 0 a dynamic body reports the mass worked out from its shapes, not the field.
  return body_ && body_->GetType() == b2_dynamicBody ? body_->GetMass() : mass;
}

void Body::setMass(float m) {
  mass = m;
  applyMass();
}

float Body::inertia() const {
  if (!body_ || body_->GetType() != b2_dynamicBody) return inertiaOverride_ >= 0 ? inertiaOverride_ : 0.0f;
  const b2Vec2 c = body_->GetLocalCenter();
  // Takes the origin offset off again: 5.667 - 4 * 1 = 1.667 in the applyMass example.
  return body_->GetInertia() - body_->GetMass() * b2Dot(c, c);
}

void Body::setInertia(float i) {
  // Written this way round so that NaN is refused too; a stored negative value would read as no
  // override.
  if (!(i >= 0)) {
    log::error("Body on \"" + object().name() + "\": inertia must not be negative, not " + std::to_string(i));
    return;
  }
  inertiaOverride_ = i;
  applyMass();
}

Vec2 Body::worldCenterOfMass() const { return body_ ? toVec(body_->GetWorldCenter()) : position(); }

void Body::addForce(Vec2 f) {
  if (!body_) return;
  // The true wakes a sleeping body, for which Box2D would otherwise drop the force.
  body_->ApplyForceToCenter(toB2(f), true);
  if (StepLog* log = world_->stepLog()) log->force({StepLog::Force::Kind::AtCenter, body_, toB2(f), {}, 0});
}

void Body::addForceAtPosition(Vec2 f, Vec2 worldPoint) {
  if (!body_) return;
  body_->ApplyForce(toB2(f), toB2(worldPoint), true);
  if (StepLog* log = world_->stepLog())
    log->force({StepLog::Force::Kind::AtPoint, body_, toB2(f), toB2(worldPoint), 0});
}

void Body::addTorque(float t) {
  if (!body_) return;
  body_->ApplyTorque(t, true);
  if (StepLog* log = world_->stepLog()) log->force({StepLog::Force::Kind::Torque, body_, {}, {}, t});
}

void Body::setContinuous(bool on) {
  continuous = on;
  if (body_) body_->SetBullet(on);
}

void Body::setBodyType(BodyType t) {
  bodyType = t;
  if (!body_) return;
  body_->SetType(nativeType(t));
  applyMass();
}

bool Body::simulated() const { return body_ && body_->IsEnabled() && isActiveAndEnabled(); }

}  // namespace sb

using sb::Body;
SB_COMPONENT(Body);
