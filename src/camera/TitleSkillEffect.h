#pragma once
// On the root of a floating-text copy: shows its text for one second of game time, then goes back to
// its pool with its animation rewound.
#include <string>

#include "platform/runtime/scene_object.h"
#include "platform/render/clip_player.h"
#include "platform/render/text_sprite.h"
#include "platform/runtime/fields.h"

class TitleSkillEffect : public sb::Behavior {
 public:
  sb::Ref<sb::TextSprite> txtTitle;
  sb::Ref<sb::ClipPlayer> anim;

  static void describe(sb::FieldTable<TitleSkillEffect>& t);

  void SetText(std::string text);

 private:
  sb::Routine delay();
};
