#pragma once
// Contact and trigger events of one step: noted while Box2D steps (the world is locked then), delivered after.
#include <cstdint>
#include <vector>

#include <box2d/box2d.h>

#include "platform/core/math.h"
#include "platform/runtime/ref.h"

namespace sb {

class Collider;
class SceneObject;
struct Contact;

class ContactEvents final : public b2ContactListener {
 public:
  enum class Kind { ContactBegin, ContactStay, TriggerEnter, TriggerStay };

  void BeginContact(b2Contact* c) override { begun_.push_back(c); }

  // After the step: a begin (or enter) for every touch that started in it, a stay for every older one.
  void collect(b2World& world);
  void dispatch();
  // A collider stopped taking part (disabled, deactivated, destroyed, moved to another body): deliveries under
  // way look at their colliders again.
  void colliderDropped() { ++drops_; }

 private:
  struct Event {
    Ref<Collider> a, b;
    Kind kind;
    int pointCount;
    Vec2 point;
  };
  static Vec2 overlapMiddle(b2Contact& c);
  void deliverSide(const Event& e, const Ref<Collider>& own, const Ref<Collider>& other);
  // atBody: the receiver is the object of the collider's body rather than the collider's own object.
  void deliverTo(bool atBody, const Event& e, const Ref<Collider>& own, const Ref<Collider>& other);

  std::vector<b2Contact*> begun_;
  std::vector<Event> events_;
  std::uint64_t drops_ = 0;
};

}  // namespace sb
