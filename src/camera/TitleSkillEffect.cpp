#include "camera/TitleSkillEffect.h"

namespace {
constexpr double kShowSeconds = 1.0;  // game time: a text shown in slow motion stays up longer
}

void TitleSkillEffect::describe(sb::FieldTable<TitleSkillEffect>& t) {
  t.field("txtTitle", &TitleSkillEffect::txtTitle).field("anim", &TitleSkillEffect::anim);
}

void TitleSkillEffect::SetText(std::string text) {
  if (txtTitle) txtTitle->setText(std::move(text));
  start(delay());
}

sb::Routine TitleSkillEffect::delay() {
  co_await sb::WaitScaled{kShowSeconds};
  if (anim) anim->resetToStart();  // the next showing starts the animation from the beginning
  object().setActive(false);
}

SB_COMPONENT(TitleSkillEffect);
