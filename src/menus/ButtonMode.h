#pragma once
// One card of the mode list: the mode's picture, name and stars ("7/30"), and while the mode is locked its
// price and an unlock button that buys it with coins.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/runtime/scene_object.h"  // before fields.h: its reference codec needs the full type
#include "platform/runtime/fields.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_label.h"

struct MODEINFO;

class ButtonMode : public sb::Behavior {
 public:
  std::string key;
  sb::Ref<sb::UiLabel> info;
  std::int32_t numStarActive = 0;
  sb::Ref<sb::UiButton> bttnMode;
  sb::Ref<sb::UiButton> bttnUnlock;
  sb::Ref<sb::UiLabel> txtPriceUnlock;
  sb::Ref<sb::SceneObject> imgUnlock;
  std::int32_t priceUnlock = 0;
  std::vector<sb::Color> colors{sb::Color{1, 1, 1, 1}, sb::Color{0.42f, 0.45f, 0.5f, 1}};  // unlocked, locked title
  bool unlocked = false;
  sb::Ref<sb::UiLabel> txtTitle;
  sb::Ref<sb::UiImage> imageMap;
  std::int32_t maxLevel = 0;
  std::string nameUI;
  const MODEINFO* CURmodeInfo = nullptr;  // the catalogue's own entry, so a keyNext filled in later shows

  static void describe(sb::FieldTable<ButtonMode>& t);

  void _SETUP(const MODEINFO& TEMP);
  std::int32_t getTotalNumStarMode(std::int32_t level);
  void SetStatus(bool statusUnlock);
  void onClick_bttnUnlock();
  bool checkUnlocked() const;
  void OnClickButton();

  void onCreate() override;

 private:
  void colourTitle();
};
