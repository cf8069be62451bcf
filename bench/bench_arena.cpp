// Headless frame cost of an arena fight with the player and N enemies, against the same bodies and joints
// stepped by Box2D alone. Prints one table; run it from the build folder: ./bench_arena
#include <box2d/box2d.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "app/bot.h"
#include "app/services.h"
#include "fighter/HealthScript.h"
#include "platform/input/axes.h"
#include "platform/physics/physics_world.h"
#include "platform/runtime/runtime.h"

namespace {

constexpr double kWarmupSeconds = 5.0;  // past the opening glide, during which time stands still
constexpr double kMeasureSeconds = 20.0;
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

// A copy of every body, shape and joint of the runtime's Box2D world in a world of its own.
std::unique_ptr<b2World> cloneWorld(b2World& src) {
  auto dst = std::make_unique<b2World>(src.GetGravity());
  dst->SetAllowSleeping(src.GetAllowSleeping());
  std::vector<std::pair<b2Body*, b2Body*>> map;
  auto lookup = [&](b2Body* b) -> b2Body* {
    for (auto& [from, to] : map)
      if (from == b) return to;
    return nullptr;
  };
  for (b2Body* b = src.GetBodyList(); b; b = b->GetNext()) {
    b2BodyDef def;
    def.type = b->GetType();
    def.position = b->GetPosition();
    def.angle = b->GetAngle();
    def.linearVelocity = b->GetLinearVelocity();
    def.angularVelocity = b->GetAngularVelocity();
    def.gravityScale = b->GetGravityScale();
    def.bullet = b->IsBullet();
    def.enabled = b->IsEnabled();
    def.fixedRotation = b->IsFixedRotation();
    def.linearDamping = b->GetLinearDamping();
    def.angularDamping = b->GetAngularDamping();
    b2Body* c = dst->CreateBody(&def);
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
      b2FixtureDef fd;
      fd.shape = f->GetShape();
      fd.density = f->GetDensity();
      fd.friction = f->GetFriction();
      fd.restitution = f->GetRestitution();
      fd.isSensor = f->IsSensor();
      fd.filter = f->GetFilterData();
      c->CreateFixture(&fd);
    }
    b2MassData md;
    b->GetMassData(&md);
    c->SetMassData(&md);
    map.emplace_back(b, c);
  }
  for (b2Joint* j = src.GetJointList(); j; j = j->GetNext()) {
    b2Body* a = lookup(j->GetBodyA());
    b2Body* b = lookup(j->GetBodyB());
    if (!a || !b) continue;
    if (j->GetType() == e_weldJoint) {
      auto* w = static_cast<b2WeldJoint*>(j);
      b2WeldJointDef d;
      d.bodyA = a;
      d.bodyB = b;
      d.localAnchorA = w->GetLocalAnchorA();
      d.localAnchorB = w->GetLocalAnchorB();
      d.referenceAngle = w->GetReferenceAngle();
      d.stiffness = w->GetStiffness();
      d.damping = w->GetDamping();
      d.collideConnected = w->GetCollideConnected();
      dst->CreateJoint(&d);
    } else if (j->GetType() == e_revoluteJoint) {
      auto* r = static_cast<b2RevoluteJoint*>(j);
      b2RevoluteJointDef d;
      d.bodyA = a;
      d.bodyB = b;
      d.localAnchorA = r->GetLocalAnchorA();
      d.localAnchorB = r->GetLocalAnchorB();
      d.referenceAngle = r->GetReferenceAngle();
      d.enableLimit = r->IsLimitEnabled();
      d.lowerAngle = r->GetLowerLimit();
      d.upperAngle = r->GetUpperLimit();
      d.collideConnected = r->GetCollideConnected();
      dst->CreateJoint(&d);
    }
  }
  return dst;
}

double nowMs() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

struct Row {
  int enemies;
  int bodies;
  double gameMsPerSecond;   // wall ms per simulated second, the whole game headless
  double box2dMsPerSecond;  // the same bodies and joints in Box2D alone
};

Row measure(int n) {
  auto rt = arena(n);
  sb::app::Bot bot(*rt, 7, 1);
  const int frames = static_cast<int>(kMeasureSeconds * 60);
  for (int i = 0; i < static_cast<int>(kWarmupSeconds * 60); ++i) {
    bot.drive();
    rt->frame();
  }
  // Box2D alone, cloned from the warmed-up world, so both start from the same fight.
  auto alone = cloneWorld(sb::physics().native());
  const double t0 = nowMs();
  for (int i = 0; i < frames; ++i) {
    bot.drive();
    rt->frame();
  }
  const double game = nowMs() - t0;
  const int steps = static_cast<int>(kMeasureSeconds * 50);
  const double t1 = nowMs();
  for (int i = 0; i < steps; ++i) alone->Step(0.02f, 10, 8);
  const double box = nowMs() - t1;
  sb::input::clearAxes();
  return {n, alone->GetBodyCount(), game / kMeasureSeconds, box / kMeasureSeconds};
}

}  // namespace

int main() {
  std::printf("arena fight, player + N enemies, %.0f s simulated (60 frames, 50 physics steps a second)\n",
              kMeasureSeconds);
  std::printf("%8s %7s %14s %14s %7s %16s %16s\n", "enemies", "bodies", "game ms/s", "box2d ms/s", "ratio",
              "game ms/s/fighter", "box2d ms/s/fighter");
  for (int n : {1, 3, 7, 15, 31}) {
    const Row r = measure(n);
    const int fighters = n + 1;
    std::printf("%8d %7d %14.2f %14.2f %7.2f %16.3f %16.3f\n", r.enemies, r.bodies, r.gameMsPerSecond,
                r.box2dMsPerSecond, r.gameMsPerSecond / r.box2dMsPerSecond, r.gameMsPerSecond / fighters,
                r.box2dMsPerSecond / fighters);
  }
  return 0;
}
