#pragma once
// The parts of PhysicsWorld behind its header.
#include <cstdint>
#include <vector>

#include <box2d/box2d.h>

#include "platform/physics/contact_events.h"
#include "platform/physics/layer_filter.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/pose_writer.h"
#include "platform/runtime/ref.h"

namespace sb {

class PhysicsWorld::Impl final : public b2DestructionListener {
 public:
  explicit Impl(const Project& project) : filter(project) {}

  // Box2D drops the joints of a body it destroys; they wait for their bodies again.
  void SayGoodbye(b2Joint* joint) override;
  void SayGoodbye(b2Fixture* fixture) override;

  void beforeStep();
  void holdStretches();
  void breakJoints(float dt, Runtime& rt);
  void setWatched(FixedJoint& j, bool on);

  b2Body* ground = nullptr;
  LayerFilter filter;
  ContactEvents events;
  PoseWriter poses;

  std::vector<Ref<Body>> freshBodies, takingBodies;
  std::vector<Ref<Collider>> freshColliders, takingColliders;
  std::vector<Ref<FixedJoint>> waitingFixed;
  std::vector<Ref<HingeJoint>> waitingHinges;
  bool jointsQueued = false;                       // a joint was queued since the last try
  std::uint64_t jointsTriedAt = ~std::uint64_t{0};  // body generation at the last try
  std::vector<Ref<Body>> rotations;
  std::vector<FixedJoint*> watched;  // built fixed joints that can break or have a stretch limit
  std::vector<Ref<FixedJoint>> broken;

  int velocityIterations = 8;
  int positionIterations = 3;
  float lastStep = 0.02f;

 private:
  void buildWaitingJoints();
};

}  // namespace sb
