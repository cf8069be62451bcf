#pragma once
// Joints between the body on the joint's object and a connected body (none: the world).
#include "platform/core/math.h"
#include "platform/runtime/fields.h"

class b2Joint;

namespace sb {

class Body;

// Welds two bodies. frequency 0 = rigid. A joint whose reaction force passes breakForce is removed (the
// component is destroyed) at the end of that step.
class FixedJoint : public Behavior {
 public:
  Ref<Body> connectedBody;
  Vec2 anchor{};           // in this body's local space
  Vec2 connectedAnchor{};  // in the connected body's local space
  bool autoConfigureConnectedAnchor = true;
  float frequency = 0.0f;
  float dampingRatio = 0.0f;
  float breakForce = -1.0f;  // < 0: unbreakable
  bool enableCollision = false;
  static void describe(FieldTable<FixedJoint>& t);

  void setFrequency(float hz);
  void setDampingRatio(float r);
  void setBreakForce(float f);
  void setConnectedBody(Body* b);  // rebuilds the joint
  Vec2 reactionForce() const;
  // World points of the two anchors (they drift apart when the weld is stretched).
  Vec2 worldAnchor() const;
  Vec2 worldConnectedAnchor() const;

  void onCreate() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

  b2Joint* native() const { return joint_; }

 private:
  friend class PhysicsWorld;
  void build();
  void drop();
  b2Joint* joint_ = nullptr;
};

class HingeJoint : public Behavior {
 public:
  Ref<Body> connectedBody;
  Vec2 anchor{};
  Vec2 connectedAnchor{};
  bool autoConfigureConnectedAnchor = true;
  bool useLimits = false;
  float lowerAngle = 0.0f;  // degrees
  float upperAngle = 0.0f;
  bool enableCollision = false;
  static void describe(FieldTable<HingeJoint>& t);

  void setLimits(float lowerDeg, float upperDeg);
  void setUseLimits(bool on);
  void setConnectedBody(Body* b);
  float jointAngle() const;  // degrees, this body relative to the connected one from the start pose

  void onCreate() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

  b2Joint* native() const { return joint_; }

 private:
  friend class PhysicsWorld;
  void build();
  void drop();
  b2Joint* joint_ = nullptr;
  bool haveReference_ = false;
  float referenceAngle_ = 0;
};

}  // namespace sb
