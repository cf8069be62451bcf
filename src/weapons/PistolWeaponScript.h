#pragma once
// A self-firing gun frame (pistol or MAC10); the frame is also a held weapon (StickWeaponScript).
#include "platform/runtime/scene_object.h"
#include "platform/runtime/fields.h"

namespace sb {
class Sprite;
class SceneObject;
}  // namespace sb
class StickWeaponScript;

class PistolWeaponScript : public sb::Behavior {
 public:
  bool MAC10 = false;
  sb::Ref<StickWeaponScript> Stick;
  sb::Ref<sb::Sprite> sprMuzz;
  float timer = 0.0f;
  float timeShoot = 1.0f;
  sb::Ref<sb::SceneObject> posStart;
  sb::Ref<sb::SceneObject> posEnd;
  sb::Ref<sb::SceneObject> posDirectionAdForce;

  static void describe(sb::FieldTable<PistolWeaponScript>& t);

  // Start one shot sequence now.
  void _Shoot();

  void onFirstFrame() override;
  void onFrame() override;

 private:
  sb::Routine delay_muzzShoot();
  sb::Routine delay_mac10();
  void fire();
  void showMuzzle(bool on);
};
