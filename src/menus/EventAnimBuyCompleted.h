#pragma once
// The short reward animation of the shop, the daily rewards and the coin payouts: shows a title such as
// "+50" or "Health +1", plays its clip and hides its panel when the clip ends.
#include <string>

#include "platform/render/clip_player.h"
#include "platform/runtime/fields.h"
#include "platform/ui/ui_label.h"

class EventAnimBuyCompleted : public sb::Behavior {
 public:
  sb::Ref<sb::UiLabel> txtTitle;
  sb::Ref<sb::ClipPlayer> anim;
  sb::Ref<sb::SceneObject> panel;  // hidden when the animation ends
  static void describe(sb::FieldTable<EventAnimBuyCompleted>& t);

  void setText(const std::string& text);      // title = text + " +1"
  void setTextCoin(const std::string& text);  // title as given
  void disableAnim();                         // the clip's end

  // Times the animation was started (the report and tests).
  int played() const { return played_; }

  void onCreate() override;
  void onFirstFrame() override;

 private:
  void playWith(const std::string& title);
  bool shownBeforeFirstFrame_ = false;
  int played_ = 0;
};
