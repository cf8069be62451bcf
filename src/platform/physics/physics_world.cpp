/*
 * Owns the Box2D world and runs each fixed step around it. Components queue their work between
 * steps; physicsStep() carries it out, lets Box2D solve, corrects stretched joints, writes poses,
 * breaks overloaded joints and delivers contact events last. Box2D objects and components point at
 * each other, so whichever side goes first must clear the other's pointer: the destructor and the
 * SayGoodbye() callbacks do this for the world's side.
 */
#include "platform/physics/physics_world.h"

#include <chrono>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/physics/b2_convert.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/joints.h"
#include "platform/physics/step_log.h"
#include "platform/physics/world_impl.h"
#include "platform/runtime/json_brief.h"
#include "platform/runtime/log.h"
#include "platform/runtime/runtime.h"

namespace sb {

namespace {
// Layers serve as array indexes and shift counts in the filter, so numbers from outside are
// checked with this first.
bool validLayer(int l) { return l >= 0 && l < Project::kLayerCount; }

template <class T>
void dropDead(std::vector<Ref<T>>& v) {
  std::erase_if(v, [](const Ref<T>& r) { return !r; });
}
}  // namespace

PhysicsWorld::PhysicsWorld(Runtime& rt)
    : rt_(rt), world_(std::make_unique<b2World>(b2Vec2(0, -9.81f))), impl_(std::make_unique<Impl>(rt.project())) {
  world_->SetContactFilter(&impl_->filter);
  world_->SetContactListener(&impl_->events);
  world_->SetDestructionListener(impl_.get());
  // With the default position and angle of zero, the ground's local points equal world points,
  // which is why a joint without a connected body can give its connected anchor in world
  // coordinates.
  b2BodyDef def;
  def.type = b2_staticBody;
  impl_->ground = world_->CreateBody(&def);
}

PhysicsWorld::~PhysicsWorld() {
  // Components may outlive the world (a runtime that drops its services first): leave them nothing to touch.
  for (FixedJoint* f : impl_->watched) f->watchSlot_ = -1;
  // With joint_ null, a later drop() on the component returns at once instead of destroying a
  // joint in a world that is gone. The joint type tells which component class the user data points
  // to.
  for (b2Joint* j = world_->GetJointList(); j; j = j->GetNext()) {
    if (j->GetType() == e_weldJoint) {
      if (auto* f = ownerOf<FixedJoint>(j)) f->joint_ = nullptr;
    } else if (auto* h = ownerOf<HingeJoint>(j)) {
      h->joint_ = nullptr;
    }
  }
  for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext()) {
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext())
      if (auto* c = ownerOf<Collider>(f)) {
        c->fixture_ = nullptr;
        c->body_ = nullptr;
      }
    if (auto* body = ownerOf<Body>(b)) {
      body->body_ = nullptr;
      body->world_ = nullptr;
      body->writerSlot_ = -1;
    }
  }
  // From here no callback can reach the filter, the events or Impl, in whatever order the members
  // are destroyed.
  world_->SetDestructionListener(nullptr);
  world_->SetContactListener(nullptr);
  world_->SetContactFilter(nullptr);
}

PhysicsWorld* PhysicsWorld::of(Runtime& rt) { return rt.service<PhysicsWorld>(); }

// Throws where of() would give null, so callers get a usable reference or an exception, also when
// there is no current runtime.
PhysicsWorld& physics() {
  if (auto* w = Runtime::hasCurrent() ? PhysicsWorld::of(Runtime::current()) : nullptr) return *w;
  throw std::logic_error("the current runtime has no physics world");
}

void PhysicsWorld::setIterations(int velocity, int position) {
  impl_->velocityIterations = velocity > 0 ? velocity : 1;
  impl_->positionIterations = position > 0 ? position : 1;
}
int PhysicsWorld::velocityIterations() const { return impl_->velocityIterations; }
int PhysicsWorld::positionIterations() const { return impl_->positionIterations; }
float PhysicsWorld::lastStepSeconds() const { return impl_->lastStep; }

