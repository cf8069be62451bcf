#pragma once
// One on/off toggle of the options panel (music, sound, vibration, full screen): stored under its key at
// every change and applied at once.
#include <string>
#include <vector>

#include "platform/runtime/fields.h"
#include "platform/ui/ui_button.h"

class OptionChil : public sb::Behavior {
 public:
  // The toggle whose key is the window's full-screen setting also switches the window.
  static inline const std::string kFullScreenKey = "FULLSCREEN";

  std::string key;
  std::vector<sb::Ref<sb::UiButton>> bttn;  // every button that toggles this setting
  sb::Ref<sb::SceneObject> go_On;
  sb::Ref<sb::SceneObject> go_Off;
  bool _status = false;
  static void describe(sb::FieldTable<OptionChil>& t);

  void OnClickButton();
  void changeStatus(bool status);
  void UpToPref();

  void onFirstFrame() override;
};
