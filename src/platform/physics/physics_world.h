#pragma once
// PhysicsWorld: the Box2D world as a runtime service; layers, ignores, stepping and contact delivery.
//
// Each step: pending work (joints to build, fields written by code, move rotations), the Box2D step, the
// write-back of moved bodies to their objects (parents before children), broken joints removed, then the
// contact and trigger callbacks of the step. Begin (or enter) comes on the step a touch starts, stay on every
// later step while it lasts. Each side of a pair is told, on the components of its collider's object and of
// its body's object (once when they are the same). Callbacks may destroy, deactivate or re-layer objects: each
// delivery checks that both colliders and the receiver are still there.
#include <cstdint>
#include <memory>
#include <set>
#include <utility>

#include "platform/core/math.h"
#include "platform/runtime/service.h"

class b2World;
class b2Body;
class b2Fixture;
class b2ContactFilter;

namespace sb {

class Runtime;
class Collider;
class Body;
class Behavior;
class FixedJoint;
class HingeJoint;
class StepLog;

class PhysicsWorld : public Service {
 public:
  explicit PhysicsWorld(Runtime& rt);
  ~PhysicsWorld() override;

  b2World& native() { return *world_; }
  void setIterations(int velocity, int position);
  Vec2 gravity() const { return {0, -9.81f}; }

  // Global ignore of a layer pair, on top of the project matrix; takes effect at once, existing contacts too.
  void ignoreLayerCollision(int layerA, int layerB, bool ignore = true);
  bool layersIgnored(int layerA, int layerB) const;
  bool layersCollide(int layerA, int layerB) const;  // matrix and ignores together
  void ignoreCollision(Collider& a, Collider& b, bool ignore = true);
  bool collisionIgnored(const Collider& a, const Collider& b) const;
  // An object's layer changed: refilter its shapes.
  void layerChanged(Collider& c);

  void physicsStep(float dt) override;
  void sceneChanged() override;

  std::int64_t stepCount() const { return steps_; }
  int velocityIterations() const;
  int positionIterations() const;
  float lastStepSeconds() const;  // the length of the last step (reaction forces are per that step)
  // Wall-clock seconds spent inside b2World::Step so far (what the game's frames cost beyond the solver).
  double solverSeconds() const { return solverSeconds_; }

  // Records what the game does to the bodies before each step from now on (null stops); for benchmarks.
  void recordInto(StepLog* log);
  StepLog* stepLog() const { return log_; }
  // The game's own filter (layers and ignored pairs); it reads the colliders from the shapes' user data.
  b2ContactFilter* contactFilter();

  // The physics world of a runtime; null when it has none.
  static PhysicsWorld* of(Runtime& rt);
  // The static body that carries colliders with no body above them, and joints connected to the world.
  b2Body* groundBody();

 private:
  friend class Body;
  friend class Collider;
  friend class FixedJoint;
  friend class HingeJoint;
  void bodyCreated(Body& b);
  void bodyDestroyed(Body& b);
  void poseSet(Body& b);
  void objectPlaced(Body& b);
  void takeOverSoon(Body& b);
  void takeOverSoon(Collider& c);
  void buildSoon(FixedJoint& j);
  void buildSoon(HingeJoint& j);
  void watch(FixedJoint& j, bool on);  // can break or has a stretch limit
  void rotateSoon(Body& b);
  void colliderDestroyed(Collider& c);
  void colliderDropped();
  void refilter(b2Fixture& f);

  class Impl;
  Runtime& rt_;
  std::unique_ptr<b2World> world_;
  std::unique_ptr<Impl> impl_;
  std::int64_t steps_ = 0;
  double solverSeconds_ = 0;
  StepLog* log_ = nullptr;
};

// The physics world of the current runtime.
PhysicsWorld& physics();

}  // namespace sb
