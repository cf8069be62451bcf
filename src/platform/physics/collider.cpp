#include "platform/physics/collider.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/b2_convert.h"
#include "platform/physics/body.h"
#include "platform/physics/physics_world.h"
#include "platform/runtime/log.h"
#include "platform/runtime/runtime.h"

namespace sb {

namespace {
// Box2D needs shapes of some size; smaller ones are raised to this.
constexpr float kSmallest = b2_linearSlop;

bool near(float a, float b) { return std::fabs(a - b) <= 1e-4f; }
bool near(Vec2 a, Vec2 b) { return near(a.x, b.x) && near(a.y, b.y); }
}  // namespace

Body* Collider::attachedBody() const { return body_; }

void Collider::setTrigger(bool on) {
  isTrigger = on;
  rebuild();
}

void Collider::rebuild() {
  if (!isActiveAndEnabled()) return;
  detach();
  attach();
}

void Collider::onEnable() { attach(); }
void Collider::onDisable() { detach(); }

void Collider::onDestroy() {
  detach();
  if (auto* w = PhysicsWorld::of(object().runtime())) w->colliderDestroyed(*this);
}

void Collider::onPoseSet() {
  if (!isActiveAndEnabled()) return;
  // Moved under another body (or out from under one), or moved against its body: place it again.
  if (findBody() != body_ || !fixture_ || !sameAsBuilt(currentShape())) rebuild();
}

void Collider::onLayerSet() {
  if (!fixture_) return;
  if (auto* w = PhysicsWorld::of(object().runtime())) w->layerChanged(*this);
}

Body* Collider::findBody() const {
  for (const SceneObject* o = &object(); o; o = o->parent())
    for (auto* b : o->getComponents<Body>())
      if (!b->dying_) return b;
  return nullptr;
}

void Collider::attach() {
  if (fixture_) return;
  Body* b = findBody();
  if (b && !b->body_) return;  // joins its body when that is created
  attachTo(b);
}

Collider::Shape Collider::currentShape() const {
  // The body's frame is its object's position and rotation (no scale): the fixture carries the scale.
  Affine toHost;
  if (body_) {
    const Affine m = body_->object().worldMatrix();
    toHost = Affine::make({m.tx, m.ty}, m.rotationDegrees(), {1, 1}).inverse();
  }
  return shapeIn(toHost * object().worldMatrix());
}

void Collider::attachTo(Body* b) {
  detach();
  PhysicsWorld* w = b ? b->world_ : PhysicsWorld::of(object().runtime());
  if (!w) return;
  body_ = b;
  b2Body* host = b ? b->body_ : w->groundBody();
  Shape s = currentShape();
  if (!(s.circle ? s.radius >= kSmallest : std::min(s.half.x, s.half.y) >= kSmallest))
    log::warn(typeName() + " on \"" + object().name() + "\" is too small for the physics; made " +
              std::to_string(2 * kSmallest) + " across");
  s.radius = std::max(s.radius, kSmallest);
  s.half = {std::max(s.half.x, kSmallest), std::max(s.half.y, kSmallest)};
  if (!fitsItsBody(s, b)) return;

  b2PolygonShape box;
  b2CircleShape circle;
  b2FixtureDef def;
  if (s.circle) {
    circle.m_p = toB2(s.center);
    circle.m_radius = s.radius;
    def.shape = &circle;
  } else {
    box.SetAsBox(s.half.x, s.half.y, toB2(s.center), s.angle);
    def.shape = &box;
  }
  // A trigger adds no mass to its body.
  def.density = isTrigger ? 0.0f : std::max(density, 0.0f);
  def.friction = friction;
  def.restitution = bounciness;
  def.isSensor = isTrigger;
  def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
  fixture_ = host->CreateFixture(&def);
  built_ = {currentShape(), friction, bounciness, density, isTrigger};
  if (b) b->applyMass();
  w->takeOverSoon(*this);
}

bool Collider::fitsItsBody(const Shape& s, const Body* b) {
  const float extent = s.circle ? s.radius : std::hypot(s.half.x, s.half.y);
  const bool finite = std::isfinite(s.center.x) && std::isfinite(s.center.y) && std::isfinite(extent) &&
                      std::isfinite(s.angle);
  // A shape far off its body's origin against its own size leaves the body no rotational inertia in float
  // precision, and Box2D aborts on that; static geometry has no inertia to lose.
  const bool massive = b && b->bodyType == BodyType::Dynamic && !isTrigger && density > 0;
  const bool fits = finite && (!massive || std::hypot(s.center.x, s.center.y) <= kMaxOffsetPerExtent * extent);
  if (!fits && !refusedLogged_) {
    refusedLogged_ = true;
    log::error(typeName() + " on \"" + object().name() + "\" is left out of the physics: its shape lies too far from its " +
               "body for its size, or is not finite");
  }
  return fits;
}

void Collider::detach() {
  Body* host = body_;
  body_ = nullptr;
  if (!fixture_) return;
  fixture_->GetBody()->DestroyFixture(fixture_);  // ends its contacts
  fixture_ = nullptr;
  if (auto* w = host ? host->world_ : PhysicsWorld::of(object().runtime())) w->colliderDropped();
  if (host && !host->dying_) host->applyMass();
}

bool Collider::sameAsBuilt(const Shape& s) const {
  const Shape& b = built_.shape;
  return s.circle == b.circle && near(s.center, b.center) && near(s.angle, b.angle) && near(s.half, b.half) &&
         near(s.radius, b.radius);
}

void Collider::takeOverFields() {
  if (!fixture_) return;
  const bool same = sameAsBuilt(currentShape()) && built_.friction == friction &&
                    built_.bounciness == bounciness && built_.density == density && built_.trigger == isTrigger;
  if (!same) rebuild();
}

}  // namespace sb
