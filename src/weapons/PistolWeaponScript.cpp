/*
 * Fires a gun on a timer while its Stick is in use. onFrame counts game time and starts
 * delay_muzzShoot, which nudges the weapon one way, kicks it the other, shows the muzzle sprite
 * and fires. With MAC10 set, delay_mac10 then adds two bullets and hides the sprite. _Shoot starts
 * the same sequence without consulting the timer or Stick.
 */
#include "weapons/PistolWeaponScript.h"

#include "platform/render/sprite.h"
#include "platform/runtime/runtime.h"
#include "weapons/BulletPoolingManager.h"
#include "weapons/StickWeaponScript.h"

namespace {
constexpr double kKickDelay = 0.8;  // game time from the nudge to the kick
constexpr double kShotDelay = 0.1;  // game time from the shot sound to the bullet, and between burst bullets
}  // namespace

void PistolWeaponScript::describe(sb::FieldTable<PistolWeaponScript>& t) {
  t.field("MAC10", &PistolWeaponScript::MAC10)
      .field("Stick", &PistolWeaponScript::Stick)
      .field("sprMuzz", &PistolWeaponScript::sprMuzz)
      .field("posStart", &PistolWeaponScript::posStart)
      .field("posEnd", &PistolWeaponScript::posEnd)
      .field("posDirectionAdForce", &PistolWeaponScript::posDirectionAdForce);
}

void PistolWeaponScript::onFirstFrame() {
  showMuzzle(false);
  // Drawn once, so a gun keeps one interval for all its timed shots.
  timeShoot = sb::rt().random().range(1.2f, 1.6f);
}

void PistolWeaponScript::onFrame() {
  if (!Stick || !Stick->used) return;
  timer += sb::gameTime().deltaTime();
  if (timer > timeShoot) {
    start(delay_muzzShoot());
    timer = 0;
  }
}

void PistolWeaponScript::_Shoot() { start(delay_muzzShoot()); }

void PistolWeaponScript::showMuzzle(bool on) {
  if (sprMuzz) sprMuzz->shown = on;
}

// Both points are read anew for each bullet, so a burst follows the gun as it moves.
void PistolWeaponScript::fire() {
  if (!BulletPoolingManager::Instance || !posStart || !posEnd) return;
  const sb::Vec3 from = posStart->position();
  BulletPoolingManager::Instance->_ChooseBullet(from, posEnd->position() - from);
}

sb::Routine PistolWeaponScript::delay_muzzShoot() {
  // Taken once, before the wait: turning during the 0.8 s does not alter the kick. Without
  // posDirectionAdForce, d is zero.
  const sb::Vec2 kickPoint = posDirectionAdForce ? posDirectionAdForce->position().xy() : object().position().xy();
  const sb::Vec2 d = kickPoint - object().position().xy();
  if (Stick) Stick->addFoce_Pistol_01(-d);
  co_await sb::WaitScaled{kKickDelay};
  if (Stick) Stick->addFoce_Pistol(d);
  showMuzzle(true);
  co_await sb::EndOfFrame{};
  if (BulletPoolingManager::Instance) BulletPoolingManager::Instance->playSound();
  co_await sb::WaitScaled{kShotDelay};
  fire();
  if (MAC10)
    start(delay_mac10());
  else
    showMuzzle(false);
}

sb::Routine PistolWeaponScript::delay_mac10() {
  co_await sb::WaitScaled{kShotDelay};
  fire();
  co_await sb::WaitScaled{kShotDelay};
  fire();
  co_await sb::WaitScaled{kShotDelay};
  showMuzzle(false);
}

SB_COMPONENT(PistolWeaponScript);
