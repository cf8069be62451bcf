#pragma once
// A text label with a pop: the HUD's ready countdown and its result banner.
#include <string>

#include "platform/runtime/scene_object.h"  // before fields.h: its reference codec needs the full type
#include "platform/render/clip_player.h"
#include "platform/runtime/fields.h"
#include "platform/ui/ui_label.h"

class CountdownReadyEffect : public sb::Behavior {
 public:
  sb::Ref<sb::UiLabel> txtNumber;
  sb::Ref<sb::ClipPlayer> anim;  // the pop, played from the start on every new text

  static void describe(sb::FieldTable<CountdownReadyEffect>& t);

  void setText(const std::string& text);

  void onFirstFrame() override;

 private:
  bool shown_ = false;  // setText ran
};