// ---- layers and ignores ----------------------------------------------------------------------------------

void PhysicsWorld::ignoreLayerCollision(int layerA, int layerB, bool ignore) {
  if (!validLayer(layerA) || !validLayer(layerB)) {
    // Names the first bad argument: for (40, 3) it reports 40, for (3, 40) also 40.
    log::error("ignoreLayerCollision: no layer " + std::to_string(validLayer(layerA) ? layerB : layerA) +
               " (layers are 0 to 31)");
    return;
  }
  if (impl_->filter.layersIgnored(layerA, layerB) == ignore) return;
  impl_->filter.setLayersIgnored(layerA, layerB, ignore);
  // Box2D does not ask the filter again about existing contacts unless they are flagged, so each
  // fixture on either layer is refiltered. Fixtures without a collider count as layer -1 and match
  // neither.
  for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext())
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
      const Collider* c = ownerOf<Collider>(f);
      const int layer = c ? c->object().layer() : -1;
      if (layer == layerA || layer == layerB) refilter(*f);
    }
}

bool PhysicsWorld::layersIgnored(int layerA, int layerB) const {
  return validLayer(layerA) && validLayer(layerB) && impl_->filter.layersIgnored(layerA, layerB);
}

bool PhysicsWorld::layersCollide(int layerA, int layerB) const {
  return validLayer(layerA) && validLayer(layerB) && impl_->filter.layersCollide(layerA, layerB);
}

void PhysicsWorld::ignoreCollision(Collider& a, Collider& b, bool ignore) {
  if (!impl_->filter.setPairIgnored(a, b, ignore)) return;
  // Refiltering one fixture would already flag a shared contact; doing both also wakes both
  // bodies.
  if (a.fixture_) refilter(*a.fixture_);
  if (b.fixture_) refilter(*b.fixture_);
}

bool PhysicsWorld::collisionIgnored(const Collider& a, const Collider& b) const {
  return impl_->filter.pairIgnored(a, b);
}

void PhysicsWorld::layerChanged(Collider& c) {
  if (c.fixture_) refilter(*c.fixture_);
}

void PhysicsWorld::recordInto(StepLog* log) {
  log_ = log;
  if (log_) log_->begin(*world_);
}

b2ContactFilter* PhysicsWorld::contactFilter() { return &impl_->filter; }

void PhysicsWorld::refilter(b2Fixture& f) {
  if (log_) log_->unreplayable();
  // Flags the fixture's contacts for the filter and lets the broad phase pair it again; a body asleep on a
  // contact that is now ignored must wake to fall.
  f.Refilter();
  f.GetBody()->SetAwake(true);
}

// ---- stepping --------------------------------------------------------------------------------------------

void PhysicsWorld::physicsStep(float dt) {
  // A step of no length is skipped whole, leaving queued work for the next one. breakJoints()
  // divides by dt and relies on this.
  if (dt <= 0) return;
  impl_->beforeStep();
  impl_->poses.noteAwake();
  if (log_) log_->beforeStep(*world_, dt);
  const auto started = std::chrono::steady_clock::now();
  world_->Step(dt, impl_->velocityIterations, impl_->positionIterations);
  solverSeconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  if (log_) log_->afterStep(*world_);
  impl_->holdStretches();  // after the log: a replay repeats these moves as teleports
  ++steps_;
  // Set before anything below runs component code, so a handler that asks a joint for its reaction
  // force gets this step's length.
  impl_->lastStep = dt;
  // Must come before anything that can destroy fixtures, because the events noted during the step
  // are raw b2Contact pointers and those die with their fixtures.
  impl_->events.collect(*world_);
  impl_->poses.write();
  impl_->breakJoints(dt, rt_);
  // Last, so that handlers meet a finished step and may change the world freely.
  impl_->events.dispatch();
}

