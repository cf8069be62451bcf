#pragma once
// One day's button of the daily-reward window: its name (also its store key), its coins, and the cover shown
// while it is not today's or has been collected.
#include <string>

#include "platform/runtime/fields.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_label.h"

class ButtonGetCoin : public sb::Behavior {
 public:
  static constexpr double kCloseDelay = 1.5;  // real seconds from collecting to the window closing

  std::string day;   // day name and store key
  std::string coin;  // the coins as decimal text
  sb::Ref<sb::UiLabel> txtTitle;
  sb::Ref<sb::UiLabel> txtCoin;
  sb::Ref<sb::UiButton> btn;
  sb::Ref<sb::SceneObject> block;  // the cover: catches every tap on the button while shown
  bool coinGeted = false;
  static void describe(sb::FieldTable<ButtonGetCoin>& t);

  void _Start(const std::string& nameDay, std::int32_t _coin);
  // The day key reads 1; also sets coinGeted.
  bool check__();
  // Collects the day's coins, once, and only on the day the cycle is at.
  void onClickBtn();

  // The coins as a number (0 when the text is not one).
  std::int32_t coins() const;

 private:
  sb::Routine delay();
  bool registered_ = false;
};
