// Headless frame cost of an arena fight with the player and N enemies, against the same physics work on Box2D
// alone. Prints one table, then one summary line per enemy count; run it from the build folder: ./bench_arena
//
// - fair floor: a copy of the world taken when measuring starts, stepped by Box2D alone while it replays, step
//   by step, every force, move and teleport the game applied to its bodies in the measured run (and the joints
//   it dropped), with the game's own contact filter;
// - calm floor (the old figure): the same copy stepped with nothing applied, so its fighters soon lie still.
// ratio_fair = game / fair floor; game_ms_per_fighter_s = (game - fair floor) per simulated second and fighter;
// p99_over_median is of the game's frame times.
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <memory>
#include <numeric>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/bot.h"
#include "app/services.h"
#include "fighter/HealthScript.h"
#include "platform/input/axes.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/step_log.h"
#include "platform/runtime/runtime.h"

namespace {

constexpr double kWarmupSeconds = 5.0;  // past the opening glide, during which time stands still
constexpr double kMeasureSeconds = 20.0;
// Each figure is the least of a few runs: on a shared machine the other programs only ever add time.
constexpr int kDefaultRuns = 3;
const char* const kEnemies[] = {"fighters/EnemyBrute", "fighters/EnemyRunt", "fighters/EnemyBrawler"};

// TestArena with its own enemies replaced by n enemies spread over both halves; nobody can die.
std::unique_ptr<sb::Runtime> arena(int n) {
  auto rt = sb::app::makeHeadlessRuntime(SB_ASSETS_DIR);
  rt->random().seed(7);
  rt->loadSceneNow("TestArena");
  for (sb::SceneObject* e : rt->findAllWithTag("Enemy")) rt->destroyNow(*e);
  for (int i = 0; i < n; ++i) {
    auto& e = rt->instantiate(kEnemies[i % 3]);
    const float x = -16.0f + 32.0f * static_cast<float>((i * 7) % 17) / 16.0f;
    const float y = (i % 2 == 0) ? -6.0f : 6.0f;
    e.setPosition({x, y, 0});
    if (y > 0) e.setRotation(180);
  }
  for (HealthScript* h : rt->findObjectsOfType<HealthScript>()) h->health = 1000000;
  return rt;
}

// A copy of every body, shape and joint of a Box2D world, made in the same order so that the copy's lists run
// as the original's do (Box2D puts the newest first). Shapes keep the original's user data, so the game's own
// contact filter can be asked about the copy's pairs.
struct WorldCopy {
  std::unique_ptr<b2World> world;
  std::unordered_map<const b2Body*, b2Body*> bodies;
  std::unordered_map<const b2Joint*, b2Joint*> joints;
};

template <class T>
std::vector<T*> oldestFirst(T* newest) {
  std::vector<T*> v;
  for (T* x = newest; x; x = x->GetNext()) v.push_back(x);
  std::reverse(v.begin(), v.end());
  return v;
}

b2Joint* copyJoint(b2World& dst, b2Joint& j, b2Body* a, b2Body* b) {
  if (j.GetType() == e_weldJoint) {
    auto& w = static_cast<b2WeldJoint&>(j);
    b2WeldJointDef d;
    d.bodyA = a;
    d.bodyB = b;
    d.localAnchorA = w.GetLocalAnchorA();
    d.localAnchorB = w.GetLocalAnchorB();
    d.referenceAngle = w.GetReferenceAngle();
    d.stiffness = w.GetStiffness();
    d.damping = w.GetDamping();
    d.collideConnected = w.GetCollideConnected();
    return dst.CreateJoint(&d);
  }
  if (j.GetType() == e_revoluteJoint) {
    auto& r = static_cast<b2RevoluteJoint&>(j);
    b2RevoluteJointDef d;
    d.bodyA = a;
    d.bodyB = b;
    d.localAnchorA = r.GetLocalAnchorA();
    d.localAnchorB = r.GetLocalAnchorB();
    d.referenceAngle = r.GetReferenceAngle();
    d.enableLimit = r.IsLimitEnabled();
    d.lowerAngle = r.GetLowerLimit();
    d.upperAngle = r.GetUpperLimit();
    d.collideConnected = r.GetCollideConnected();
    return dst.CreateJoint(&d);
  }
  return nullptr;
}

WorldCopy copyWorld(b2World& src, b2ContactFilter* filter) {
  WorldCopy out;
  out.world = std::make_unique<b2World>(src.GetGravity());
  out.world->SetAllowSleeping(src.GetAllowSleeping());
  if (filter) out.world->SetContactFilter(filter);
  for (b2Body* b : oldestFirst(src.GetBodyList())) {
    b2BodyDef def;
    def.type = b->GetType();
    def.position = b->GetPosition();
    def.angle = b->GetAngle();
    def.linearVelocity = b->GetLinearVelocity();
    def.angularVelocity = b->GetAngularVelocity();
    def.gravityScale = b->GetGravityScale();
    def.bullet = b->IsBullet();
    def.enabled = b->IsEnabled();
    def.awake = b->IsAwake();
    def.allowSleep = b->IsSleepingAllowed();
    def.fixedRotation = b->IsFixedRotation();
    def.linearDamping = b->GetLinearDamping();
    def.angularDamping = b->GetAngularDamping();
    b2Body* c = out.world->CreateBody(&def);
    for (b2Fixture* f : oldestFirst(b->GetFixtureList())) {
      b2FixtureDef fd;
      fd.shape = f->GetShape();
      fd.density = f->GetDensity();
      fd.friction = f->GetFriction();
      fd.restitution = f->GetRestitution();
      fd.isSensor = f->IsSensor();
      fd.filter = f->GetFilterData();
      if (filter) fd.userData = f->GetUserData();
      c->CreateFixture(&fd);
    }
    b2MassData md;
    b->GetMassData(&md);
    c->SetMassData(&md);
    out.bodies.emplace(b, c);
  }
  for (b2Joint* j : oldestFirst(src.GetJointList())) {
    const auto a = out.bodies.find(j->GetBodyA()), b = out.bodies.find(j->GetBodyB());
    if (a == out.bodies.end() || b == out.bodies.end()) continue;
    if (b2Joint* c = copyJoint(*out.world, *j, a->second, b->second)) out.joints.emplace(j, c);
  }
  return out;
}

// One recorded step on the copy: what the game did to its bodies, then the same Box2D step.
void replayStep(WorldCopy& copy, const sb::StepLog::Step& step, int velocityIterations, int positionIterations) {
  using State = sb::StepLog::State;
  for (const State& s : step.changes) {
    const auto it = copy.bodies.find(s.body);
    if (it == copy.bodies.end()) continue;
    b2Body& b = *it->second;
    if (s.changed & State::kType) b.SetType(s.type);
    if (s.changed & State::kEnabled) b.SetEnabled(s.enabled);
    if (s.changed & State::kPose) b.SetTransform(s.position, s.angle);
    if (s.changed & State::kVelocity) {
      b.SetLinearVelocity(s.velocity);
      b.SetAngularVelocity(s.angularVelocity);
    }
    if (s.changed & State::kGravity) b.SetGravityScale(s.gravityScale);
    if (s.changed & State::kMass) {
      b2MassData md{s.mass, s.center, s.inertia};
      b.SetMassData(&md);
    }
    if (s.changed & State::kAwake) b.SetAwake(s.awake);
  }
  for (const auto& f : step.forces) {
    const auto it = copy.bodies.find(f.body);
    if (it == copy.bodies.end()) continue;
    switch (f.kind) {
      case sb::StepLog::Force::Kind::AtCenter: it->second->ApplyForceToCenter(f.force, true); break;
      case sb::StepLog::Force::Kind::AtPoint: it->second->ApplyForce(f.force, f.point, true); break;
      case sb::StepLog::Force::Kind::Torque: it->second->ApplyTorque(f.torque, true); break;
    }
  }
  for (const b2Joint* j : step.jointsGone) {
    const auto it = copy.joints.find(j);
    if (it == copy.joints.end()) continue;
    copy.world->DestroyJoint(it->second);
    copy.joints.erase(it);
  }
  copy.world->Step(step.dt, velocityIterations, positionIterations);
}

double nowMs() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, static_cast<std::size_t>(p * static_cast<double>(v.size())))];
}

