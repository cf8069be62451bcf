#pragma once
// One level of the level list: its number, its stars, a lock while it is closed; a tap starts the level.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/runtime/scene_object.h"  // before fields.h: its reference codec needs the full type
#include "platform/runtime/fields.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_label.h"

class ButtonLevel : public sb::Behavior {
 public:
  std::int32_t currentLevel = 0;
  std::string key;
  std::vector<sb::Ref<sb::SceneObject>> sprStar = std::vector<sb::Ref<sb::SceneObject>>(3);  // the won stars
  sb::Ref<sb::SceneObject> panelBlock;  // the lock over a closed level
  sb::Ref<sb::UiLabel> txtInfo;
  sb::Ref<sb::UiButton> btnLevel;  // found on creation
  bool levelCompleted = false;

  static void describe(sb::FieldTable<ButtonLevel>& t);

  void _LoadInfo(std::int32_t LEVEL, const std::string& keyT);
  void State_Stars(bool state);
  void setColorStars(std::int32_t index);
  void OnClickButton();

  void onCreate() override;
};
