#pragma once
// The level list of one mode: one button per level, the extra buttons hidden, the mode's name as the title.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/runtime/scene_object.h"  // before fields.h: its reference codec needs the full type
#include "platform/runtime/fields.h"
#include "platform/ui/ui_label.h"

struct MODEINFO;
class ButtonLevel;

class LevelManager : public sb::Behavior {
 public:
  static inline sb::Ref<LevelManager> Instance;  // the last one created
  std::string key;
  std::vector<sb::Ref<ButtonLevel>> btnLevels = std::vector<sb::Ref<ButtonLevel>>(15);
  sb::Ref<sb::UiLabel> Title;
  std::string nameUI;
  std::int32_t maxLevel = 0;

  static void describe(sb::FieldTable<LevelManager>& t);

  void _setInfo(const MODEINFO& TEMP);

  void onCreate() override;
};
