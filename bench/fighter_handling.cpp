// Handling figures of the fighter templates, measured headless on the test arena: run it after a tuning change.
//   fighter_handling            all figures
// Prints speeds in world units per second, times in seconds, angles in degrees.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

#include "app/services.h"
#include "fighter/EnemyMovement.h"
#include "fighter/HealthScript.h"
#include "fighter/MovementScript.h"
#include "fighter/SwapColorOnHit.h"
#include "platform/input/axes.h"
#include "platform/physics/body.h"
#include "platform/physics/joints.h"
#include "platform/runtime/log.h"
#include "platform/runtime/runtime.h"

namespace {

struct Run {
  std::unique_ptr<sb::Runtime> rt = sb::app::makeHeadlessRuntime(SB_ASSETS_DIR);
  explicit Run(bool enemies) {
    sb::input::clearAxes();
    rt->loadSceneNow("TestArena");
    if (!enemies)
      for (auto* e : rt->findAllWithTag("Enemy")) rt->destroyNow(*e);
    rt->runFor(1.0);  // settle
  }
  sb::SceneObject& player() { return *rt->findWithTag("Player"); }
  MovementScript& move() { return *player().getComponent<MovementScript>(); }
  sb::Body& main() { return *move().rigi2d; }
  sb::Vec3 centre() { return player().findChild("FollowPoint")->position(); }
  void steer(float h, float v) {
    sb::input::setAxis("Horizontal", h);
    sb::input::setAxis("Vertical", v);
  }
  double now() { return rt->time().realtimeSinceStartup(); }
};

void crossing() {
  Run r(false);
  const float x0 = r.centre().x;
  r.steer(1, 0);
  float top = 0, reached = -1;
  const double t0 = r.now();
  while (r.now() - t0 < 5.0) {
    r.rt->frame();
    top = std::max(top, r.main().velocity().x);
    if (reached < 0 && r.centre().x > 10) reached = static_cast<float>(r.now() - t0);
  }
  std::printf("crossing: x %.2f -> %.2f in 5 s; top speed %.2f; x = 10 after %.2f s; tilt %.1f deg\n", x0,
              r.centre().x, top, reached, r.main().rotation());
}

void spin() {
  Run r(false);
  r.steer(0, 1);
  const float a0 = r.main().rotation();
  r.rt->runFor(1.0);
  std::printf("spin: input (0, 1) turned the main body %.1f deg in 1 s; centre y %.2f\n", r.main().rotation() - a0,
              r.centre().y);
}

void flip() {
  Run r(false);
  r.steer(0, 1);
  const double t0 = r.now();
  float crossed = -1, top = -100;
  while (r.now() - t0 < 4.0) {
    r.rt->frame();
    if (crossed < 0 && r.move().isUp) crossed = static_cast<float>(r.now() - t0);
    top = std::max(top, r.centre().y);
  }
  std::printf("up: steering up crosses y = 0 after %.2f s; highest centre y %.2f (ceiling at 12)\n", crossed, top);
}

void knockback() {
  Run r(false);
  const sb::Vec3 c0 = r.centre();
  auto* chest = r.player().findChild("2Quad_NECT (2)_1_top")->getComponent<SwapColorOnHit>();
  r.move().add_force({-1, 0.3f});
  chest->add_force({-1, 0.3f}, chest->ratioAddForceDame);
  float peak = 0;
  const double t0 = r.now();
  while (r.now() - t0 < 1.5) {
    r.rt->frame();
    peak = std::max(peak, std::fabs(r.main().velocity().x));
  }
  std::printf("knockback (fighter + chest, damage factor): moved %.2f units, peak speed %.2f\n",
              sb::distance(c0, r.centre()), peak);
}

void fight() {
  Run r(true);
  float approach = -1;
  const double t0 = r.now();
  int frame = 0;
  while (r.now() - t0 < 60.0) {
    // A simple bot: head for the nearest living enemy.
    sb::Vec3 best{};
    float bestD = 1e9f;
    for (auto* e : r.rt->findAllWithTag("Enemy")) {
      auto* h = e->getComponent<HealthScript>();
      auto* c = e->findChild("CenterPoint");
      if (!h || h->deathed || !c) continue;
      const float d = sb::distance(c->position(), r.centre());
      if (d < bestD) bestD = d, best = c->position();
      auto* ai = e->getComponent<EnemyMovement>();
      if (approach < 0 && ai && ai->distance > 0 && ai->distance <= ai->rangeAttack)
        approach = static_cast<float>(r.now() - t0);
    }
    if (bestD < 1e8f) {
      const sb::Vec2 d = (best - r.centre()).xy().normalized();
      r.steer(d.x, (frame / 90) % 2 ? d.y : 0.3f);
    }
    r.rt->frame();
    ++frame;
  }
  std::printf("fight (60 s, bot heads for the nearest enemy): first enemy in range after %.2f s\n", approach);
  std::printf("  player damage %d / %d\n", r.player().getComponent<HealthScript>()->dame,
              r.player().getComponent<HealthScript>()->health);
  for (const char* name : {"Brute", "Runt"}) {
    auto* e = r.rt->findByName(name);
    if (!e) {
      std::printf("  %s: gone (killed)\n", name);
      continue;
    }
    const auto* h = e->getComponent<HealthScript>();
    std::printf("  %s damage %d / %d%s\n", name, h->dame, h->health, h->deathed ? " (dead)" : "");
  }
}

void welds() {
  Run r(true);
  float worst = 0;
  for (int i = 0; i < 3600; ++i) {
    const float a = static_cast<float>(i) * 0.013f;
    r.steer(std::cos(a), std::sin(a * 1.7f));
    r.rt->frame();
    for (auto* j : r.rt->findObjectsOfType<sb::FixedJoint>())
      if (j->isActiveAndEnabled() && j->native())
        worst = std::max(worst, sb::distance(j->worldAnchor(), j->worldConnectedAnchor()));
  }
  std::printf("welds: worst anchor gap over 60 s of sweeping input %.4f\n", worst);
}

}  // namespace

int main() {
  sb::log::setQuiet(true);
  crossing();
  spin();
  flip();
  knockback();
  fight();
  welds();
  return 0;
}
