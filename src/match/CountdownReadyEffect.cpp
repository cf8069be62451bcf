#include "match/CountdownReadyEffect.h"

void CountdownReadyEffect::describe(sb::FieldTable<CountdownReadyEffect>& t) {
  t.field("txtNumber", &CountdownReadyEffect::txtNumber).field("anim", &CountdownReadyEffect::anim);
}

void CountdownReadyEffect::onFirstFrame() {
  // A label first woken by the text it is to show (the countdown's "3") keeps it.
  if (!shown_ && txtNumber) txtNumber->object().setActive(false);
}

void CountdownReadyEffect::setText(const std::string& text) {
  shown_ = true;
  if (txtNumber) {
    txtNumber->setText(text);
    txtNumber->object().setActive(true);
  }
  if (anim) anim->rewind();
}

SB_COMPONENT(CountdownReadyEffect);
