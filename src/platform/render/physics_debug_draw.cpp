/*
 * Walks Box2D's own body and joint lists and draws them as lines and circles through a Painter.
 * Each shape is taken from body space to world space by the body's transform, then to pixels by
 * toScreen. Line widths and marker sizes are given in pixels, so they stay the same at any zoom.
 * The world is only read here, never changed.
 */
#include "platform/render/physics_debug_draw.h"

#include <box2d/box2d.h>

#include "platform/physics/b2_convert.h"
#include "platform/physics/physics_world.h"
#include "platform/render/painter.h"
#include "platform/runtime/runtime.h"

namespace sb {

namespace {
using ToScreen = std::function<Vec2(Vec2)>;
constexpr float kLine = 1.5f;
const Color kStatic{0.5f, 0.9f, 0.5f, 1};
const Color kKinematic{0.5f, 0.5f, 0.9f, 1};
const Color kAwake{0.9f, 0.7f, 0.7f, 1};
const Color kAsleep{0.6f, 0.6f, 0.6f, 1};
const Color kTrigger{0.9f, 0.9f, 0.3f, 1};
const Color kJoint{0.5f, 0.8f, 0.8f, 1};
const Color kCenter{1, 1, 1, 1};

// Sleeping is told apart for dynamic bodies alone; static and kinematic ones keep one colour.
Color bodyColor(const b2Body& b) {
  switch (b.GetType()) {
    case b2_staticBody: return kStatic;
    case b2_kinematicBody: return kKinematic;
    default: return b.IsAwake() ? kAwake : kAsleep;
  }
}

void drawFixture(Painter& p, const ToScreen& toScreen, const b2Fixture& f, Color color) {
  const b2Transform& xf = f.GetBody()->GetTransform();
  if (f.GetType() == b2Shape::e_circle) {
    const auto* c = static_cast<const b2CircleShape*>(f.GetShape());
    const b2Vec2 centre = b2Mul(xf, c->m_p);
    const Vec2 sc = toScreen(toVec(centre));
    // The radius is measured in pixels by mapping a point on the rim too, so no scale has to be
    // passed in: at 50 pixels per unit, a radius of 0.5 comes out as 25.
    const Vec2 rim = toScreen(toVec(centre + b2Vec2(c->m_radius, 0)));
    p.strokeCircle(sc, distance(sc, rim), color, kLine);
    // This spoke follows the body's x axis, since a bare circle would not show its rotation.
    p.line(sc, toScreen(toVec(centre + c->m_radius * xf.q.GetXAxis())), color, kLine);
    return;
  }
  // Edge and chain shapes are not outlined.
  if (f.GetType() != b2Shape::e_polygon) return;
  const auto* poly = static_cast<const b2PolygonShape*>(f.GetShape());
  for (int i = 0; i < poly->m_count; ++i) {
    const b2Vec2 a = b2Mul(xf, poly->m_vertices[i]);
    // The remainder closes the outline: in a box with four vertices, i = 3 joins vertex 3 to
    // vertex 0.
    const b2Vec2 b = b2Mul(xf, poly->m_vertices[(i + 1) % poly->m_count]);
    p.line(toScreen(toVec(a)), toScreen(toVec(b)), color, kLine);
  }
}

void drawCenter(Painter& p, const ToScreen& toScreen, const b2Body& b) {
  const Vec2 c = toScreen(toVec(b.GetWorldCenter()));
  p.line(c - Vec2{4, 0}, c + Vec2{4, 0}, kCenter, 1);
  p.line(c - Vec2{0, 4}, c + Vec2{0, 4}, kCenter, 1);
}

void drawJoint(Painter& p, const ToScreen& toScreen, b2Joint& j) {
  const Vec2 a = toScreen(toVec(j.GetAnchorA()));
  const Vec2 b = toScreen(toVec(j.GetAnchorB()));
  // Thin lines tie each body's origin to its own anchor, showing which bodies the joint holds.
  p.line(toScreen(toVec(j.GetBodyA()->GetPosition())), a, kJoint, 1);
  p.line(toScreen(toVec(j.GetBodyB()->GetPosition())), b, kJoint, 1);
  p.line(a, b, kJoint, kLine);  // a stretched joint shows as a gap
  p.strokeCircle(b, 3, kJoint, 1);
}
}  // namespace

void drawPhysicsDebug(Painter& painter, const ToScreen& toScreen) {
  PhysicsWorld* world = Runtime::hasCurrent() ? PhysicsWorld::of(Runtime::current()) : nullptr;
  if (!world) return;
  b2World& w = world->native();
  for (const b2Body* b = w.GetBodyList(); b; b = b->GetNext()) {
    if (!b->IsEnabled()) continue;
    const Color color = bodyColor(*b);
    // A sensor takes the trigger colour whatever the state of its body.
    for (const b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext())
      drawFixture(painter, toScreen, *f, f->IsSensor() ? kTrigger : color);
    if (b->GetType() == b2_dynamicBody) drawCenter(painter, toScreen, *b);
  }
  for (b2Joint* j = w.GetJointList(); j; j = j->GetNext()) drawJoint(painter, toScreen, *j);
}

}  // namespace sb
