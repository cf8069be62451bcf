#include "app/bot.h"

#include <cmath>
#include <limits>

#include "fighter/HealthScript.h"
#include "fighter/PlayerMovement.h"
#include "fighter/PlayerNumberTwoMovement.h"
#include "platform/input/axes.h"
#include "platform/runtime/runtime.h"
#include "weapons/PickUpWeapon.h"
#include "weapons/StickWeaponScript.h"

namespace sb::app {

namespace {
constexpr float kStrikeRange = 4.0f;   // close enough to swing the limbs into the enemy
constexpr float kFetchRange = 5.0f;    // a free weapon this near is worth a detour
constexpr double kBackOffSeconds = 0.7;

SceneObject* centreOf(SceneObject& root, const char* name) {
  SceneObject* c = root.findChild(name);
  return c ? c : &root;
}
}  // namespace

Bot::Bot(Runtime& rt, std::uint64_t seed, int player)
    : rt_(rt),
      player_(player),
      rng_(seed * 2654435761u + static_cast<std::uint64_t>(player)),
      axisH_(player == 2 ? "Horizontal2" : "Horizontal"),
      axisV_(player == 2 ? "Vertical2" : "Vertical") {}

SceneObject* Bot::fighter() const {
  if (player_ == 2) {
    auto* c = rt_.findObjectOfType<PlayerNumberTwoMovement>();
    return c ? &c->object() : nullptr;
  }
  auto* c = rt_.findObjectOfType<PlayerMovement>();
  return c ? &c->object() : nullptr;
}

bool Bot::hasFighter() const { return fighter() != nullptr; }

void Bot::drive() {
  SceneObject* player = fighter();
  HealthScript* health = player ? player->getComponent<HealthScript>() : nullptr;
  if (!player || !health || health->deathed) {
    input::setAxis(axisH_, 0);
    input::setAxis(axisV_, 0);
    return;
  }
  const Vec2 me = centreOf(*player, health->isPlayer ? "FollowPoint" : "CenterPoint")->position().xy();
  const double now = rt_.time().realtimeSinceStartup();

  // The nearest living fighter of the other side.
  Vec2 target{};
  float best = std::numeric_limits<float>::max();
  for (HealthScript* h : rt_.findObjectsOfType<HealthScript>()) {
    if (h->deathed || h->isPlayer == health->isPlayer) continue;
    const Vec2 p = centreOf(h->object(), h->isPlayer ? "FollowPoint" : "CenterPoint")->position().xy();
    if (distance(p, me) < best) {
      best = distance(p, me);
      target = p;
    }
  }
  if (best == std::numeric_limits<float>::max()) {
    input::setAxis(axisH_, 0);
    input::setAxis(axisV_, 0);
    return;
  }

  // Hurt: strike back while there is health to spare, back off for a moment once it runs low.
  if (health->dame > lastDame_) {
    const bool low = health->dame * 2 >= health->health;
    mode_ = low ? Mode::BackOff : (best < kStrikeRange ? Mode::Swing : Mode::Dodge);
    swingSign_ = -swingSign_;
    // Long enough to outlast the control lock the hit set, so the answer happens once steering is back.
    modeUntil_ = now + (low ? kBackOffSeconds : mode_ == Mode::Dodge ? 1.2 : 0.5);
  }
  lastDame_ = health->dame;

  // A free weapon close by while a hand is empty: go and touch it.
  bool handFree = false;
  // The world's hands, not a walk of the fighter's tree with a type test at every component, every frame.
  for (Behavior* b : rt_.componentsOfType<PickUpWeapon>()) {
    const auto* hand = static_cast<const PickUpWeapon*>(b);
    if (hand->object().isDescendantOf(player) || &hand->object() == player) handFree = handFree || !hand->picked;
  }
  Vec2 weapon{};
  bool weaponNear = false;
  if (handFree && mode_ != Mode::BackOff) {
    float nearest = kFetchRange;
    for (StickWeaponScript* w : rt_.findObjectsOfType<StickWeaponScript>()) {
      if (w->used || w->isNunchakeChil) continue;
      const Vec2 p = w->object().position().xy();
      if (distance(p, me) < nearest) {
        nearest = distance(p, me);
        weapon = p;
        weaponNear = true;
      }
    }
  }

  std::uniform_real_distribution<float> jitter(-0.25f, 0.25f);
  if (now >= modeUntil_ || (mode_ == Mode::FetchWeapon && !weaponNear)) {
    if (weaponNear) {
      mode_ = Mode::FetchWeapon;
      modeUntil_ = now + 1.0;
    } else if (best < kStrikeRange) {
      // Swing: steer across the enemy so the body spins and the limbs sweep through it.
      mode_ = Mode::Swing;
      swingSign_ = std::bernoulli_distribution(0.5)(rng_) ? 1.0f : -1.0f;
      modeUntil_ = now + std::uniform_real_distribution<double>(0.4, 0.9)(rng_);
    } else {
      mode_ = Mode::Approach;
      modeUntil_ = now + 0.3;
    }
  }

  const Vec2 toEnemy = (target - me).normalized();
  Vec2 steer;
  switch (mode_) {
    case Mode::BackOff: steer = -toEnemy; break;
    case Mode::FetchWeapon: steer = (weapon - me).normalized(); break;
    case Mode::Swing: steer = Vec2{toEnemy.x - swingSign_ * toEnemy.y, toEnemy.y + swingSign_ * toEnemy.x}.normalized(); break;
    case Mode::Approach: steer = toEnemy; break;
    // Hit from beyond reach: leave the floor (or the ceiling) towards the gravity line and come in again.
    case Mode::Dodge: steer = Vec2{toEnemy.x * 0.3f, me.y < 0 ? 1.0f : -1.0f}.normalized(); break;
  }
  steer = Vec2{steer.x + jitter(rng_), steer.y + jitter(rng_)};
  // A thumb does not jump: ease towards the new direction.
  steer_ = steer_ + (steer - steer_) * 0.35f;
  input::setAxis(axisH_, steer_.x);
  input::setAxis(axisV_, steer_.y);
}

}  // namespace sb::app
