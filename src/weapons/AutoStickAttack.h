#pragma once
// On a weapon's trigger child: swings the weapon at the other side's attack-range zones.
#include <string>

#include "platform/runtime/scene_object.h"
#include "platform/runtime/fields.h"

namespace sb {
struct Contact;
}
class StickWeaponScript;

class AutoStickAttack : public sb::Behavior {
 public:
  sb::Ref<StickWeaponScript> stick;
  std::string tagg;

  void onFirstFrame() override;
  void onTriggerEnter(const sb::Contact& c) override;
};
