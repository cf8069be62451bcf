#pragma once
// Body: makes its object a rigid body. Colliders on the object, and on descendants without a body of
// their own, become its shapes. After each step the body owns its object's world pose; setting the
// object's pose by code teleports the body.
//
// A body is created when its component is (disabled components make disabled bodies). Fields set by code after
// addComponent are taken over before the next step; after that, changes go through the setters, which act at
// once.
#include <cstdint>

#include "platform/core/math.h"
#include "platform/runtime/fields.h"

class b2Body;

namespace sb {

class PhysicsWorld;
class SceneObject;

enum class BodyType { Static, Kinematic, Dynamic };
template <>
struct EnumNames<BodyType> {
  static const std::vector<std::string>& names();  // "static", "kinematic", "dynamic"
};

class Body : public Behavior {
 public:
  // Scene data.
  BodyType bodyType = BodyType::Dynamic;
  float mass = 1.0f;           // <= 0: from the shapes' density 1
  float gravityScale = 1.0f;
  float linearDamping = 0.0f;
  float angularDamping = 0.05f;
  bool fixedRotation = false;
  bool continuous = false;     // continuous collision detection
  static void describe(FieldTable<Body>& t);

  Vec2 position() const;
  float rotation() const;  // degrees; a pending moveRotation reads as its target
  void setPosition(Vec2 p);
  void setRotation(float deg);
  Vec2 velocity() const;
  void setVelocity(Vec2 v);
  float angularVelocity() const;  // degrees per second
  void setAngularVelocity(float degPerSecond);
  // Rotation to reach by the next step.
  void moveRotation(float deg);
  float getGravityScale() const;
  void setGravityScale(float s);
  float getMass() const;
  void setMass(float m);  // > 0: the shapes' mass data scaled to m; <= 0: from the colliders' densities
  float inertia() const;  // about the centre of mass
  void setInertia(float i);
  Vec2 worldCenterOfMass() const;
  // Continuous forces: applied over the next step.
  void addForce(Vec2 f);
  void addForceAtPosition(Vec2 f, Vec2 worldPoint);
  void addTorque(float t);
  void setContinuous(bool on);
  void setBodyType(BodyType t);
  bool simulated() const;  // exists in the world and takes part

  b2Body* native() const { return body_; }

  void onCreate() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;
  void onPoseSet() override;

 private:
  friend class PhysicsWorld;
  friend class PoseWriter;
  friend class Collider;
  void realize();
  void unrealize();
  void takeOverFields();  // fields written by code since creation
  void applyMass();
  void applyPendingRotation();
  void teleportToObject();
  void moveObjectToBody();
  void adoptColliders(SceneObject& o, bool own);

  b2Body* body_ = nullptr;
  PhysicsWorld* world_ = nullptr;
  bool hasPendingRotation_ = false;
  float pendingRotation_ = 0;
  float inertiaOverride_ = -1;
  bool dying_ = false;
  int writerSlot_ = -1;
};

}  // namespace sb
