#pragma once
// Per-fighter configuration on the fighter root. nameLayer_body decides the side everywhere:
// exactly "Player" is the player's side, anything else the enemy side.
#include <string>

#include "platform/core/math.h"
#include "platform/runtime/scene_object.h"
#include "platform/runtime/fields.h"

class SetupScript : public sb::Behavior {
 public:
  sb::Color colorNormal{};
  sb::Color colorHit{};
  sb::Color coloHitA{};
  std::string nameLayer_body;
  float timedelay = 0;
  std::string fix_nameOfLayer;
  bool autoAttack = false;
  float ratioAttack = 100;  // percent; exactly 100 means always

  bool isPlayerSide() const { return nameLayer_body == "Player"; }

  static void describe(sb::FieldTable<SetupScript>& t);
};
