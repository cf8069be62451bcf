/*
 * Records what is done to Box2D bodies between steps by comparing two snapshots. afterStep()
 * stores the state of the bodies, and beforeStep() adds the differences to the forces and lost
 * joints gathered in pending_. begin() comes first, then beforeStep(), the Box2D step and
 * afterStep() in turn, so the solver's own motion is not logged as a change.
 */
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

const StepLog::State* StepLog::lastSeenOf(const b2Body& b, std::size_t place) {
  if (place < lastSeen_.size() && lastSeen_[place].body == &b) return &lastSeen_[place];
  // Box2D puts a new body at the head of its list, which shifts the others by one place. The index
  // is then built once and serves until the next afterStep().
  if (!indexed_) {
    lastIndex_.clear();
    for (std::size_t i = 0; i < lastSeen_.size(); ++i) lastIndex_.emplace(lastSeen_[i].body, i);
    indexed_ = true;
  }
  const auto it = lastIndex_.find(&b);
  return it == lastIndex_.end() ? nullptr : &lastSeen_[it->second];
}

void StepLog::beforeStep(b2World& world, float dt) {
  pending_.dt = dt;
  std::size_t place = 0;
  for (const b2Body* b = world.GetBodyList(); b; b = b->GetNext(), ++place) {
    State now = stateOf(*b);
    const State* seen = lastSeenOf(*b, place);
    if (!seen) {
      ++unreplayable_;  // made since recording began
      continue;
    }
    const State& was = *seen;
    if (now.position != was.position || now.angle != was.angle) now.changed |= State::kPose;
    if (now.velocity != was.velocity || now.angularVelocity != was.angularVelocity) now.changed |= State::kVelocity;
    if (now.awake != was.awake) now.changed |= State::kAwake;
    if (now.enabled != was.enabled) now.changed |= State::kEnabled;
    if (now.gravityScale != was.gravityScale) now.changed |= State::kGravity;
    if (now.mass != was.mass || now.inertia != was.inertia || now.center != was.center) now.changed |= State::kMass;
    if (now.type != was.type) now.changed |= State::kType;
    // The whole state is kept along with its flags: a body both moved and given a speed has
    // changed = 1 | 2 = 3.
    if (now.changed) pending_.changes.push_back(now);
  }
}

void StepLog::begin(b2World& world) {
  steps_.clear();
  pending_ = Step{};
  unreplayable_ = 0;
  afterStep(world);
  // afterStep() was called for its snapshot but also pushed an empty step, which is dropped here.
  steps_.clear();
}

void StepLog::afterStep(b2World& world) {
  steps_.push_back(std::move(pending_));
  pending_ = Step{};
  lastSeen_.clear();
  indexed_ = false;
  for (const b2Body* b = world.GetBodyList(); b; b = b->GetNext()) lastSeen_.push_back(stateOf(*b));
}

}  // namespace sb
