#include "platform/physics/step_log.h"

namespace sb {

StepLog::State StepLog::stateOf(const b2Body& b) {
  State s;
  s.body = &b;
  s.type = b.GetType();
  s.awake = b.IsAwake();
  s.enabled = b.IsEnabled();
  s.position = b.GetPosition();
  s.angle = b.GetAngle();
  s.velocity = b.GetLinearVelocity();
  s.angularVelocity = b.GetAngularVelocity();
  s.gravityScale = b.GetGravityScale();
  b2MassData md;
  b.GetMassData(&md);
  s.mass = md.mass;
  s.center = md.center;
  s.inertia = md.I;
  return s;
}

void StepLog::beforeStep(b2World& world, float dt) {
  pending_.dt = dt;
  for (const b2Body* b = world.GetBodyList(); b; b = b->GetNext()) {
    State now = stateOf(*b);
    const auto it = lastSeen_.find(b);
    if (it == lastSeen_.end()) {
      ++unreplayable_;  // made since recording began
      continue;
    }
    const State& was = it->second;
    if (now.position != was.position || now.angle != was.angle) now.changed |= State::kPose;
    if (now.velocity != was.velocity || now.angularVelocity != was.angularVelocity) now.changed |= State::kVelocity;
    if (now.awake != was.awake) now.changed |= State::kAwake;
    if (now.enabled != was.enabled) now.changed |= State::kEnabled;
    if (now.gravityScale != was.gravityScale) now.changed |= State::kGravity;
    if (now.mass != was.mass || now.inertia != was.inertia || now.center != was.center) now.changed |= State::kMass;
    if (now.type != was.type) now.changed |= State::kType;
    if (now.changed) pending_.changes.push_back(now);
  }
}

void StepLog::begin(b2World& world) {
  steps_.clear();
  pending_ = Step{};
  unreplayable_ = 0;
  afterStep(world);
  steps_.clear();
}

void StepLog::afterStep(b2World& world) {
  steps_.push_back(std::move(pending_));
  pending_ = Step{};
  lastSeen_.clear();
  for (const b2Body* b = world.GetBodyList(); b; b = b->GetNext()) lastSeen_.emplace(b, stateOf(*b));
}

}  // namespace sb
