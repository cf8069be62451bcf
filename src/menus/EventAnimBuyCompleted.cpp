/*
 * Both text setters go through playWith, which shows the object and panel, restarts the clip and
 * sets the title. When the clip finishes, the callback set in onCreate calls disableAnim. That
 * stops the clip and hides the panel but leaves the object itself active.
 */
#include "menus/EventAnimBuyCompleted.h"

void EventAnimBuyCompleted::describe(sb::FieldTable<EventAnimBuyCompleted>& t) {
  t.field("txtTitle", &EventAnimBuyCompleted::txtTitle)
      .field("anim", &EventAnimBuyCompleted::anim)
      .field("panel", &EventAnimBuyCompleted::panel);
}

void EventAnimBuyCompleted::onCreate() {
  if (!anim) return;
  const sb::Ref<EventAnimBuyCompleted> self(this);
  anim->onFinished = [self] {
    // Tested at the clip's end, since this component may be gone by then.
    if (self) self->disableAnim();
  };
}

// Hidden until something is gained; an animation asked for before this frame keeps showing.
void EventAnimBuyCompleted::onFirstFrame() {
  if (!shownBeforeFirstFrame_) object().setActive(false);
}

void EventAnimBuyCompleted::setText(const std::string& text) { playWith(text + " +1"); }

void EventAnimBuyCompleted::setTextCoin(const std::string& text) { playWith(text); }

void EventAnimBuyCompleted::playWith(const std::string& title) {
  shownBeforeFirstFrame_ = true;
  ++played_;
  object().setActive(true);
  if (panel) panel->setActive(true);
  // Without a clip no end callback is set, so the panel stays up until something else hides it.
  if (anim) {
    anim->resetToStart();
    anim->setEnabled(true);
    anim->rewind();
  }
  if (txtTitle) txtTitle->setText(title);
}

void EventAnimBuyCompleted::disableAnim() {
  if (anim) anim->stop();
  if (panel) panel->setActive(false);
}

SB_COMPONENT(EventAnimBuyCompleted);
