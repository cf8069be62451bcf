#pragma once
// Contact and trigger events of one step: noted while Box2D steps (the world is locked then), delivered after.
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
  void BeginContact(b2Contact* c) override { begun_.push_back(c); }

  // After the step: a begin (or enter) for every touch that started in it, a stay for every older one.
  void collect(b2World& world);
  void dispatch();

 private:
  enum class Kind { ContactBegin, ContactStay, TriggerEnter, TriggerStay };
  struct Event {
    Ref<Collider> a, b;
    Kind kind;
    int pointCount;
    Vec2 point;
  };
  static Vec2 overlapMiddle(b2Contact& c);
  void deliverSide(const Event& e, const Ref<Collider>& own, const Ref<Collider>& other);
  void deliverTo(SceneObject& target, const Event& e, const Ref<Collider>& own, const Ref<Collider>& other);

  std::vector<b2Contact*> begun_;
  std::vector<Event> events_;
};

}  // namespace sb
