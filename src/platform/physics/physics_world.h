#pragma once
// PhysicsWorld: the Box2D world as a runtime service; layers, ignores, stepping and contact delivery.
#include <memory>
#include <set>
#include <utility>

#include "platform/core/math.h"
#include "platform/runtime/service.h"

class b2World;

namespace sb {

class Runtime;
class Collider;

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

 private:
  class Impl;
  Runtime& rt_;
  std::unique_ptr<b2World> world_;
  std::unique_ptr<Impl> impl_;
  std::int64_t steps_ = 0;
};

// The physics world of the current runtime.
PhysicsWorld& physics();

}  // namespace sb
