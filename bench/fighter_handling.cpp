// Handling figures of the fighter templates, measured headless on the test arena without its combat feel (no
// start freeze, no slow motion), at the first-run game speed: run it after a tuning change.
//   fighter_handling            all figures
// Prints speeds in world units per second, times in seconds, angles in degrees. The "hz:" lines give, for each
// display rate, the time from rest to 90 % of top speed under a full push: they must agree.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/services.h"
#include "camera/CameraScript.h"
#include "fighter/BadLogic.h"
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
  std::unique_ptr<sb::Runtime> rt;
  explicit Run(bool enemies, double hz = 60) : rt(sb::app::makeHeadlessRuntime(SB_ASSETS_DIR, 1.0 / hz)) {
    sb::input::clearAxes();
    rt->loadSceneNow("TestArena");
    // The combat feel freezes the arena for its opening glide and slows time on hits: the handling is measured
    // on the fight's own clock.
    for (const char* root : {"CombatFeel", "Sounds"})
      if (sb::SceneObject* o = rt->findByName(root)) rt->destroyNow(*o);
    for (auto* c : rt->findObjectsOfType<CameraScript>()) rt->destroyNow(*c);
    if (!enemies)
      for (auto* e : rt->findAllWithTag("Enemy")) rt->destroyNow(*e);
    rt->runFor(1.0);  // settle
  }
  sb::SceneObject& player() { return *rt->findWithTag("Player"); }
  MovementScript& move() { return *player().getComponent<MovementScript>(); }
  sb::Body& main() { return *move().rigi2d; }
  sb::Vec3 centre() { return player().findChild("FollowPoint")->position(); }
  // The fighter's speed as a whole: the mass-weighted velocity of all its bodies.
  sb::Vec2 bodyVelocity() {
    sb::Vec2 momentum{};
    float mass = 0;
    for (auto* b : player().getComponentsInChildren<sb::Body>()) {
      momentum = momentum + b->velocity() * b->getMass();
      mass += b->getMass();
    }
    return mass > 0 ? momentum * (1.0f / mass) : sb::Vec2{};
  }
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

// Reads the fighter's speed before every physics step, that is after the step before it.
struct StepProbe : sb::Behavior {
  std::function<void()> read;
  void onStep() override { read(); }
};

// From rest to 90 % of top speed (the mean speed of its last second) under a full push to the right, on a display
// of `hz` frames a second. Timed in physics steps from the first step that ran with the push in the movement
// controller (the frame the stick takes to reach the controller is input latency, not the build-up), and
// interpolated between steps.
void rise(int hz) {
  Run r(false, hz);
  std::vector<float> speeds;  // one a step, from the first step that steered
  auto& probe = r.player().addComponent<StepProbe>();
  probe.read = [&] {
    if (!speeds.empty() || r.move().h >= 1) speeds.push_back(r.bodyVelocity().x);
  };
  r.steer(1, 0);
  r.rt->runFor(2.5);
  constexpr float step = sb::GameTime::kBaseStep;
  float top = 0;
  int n = 0;
  for (std::size_t i = 0; i < speeds.size(); ++i)
    if (static_cast<float>(i) * step >= 1.5f) top += speeds[i], ++n;
  top /= static_cast<float>(std::max(n, 1));
  float at = -1;
  for (std::size_t i = 1; i < speeds.size(); ++i)
    if (speeds[i] >= 0.9f * top) {
      const float frac = (0.9f * top - speeds[i - 1]) / std::max(speeds[i] - speeds[i - 1], 1e-6f);
      at = (static_cast<float>(i - 1) + frac) * step;
      break;
    }
  std::printf("hz: %d rise_s: %.3f\n", hz, at);
  std::printf("  (top speed %.2f, centre x %.2f after 2.5 s)\n", top, r.centre().x);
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

// Hit and run, as the enemies do it: close in, back off once within 3.2 units of the nearest living enemy.
void steerBot(Run& r, const sb::Ref<sb::SceneObject>& follow, bool& wasInRange) {
  const sb::SceneObject* target = nullptr;
  float best = 1e9f;
  for (auto* e : r.rt->findAllWithTag("Enemy")) {
    const auto* h = e->getComponent<HealthScript>();
    const auto* c = e->findChild("CenterPoint");
    if (!h || h->deathed || !c) continue;
    const float d = sb::distance(c->position(), follow->position());
    if (d < best) best = d, target = c;
  }
  if (!target) return r.steer(0, 0);
  sb::Vec2 d = (target->position() - follow->position()).xy().normalized();
  if (wasInRange) d = -d;
  wasInRange = best <= 3.2f;
  r.steer(d.x, d.y);
}

// One player against one enemy of a kind, from a few start points; damage dealt and taken in 60 s.
void duel(const char* kind) {
  int wins = 0, losses = 0, dealt = 0, taken = 0;
  float winTime = 0;
  for (float dx : {-2.0f, -1.0f, -0.5f, 0.0f, 0.7f, 1.5f, 2.2f, 3.0f}) {
    Run r(false);
    sb::SceneObject& enemy = r.rt->instantiate(std::string("fighters/") + kind);
    enemy.setPosition({9, -5.0f, 0});
    r.player().setPosition(r.player().position() + sb::Vec3{dx, 0, 0});
    const sb::Ref<sb::SceneObject> follow = r.player().findChild("FollowPoint");
    auto* mine = r.player().getComponent<HealthScript>();
    const sb::Ref<HealthScript> theirs = enemy.getComponent<HealthScript>();
    bool inRange = true;
    const double t0 = r.now();
    while (r.now() - t0 < 60.0 && !mine->deathed && theirs && !theirs->deathed) {
      steerBot(r, follow, inRange);
      r.rt->frame();
    }
    taken += mine->dame;
    dealt += theirs ? theirs->dame : 0;
    if (mine->deathed) ++losses;
    if (!theirs || theirs->deathed) ++wins, winTime += static_cast<float>(r.now() - t0);
  }
  std::printf("duel vs %-12s (8 runs, bot hits and runs): won %d, lost %d, damage dealt %d, taken %d, mean time to win %.1f s\n",
              kind, wins, losses, dealt, taken, wins ? winTime / wins : 0.0f);
}

void arenaIdle() {
  Run r(true);
  auto* mine = r.player().getComponent<HealthScript>();
  const double t0 = r.now();
  while (r.now() - t0 < 60.0 && !mine->deathed) r.rt->frame();
  int enemyDamage = 0, dead = 0;
  for (auto* h : r.rt->findObjectsOfType<HealthScript>())
    if (h != mine) enemyDamage += h->dame, dead += h->deathed;
  std::printf("arena, player idle: %s after %.1f s; took %d, dealt %d, enemies dead %d\n",
              mine->deathed ? "died" : "alive", r.now() - t0, mine->dame, enemyDamage, dead);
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
  BadLogic::speedVelocity = 1.0f;  // the first-run game speed
  std::printf("game speed %.1f\n", BadLogic::speedVelocity);
  for (int hz : {30, 60, 120, 144}) rise(hz);
  crossing();
  spin();
  flip();
  knockback();
  for (const char* kind : {"EnemyRunt", "EnemyBrawler", "EnemyBrute"}) duel(kind);
  arenaIdle();
  welds();
  return 0;
}