// Bodies go first, then colliders, then the joints that need the bodies. A collider queued while
// the bodies are walked is still handled in this step; one queued during the collider walk waits
// for the next. The walked lists are cleared, not freed, so the swap reuses their memory.
void PhysicsWorld::Impl::beforeStep() {
  // Taking fields over can rebuild a collider, which queues it again: walk a copy of each list.
  std::swap(freshBodies, takingBodies);
  for (auto& r : takingBodies)
    if (Body* b = r.get()) b->takeOverFields();
  takingBodies.clear();
  std::swap(freshColliders, takingColliders);
  for (auto& r : takingColliders)
    if (Collider* c = r.get()) c->takeOverFields();
  takingColliders.clear();
  buildWaitingJoints();
  for (auto& r : rotations)
    if (Body* b = r.get()) b->applyPendingRotation();
  rotations.clear();
}

void PhysicsWorld::Impl::buildWaitingJoints() {
  // A joint left waiting for a body is not retried on every step, only after something new was
  // queued or the pose generation has moved on.
  if (!jointsQueued && jointsTriedAt == poses.generation()) return;
  jointsQueued = false;
  jointsTriedAt = poses.generation();
  // Dead references have to go first, since the conditions below dereference every entry.
  dropDead(waitingFixed);
  dropDead(waitingHinges);
  // An entry leaves when its joint is built, can never be built or is disabled; onEnable() queues
  // a disabled one again. It stays only while a body is missing.
  std::erase_if(waitingFixed, [](const Ref<FixedJoint>& j) { return !j->isActiveAndEnabled() || j->build(); });
  std::erase_if(waitingHinges, [](const Ref<HingeJoint>& j) { return !j->isActiveAndEnabled() || j->build(); });
}

void PhysicsWorld::Impl::holdStretches() {
  // Two passes settle a chain (a shin on a thigh on a belly) whose links were all stretched.
  for (int pass = 0; pass < 2; ++pass)
    for (FixedJoint* f : watched) f->holdStretch();
}

void PhysicsWorld::Impl::breakJoints(float dt, Runtime& rt) {
  // Turns the solver's impulse into a force: with dt 0.02 the factor is 50, so an impulse of 0.4
  // is a force of 20 and breaks a joint whose breakForce is 15, while a force equal to breakForce
  // holds.
  const float perStep = 1.0f / dt;
  for (FixedJoint* f : watched)
    if (f->joint_ && f->breakForce >= 0 && f->joint_->GetReactionForce(perStep).Length() > f->breakForce)
      broken.emplace_back(f);
  // Destroying a joint takes it off the watched list, which reorders that list, so this cannot
  // happen in the loop above. The references also skip a joint that an earlier destruction took
  // along.
  for (auto& r : broken)
    if (FixedJoint* f = r.get()) rt.destroyNow(*f);
  broken.clear();
}

// Box2D calls this for joints that vanish with one of their bodies, not for DestroyJoint(). The
// component goes back to the waiting list and is rebuilt if its body is created again; if the
// connected body was destroyed, build() gives up on it.
void PhysicsWorld::Impl::SayGoodbye(b2Joint* joint) {
  if (joint->GetType() == e_weldJoint) {
    if (auto* f = ownerOf<FixedJoint>(joint)) {
      f->joint_ = nullptr;
      setWatched(*f, false);
      waitingFixed.emplace_back(f);
    }
  } else if (auto* h = ownerOf<HingeJoint>(joint)) {
    h->joint_ = nullptr;
    waitingHinges.emplace_back(h);
  }
  jointsQueued = true;
}

void PhysicsWorld::Impl::SayGoodbye(b2Fixture* fixture) {
  // The fixture went with its body, so the collider must not keep or destroy it.
  if (auto* c = ownerOf<Collider>(fixture)) c->fixture_ = nullptr;
}

// ---- scene settings --------------------------------------------------------------------------------------

