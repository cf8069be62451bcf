#pragma once
// The pause screen: it carries the booster buttons, covers each booster the player has run out of, and in the
// endless level covers them all.
#include <vector>

#include "platform/runtime/fields.h"

class PauseGameScript : public sb::Behavior {
 public:
  static inline sb::Ref<PauseGameScript> Instance;  // set on creation, replacing any earlier one
  sb::Ref<sb::SceneObject> panelBlockModeEndless;
  std::vector<sb::Ref<sb::SceneObject>> blockItem = std::vector<sb::Ref<sb::SceneObject>>(3);  // health, strength, kill
  bool state = false;                                  // the endless level

  static void describe(sb::FieldTable<PauseGameScript>& t);

  void onCreate() override;
  void onFirstFrame() override;

  // Each flag true when the player holds none of that booster. Nothing changes in the endless level.
  void setStateBlock(bool a, bool b, bool c);
};