struct Row {
  int enemies = 0;
  int bodies = 0;
  double gameMsPerSecond = 0;  // wall ms per simulated second, the whole game headless (bot included)
  double fairMsPerSecond = 0;  // the copy replaying the game's forces, moves and teleports
  double calmMsPerSecond = 0;  // the copy left alone (the old floor)
  double p50 = 0, p99 = 0, maxFrame = 0;
  double solverShare = 0;      // of the game's frame time, the share inside b2World::Step
  double contactsGame = 0, contactsFair = 0, contactsCalm = 0;  // Box2D contacts per step, mean
  int unreplayable = 0;
  // Slow frames (over twice the median): how many, and how many of them stepped twice or made objects.
  int slow = 0, slowTwoSteps = 0, slowMadeObjects = 0;
};

Row measure(int n) {
  Row row;
  row.enemies = n;
  auto rt = arena(n);
  sb::app::Bot bot(*rt, 7, 1);
  for (int i = 0; i < static_cast<int>(kWarmupSeconds * 60); ++i) {
    bot.drive();
    rt->frame();
  }
  sb::PhysicsWorld& physics = sb::physics();
  const int vi = physics.velocityIterations(), pi = physics.positionIterations();
  WorldCopy fair = copyWorld(physics.native(), physics.contactFilter());
  WorldCopy calm = copyWorld(physics.native(), nullptr);
  sb::StepLog log;
  physics.recordInto(&log);

  const int frames = static_cast<int>(kMeasureSeconds * 60);
  std::vector<double> frameMs;
  frameMs.reserve(frames);
  std::vector<std::int64_t> stepsOf(frames), madeOf(frames);
  double contacts = 0;
  const double solver0 = physics.solverSeconds();
  const double t0 = nowMs();
  for (int i = 0; i < frames; ++i) {
    bot.drive();
    const std::int64_t steps = rt->physicsSteps();
    const int made = rt->objectsMade();
    const double f0 = nowMs();
    rt->frame();
    frameMs.push_back(nowMs() - f0);
    stepsOf[i] = rt->physicsSteps() - steps;
    madeOf[i] = rt->objectsMade() - made;
    contacts += physics.native().GetContactCount() * static_cast<double>(stepsOf[i]);
  }
  const double game = nowMs() - t0;
  const double solverMs = (physics.solverSeconds() - solver0) * 1000.0;
  physics.recordInto(nullptr);

  double fairContacts = 0, calmContacts = 0;
  const double t1 = nowMs();
  for (const auto& step : log.steps()) {
    replayStep(fair, step, vi, pi);
    fairContacts += fair.world->GetContactCount();
  }
  const double fairMs = nowMs() - t1;
  const double t2 = nowMs();
  for (std::size_t i = 0; i < log.steps().size(); ++i) {
    calm.world->Step(0.02f, vi, pi);
    calmContacts += calm.world->GetContactCount();
  }
  const double calmMs = nowMs() - t2;

  const double stepCount = std::max<double>(1, static_cast<double>(log.steps().size()));
  row.bodies = fair.world->GetBodyCount();
  row.gameMsPerSecond = game / kMeasureSeconds;
  row.fairMsPerSecond = fairMs / kMeasureSeconds;
  row.calmMsPerSecond = calmMs / kMeasureSeconds;
  row.p50 = percentile(frameMs, 0.50);
  row.p99 = percentile(frameMs, 0.99);
  row.maxFrame = *std::max_element(frameMs.begin(), frameMs.end());
  row.solverShare = solverMs / std::accumulate(frameMs.begin(), frameMs.end(), 0.0);
  row.contactsGame = contacts / stepCount;
  row.contactsFair = fairContacts / stepCount;
  row.contactsCalm = calmContacts / stepCount;
  row.unreplayable = log.unreplayableChanges();
  for (int i = 0; i < frames; ++i)
    if (frameMs[i] > 2 * row.p50) {
      ++row.slow;
      if (stepsOf[i] > 1) ++row.slowTwoSteps;
      if (madeOf[i] > 0) ++row.slowMadeObjects;
    }
  sb::input::clearAxes();
  return row;
}

}  // namespace

