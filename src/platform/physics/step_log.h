#pragma once
// StepLog: what the game did to the Box2D bodies before each physics step (forces, and every change of
// pose, velocity, switch, gravity or mass since the step before), so that a benchmark can replay the same
// physics work on a bare Box2D world. Off unless a PhysicsWorld is given one (PhysicsWorld::recordInto).
#include <cstdint>
#include <unordered_map>
#include <vector>

#include <box2d/box2d.h>

namespace sb {

class StepLog {
 public:
  struct Force {
    enum class Kind : std::uint8_t { AtCenter, AtPoint, Torque } kind;
    const b2Body* body;
    b2Vec2 force, point;
    float torque;
  };
  // A body's state as the step found it; `changed` says which parts differ from the end of the step before.
  struct State {
    enum : std::uint8_t { kPose = 1, kVelocity = 2, kAwake = 4, kEnabled = 8, kGravity = 16, kMass = 32, kType = 64 };
    const b2Body* body = nullptr;
    std::uint8_t changed = 0;
    b2BodyType type = b2_staticBody;
    bool awake = false, enabled = false;
    b2Vec2 position{}, velocity{}, center{};
    float angle = 0, angularVelocity = 0, gravityScale = 1, mass = 0, inertia = 0;
  };
  struct Step {
    float dt = 0;
    std::vector<Force> forces;
    std::vector<State> changes;
    std::vector<const b2Joint*> jointsGone;
  };

  void force(const Force& f) { pending_.forces.push_back(f); }
  void jointGone(const b2Joint& j) { pending_.jointsGone.push_back(&j); }
  // Something a replay cannot repeat (a body, shape or joint made, a filter changed).
  void unreplayable() { ++unreplayable_; }

  // Recording starts from the world as it is now (a copy of it is what a replay starts from).
  void begin(b2World& world);
  // Around every b2World::Step of the recorded world.
  void beforeStep(b2World& world, float dt);
  void afterStep(b2World& world);

  const std::vector<Step>& steps() const { return steps_; }
  int unreplayableChanges() const { return unreplayable_; }

 private:
  static State stateOf(const b2Body& b);
  // The state at the end of the last step of this body, found by its place in the world's list first (the list
  // seldom changes between two steps), else through the index; null for a body made since.
  const State* lastSeenOf(const b2Body& b, std::size_t place);
  std::vector<Step> steps_;
  Step pending_;
  std::vector<State> lastSeen_;  // at the end of the last step, in the world's body order
  std::unordered_map<const b2Body*, std::size_t> lastIndex_;  // built only when the order changed
  bool indexed_ = false;
  int unreplayable_ = 0;
};

}  // namespace sb