namespace {
// A missing key gives the fallback silently; 0, -3, 2.5 or a string gives it with an error in the
// log.
int iterationSetting(const nlohmann::json& physics, const char* key, int fallback, const std::string& scene) {
  if (!physics.contains(key)) return fallback;
  const auto& v = physics[key];
  if (v.is_number_integer() && v.get<int>() > 0) return v.get<int>();
  log::error("scenes/" + scene + ".json: settings.physics." + key + " must be a positive integer, not " + briefJson(v) +
             "; using " + std::to_string(fallback));
  return fallback;
}
}  // namespace

void PhysicsWorld::sceneChanged() {
  // Starting from the defaults keeps a scene without these settings from inheriting the previous
  // scene's numbers.
  int velocity = 8, position = 3;
  const nlohmann::json& settings = rt_.activeSceneSettings();
  if (settings.is_object() && settings.contains("physics")) {
    const auto& p = settings["physics"];
    if (p.is_object()) {
      velocity = iterationSetting(p, "velocityIterations", velocity, rt_.activeSceneName());
      position = iterationSetting(p, "positionIterations", position, rt_.activeSceneName());
    } else {
      log::error("scenes/" + rt_.activeSceneName() + ".json: settings.physics must be an object");
    }
  }
  setIterations(velocity, position);
}

// ---- for the components ----------------------------------------------------------------------------------

b2Body* PhysicsWorld::groundBody() { return impl_->ground; }
void PhysicsWorld::bodyCreated(Body& b) { impl_->poses.add(b); }
void PhysicsWorld::bodyDestroyed(Body& b) { impl_->poses.remove(b); }
void PhysicsWorld::poseSet(Body& b) { impl_->poses.poseSet(b); }
void PhysicsWorld::objectPlaced(Body& b) { impl_->poses.forget(b); }
// This and the next two only queue a reference; the work is done at the start of the next step,
// and an object destroyed before then is skipped.
void PhysicsWorld::takeOverSoon(Body& b) { impl_->freshBodies.emplace_back(&b); }
void PhysicsWorld::takeOverSoon(Collider& c) { impl_->freshColliders.emplace_back(&c); }
void PhysicsWorld::rotateSoon(Body& b) { impl_->rotations.emplace_back(&b); }

// The same joint may be queued twice, for instance when disabled and enabled between steps.
// build() returns true at once for a joint that already exists, so the extra entry just drops out.
void PhysicsWorld::buildSoon(FixedJoint& j) {
  impl_->waitingFixed.emplace_back(&j);
  impl_->jointsQueued = true;
}
void PhysicsWorld::buildSoon(HingeJoint& j) {
  impl_->waitingHinges.emplace_back(&j);
  impl_->jointsQueued = true;
}

void PhysicsWorld::watch(FixedJoint& j, bool on) { impl_->setWatched(j, on); }

// Repeated calls with the same value change nothing. Removal fills the gap with the last entry:
// with four joints, taking out slot 1 moves the joint from slot 3 there and sets its watchSlot_ to
// 1. The order of the list is therefore not stable.
void PhysicsWorld::Impl::setWatched(FixedJoint& j, bool on) {
  auto& list = watched;
  if (on && j.watchSlot_ < 0) {
    j.watchSlot_ = static_cast<int>(list.size());
    list.push_back(&j);
  } else if (!on && j.watchSlot_ >= 0) {
    list[static_cast<std::size_t>(j.watchSlot_)] = list.back();
    list[static_cast<std::size_t>(j.watchSlot_)]->watchSlot_ = j.watchSlot_;
    list.pop_back();
    // Has to follow the lines above: when j is itself the last entry, they write its old slot back
    // into it.
    j.watchSlot_ = -1;
  }
}

void PhysicsWorld::colliderDestroyed(Collider& c) { impl_->filter.forget(c); }
void PhysicsWorld::colliderDropped() { impl_->events.colliderDropped(); }

}  // namespace sb
