#pragma once
// Joints between the body on the joint's object and a connected body (none: the world).
//
// A joint is built before the next step after it is enabled (so fields set by code after addComponent count,
// and bodies created later in the same frame can be joined). The connected anchor, when configured
// automatically, and the rest angle come from the poses at the first build; disabling drops the joint and
// enabling builds it again with the same anchors, so it pulls its bodies back together. Fields are read when the
// joint is built; on a built joint use the setters. A joint whose connected
// body has been destroyed is not rebuilt (it does not fall back to the world). Anchors are in the bodies' local
// frames; with no connected body the connected anchor is a world point.
#include "platform/core/math.h"
#include "platform/runtime/fields.h"

class b2Joint;

namespace sb {

class Body;

// Anchors in scene data: a joint far from its bodies cannot hold them in float precision.
inline constexpr NumberRange kJointAnchor{-1000, 1000};

// Welds two bodies. frequency 0 = rigid. A joint whose reaction force passes breakForce is removed (the
// component is destroyed) at the end of that step. With maxStretch > 0 the anchors never end a step further
// apart than that: the solver can leave a weld stretched after a violent step (a light part struck hard, a
// kinematic body pressing), and the joint's own body is then moved back (its velocities kept). A joint built
// with its anchors further apart (enabled again while its bodies lie scattered) pulls them together as any
// joint does; the limit holds from the first step that ends within it.
class FixedJoint : public Behavior {
 public:
  Ref<Body> connectedBody;
  Vec2 anchor{};           // in this body's local space
  Vec2 connectedAnchor{};  // in the connected body's local space
  bool autoConfigureConnectedAnchor = true;
  float frequency = 0.0f;
  float dampingRatio = 0.0f;
  float breakForce = -1.0f;  // < 0: unbreakable
  float maxStretch = 0.0f;   // <= 0: no limit
  bool enableCollision = false;
  static void describe(FieldTable<FixedJoint>& t);

  void setFrequency(float hz);
  void setDampingRatio(float r);
  void setBreakForce(float f);
  void setMaxStretch(float d);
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
  bool build();  // false: a body is missing for now, try again later
  void drop();
  void applySoftness();
  void watch();
  void holdStretch();  // after a step
  b2Joint* joint_ = nullptr;
  int watchSlot_ = -1;  // in the world's list of joints that can break or have a stretch limit
  bool withinStretch_ = false;
  bool configured_ = false;
  float referenceAngle_ = 0;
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
  Vec2 worldAnchor() const;

  void onCreate() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

  b2Joint* native() const { return joint_; }

 private:
  friend class PhysicsWorld;
  bool build();  // false: a body is missing for now, try again later
  void drop();
  b2Joint* joint_ = nullptr;
  bool haveReference_ = false;
  float referenceAngle_ = 0;
};

}  // namespace sb