Row leastOf(int n, int runs) {
  Row best = measure(n);
  for (int i = 1; i < runs; ++i) {
    const Row r = measure(n);
    best.gameMsPerSecond = std::min(best.gameMsPerSecond, r.gameMsPerSecond);
    best.fairMsPerSecond = std::min(best.fairMsPerSecond, r.fairMsPerSecond);
    best.calmMsPerSecond = std::min(best.calmMsPerSecond, r.calmMsPerSecond);
    best.p50 = std::min(best.p50, r.p50);
    best.p99 = std::min(best.p99, r.p99);
    best.maxFrame = std::min(best.maxFrame, r.maxFrame);
    best.solverShare = std::min(best.solverShare, r.solverShare);
    if (r.slow < best.slow) {
      best.slow = r.slow;
      best.slowTwoSteps = r.slowTwoSteps;
      best.slowMadeObjects = r.slowMadeObjects;
    }
  }
  return best;
}

// Arguments: enemy counts to measure (default 1 3 7 15 31) and --runs N (default 3); a single short run is
// what an instruction-counting profiler wants.
int main(int argc, char** argv) {
  int runs = kDefaultRuns;
  std::vector<int> counts;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--runs" && i + 1 < argc) {
      runs = std::max(1, std::atoi(argv[++i]));
    } else if (const int n = std::atoi(arg.c_str()); n > 0) {
      counts.push_back(n);
    } else {
      std::fprintf(stderr, "usage: bench_arena [--runs N] [ENEMIES...]\n");
      return 2;
    }
  }
  if (counts.empty()) counts = {1, 3, 7, 15, 31};
  std::printf("arena fight, player + N enemies, %.0f s simulated (60 frames, 50 physics steps a second), the least of"
              " %d runs\n",
              kMeasureSeconds, runs);
  std::printf("%7s %6s %9s %9s %9s %6s %6s %11s %7s %7s %7s %6s %9s %6s %6s\n", "enemies", "bodies", "game ms/s",
              "fair ms/s", "calm ms/s", "fair", "calm", "own ms/s/f", "p50 ms", "p99 ms", "max ms", "solver",
              "contacts", "left", "slow");
  std::vector<Row> rows;
  for (int n : counts) {
    const Row r = leastOf(n, runs);
    rows.push_back(r);
    const int fighters = n + 1;
    std::printf("%7d %6d %9.2f %9.2f %9.2f %6.2f %6.2f %11.3f %7.3f %7.3f %7.3f %5.0f%% %4.0f/%-4.0f %6d %3d:%d/%d\n",
                r.enemies, r.bodies, r.gameMsPerSecond, r.fairMsPerSecond, r.calmMsPerSecond,
                r.gameMsPerSecond / r.fairMsPerSecond, r.gameMsPerSecond / r.calmMsPerSecond,
                (r.gameMsPerSecond - r.fairMsPerSecond) / fighters, r.p50, r.p99, r.maxFrame, 100 * r.solverShare,
                r.contactsGame, r.contactsFair, r.unreplayable, r.slow, r.slowTwoSteps, r.slowMadeObjects);
  }
  std::printf("(own ms/s/f: the game's own cost per simulated second and fighter, over the fair floor; solver: share of\n"
              " frame time inside b2World::Step; contacts: Box2D contacts per step, game/fair copy; left:\n"
              " changes a replay cannot repeat; slow: frames over twice the median : with two steps / making objects)\n");
  for (const Row& r : rows)
    std::printf("enemies: %d ratio_fair: %.2f ratio_calm: %.2f game_ms_per_fighter_s: %.2f p99_over_median: %.1f\n",
                r.enemies, r.gameMsPerSecond / r.fairMsPerSecond, r.gameMsPerSecond / r.calmMsPerSecond,
                (r.gameMsPerSecond - r.fairMsPerSecond) / (r.enemies + 1), r.p99 / r.p50);
  return 0;
}
