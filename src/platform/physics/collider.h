#pragma once
// Colliders: box and circle shapes of the nearest body at or above their object. Triggers are sensors.
#include "platform/core/math.h"
#include "platform/runtime/fields.h"

class b2Fixture;

namespace sb {

class Body;

class Collider : public Behavior {
 public:
  Vec2 offset{};
  bool isTrigger = false;
  float friction = 0.4f;
  float bounciness = 0.0f;
  float density = 1.0f;

  Body* attachedBody() const;
  void setTrigger(bool on);
  b2Fixture* native() const { return fixture_; }
  // Rebuild the shape after a size or offset change.
  void rebuild();

  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 protected:
  friend class PhysicsWorld;
  friend class Body;
  b2Fixture* fixture_ = nullptr;
  Body* body_ = nullptr;
};

class BoxCollider : public Collider {
 public:
  Vec2 size{1, 1};
  static void describe(FieldTable<BoxCollider>& t);
};

class CircleCollider : public Collider {
 public:
  float radius = 0.5f;
  static void describe(FieldTable<CircleCollider>& t);
};

}  // namespace sb
