#include "platform/physics/contact_events.h"

#include <algorithm>

#include "platform/physics/b2_convert.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/contact.h"
#include "platform/runtime/scene_object.h"

namespace sb {

namespace {
// The hooks overridden by the components that hear a collider's contacts: on its object and its body's.
std::uint8_t listenersOf(const Collider& c) {
  std::uint8_t hooks = c.object().hooksHere();
  if (const Body* body = c.attachedBody()) hooks |= body->object().hooksHere();
  return hooks;
}

std::uint8_t hookOf(ContactEvents::Kind kind) {
  switch (kind) {
    case ContactEvents::Kind::ContactBegin: return kHookContactBegin;
    case ContactEvents::Kind::ContactStay: return kHookContactStay;
    case ContactEvents::Kind::TriggerEnter: return kHookTriggerEnter;
    case ContactEvents::Kind::TriggerStay: return kHookTriggerStay;
  }
  return 0;
}
}  // namespace

void ContactEvents::collect(b2World& world) {
  std::sort(begun_.begin(), begun_.end());
  for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) {
    if (!c->IsTouching()) continue;
    b2Fixture* fa = c->GetFixtureA();
    b2Fixture* fb = c->GetFixtureB();
    Collider* a = ownerOf<Collider>(fa);
    Collider* b = ownerOf<Collider>(fb);
    if (!a || !b) continue;
    const bool fresh = std::binary_search(begun_.begin(), begun_.end(), c);
    const bool trigger = fa->IsSensor() || fb->IsSensor();
    const Kind kind = trigger ? (fresh ? Kind::TriggerEnter : Kind::TriggerStay)
                              : (fresh ? Kind::ContactBegin : Kind::ContactStay);
    if (!((listenersOf(*a) | listenersOf(*b)) & hookOf(kind))) continue;  // nobody would hear it
    Event e{Ref<Collider>(a), Ref<Collider>(b), kind, 0, {}};
    if (trigger) {
      e.point = overlapMiddle(*c);
    } else {
      b2WorldManifold wm;
      c->GetWorldManifold(&wm);
      e.pointCount = c->GetManifold()->pointCount;
      e.point = toVec(wm.points[0]);
    }
    events_.push_back(std::move(e));
  }
  begun_.clear();
}

Vec2 ContactEvents::overlapMiddle(b2Contact& c) {
  b2AABB a, b;
  const b2Fixture* fa = c.GetFixtureA();
  const b2Fixture* fb = c.GetFixtureB();
  fa->GetShape()->ComputeAABB(&a, fa->GetBody()->GetTransform(), c.GetChildIndexA());
  fb->GetShape()->ComputeAABB(&b, fb->GetBody()->GetTransform(), c.GetChildIndexB());
  const b2Vec2 lo = b2Max(a.lowerBound, b.lowerBound);
  const b2Vec2 hi = b2Min(a.upperBound, b.upperBound);
  return toVec(0.5f * (lo + hi));
}

void ContactEvents::dispatch() {
  // Callbacks cannot step the world, so no event is added while these are delivered.
  for (std::size_t i = 0; i < events_.size(); ++i) {
    const Event& e = events_[i];
    deliverSide(e, e.a, e.b);
    deliverSide(e, e.b, e.a);
  }
  events_.clear();
}

void ContactEvents::deliverSide(const Event& e, const Ref<Collider>& own, const Ref<Collider>& other) {
  const Collider* c = own.get();
  if (!c || !other) return;
  const Body* body = c->attachedBody();
  deliverTo(false, e, own, other);
  if (body && &body->object() != &c->object()) deliverTo(true, e, own, other);
}

void ContactEvents::deliverTo(bool atBody, const Event& e, const Ref<Collider>& own, const Ref<Collider>& other) {
  // A callback may disable, deactivate or destroy anything. Whatever ends a collider's part goes through its
  // detach (a destroyed or deactivated object takes its colliders with it), so the colliders, the receiving
  // object and what the callbacks are told are looked at again only after a drop.
  std::uint64_t checkedAt = drops_ - 1;
  SceneObject* target = nullptr;
  Contact contact;
  for (std::size_t i = 0;; ++i) {
    if (checkedAt != drops_) {
      checkedAt = drops_;
      Collider* mine = own.get();
      Collider* theirs = other.get();
      if (!mine || !theirs || !mine->isActiveAndEnabled() || !theirs->isActiveAndEnabled()) return;
      const Body* body = mine->attachedBody();
      if (atBody && !body) return;
      target = atBody ? &body->object() : &mine->object();
      // Most contacts are heard on one side only: the other side's objects need no walk of their components.
      if (!target->activeInHierarchy() || !(target->hooksHere() & hookOf(e.kind))) return;
      contact = {mine, theirs, &theirs->object(), theirs->attachedBody(), e.pointCount, e.point};
    }
    const auto& components = target->components();
    if (i >= components.size()) return;
    Behavior& receiver = *components[i];
    if (!(receiver.hookMask() & hookOf(e.kind)) || !receiver.isActiveAndEnabled()) continue;
    switch (e.kind) {
      case Kind::ContactBegin: receiver.onContactBegin(contact); break;
      case Kind::ContactStay: receiver.onContactStay(contact); break;
      case Kind::TriggerEnter: receiver.onTriggerEnter(contact); break;
      case Kind::TriggerStay: receiver.onTriggerStay(contact); break;
    }
  }
}

}  // namespace sb
