#pragma once
// Colliders: box and circle shapes of the nearest body at or above their object. Triggers are sensors.
//
// Size and offset are scaled by the object's world scale and placed in the body's frame. A collider with no
// body above it is static level geometry. A collider whose body is not created yet joins it when it is.
// Box2D makes no contacts between two bodies that are both static or kinematic (triggers included): a trigger
// pair needs at least one dynamic body.
#include "platform/core/math.h"
#include "platform/runtime/fields.h"
#include "platform/runtime/scene_object.h"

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
  void onPoseSet() override;
  void onLayerSet() override;

 protected:
  // The shape as placed in the frame of the body that carries it.
  struct Shape {
    bool circle = false;
    Vec2 center{};
    float angle = 0;  // radians
    Vec2 half{};      // box half extents
    float radius = 0;
  };
  virtual Shape shapeIn(const Affine& toBody) const = 0;

 private:
  friend class PhysicsWorld;
  friend class Body;
  friend class LayerFilter;
  struct Built {
    Shape shape;
    float friction = 0, bounciness = 0, density = 0;
    bool trigger = false;
  };
  Body* findBody() const;
  void attach();
  void attachTo(Body* b);
  bool fitsItsBody(const Shape& s, const Body* b);  // logs once when it does not
  void detach();
  void takeOverFields();  // fields written by code since the fixture was made
  Shape currentShape() const;
  bool sameAsBuilt(const Shape& s) const;

  b2Fixture* fixture_ = nullptr;
  Body* body_ = nullptr;
  Built built_;
  int ignoredPairs_ = 0;  // collider pairs ignored with this one
  bool refusedLogged_ = false;
};

// What scene data may ask of a shape, on top of the general bound on numbers.
inline constexpr NumberRange kColliderSize{0, 1000};
inline constexpr NumberRange kColliderOffset{-1000, 1000};
inline constexpr NumberRange kColliderDensity{0, 1e4};
// How far a dynamic body's shape may lie from the body's origin, in multiples of its own extent.
inline constexpr float kMaxOffsetPerExtent = 1000.0f;

class BoxCollider : public Collider {
 public:
  Vec2 size{1, 1};
  static void describe(FieldTable<BoxCollider>& t);

 protected:
  Shape shapeIn(const Affine& toBody) const override;
};

class CircleCollider : public Collider {
 public:
  float radius = 0.5f;
  static void describe(FieldTable<CircleCollider>& t);

 protected:
  Shape shapeIn(const Affine& toBody) const override;
};

}  // namespace sb
