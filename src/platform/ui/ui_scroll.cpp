/*
 * Turns one finger's press into a drag of the content. The press records where the finger and the
 * content started; once the finger passes the threshold, each move places the content from those
 * two starting points. A drag begins with a press on the viewport or is handed over by takeDrag,
 * and both ways share the same release.
 */
#include "platform/ui/ui_scroll.h"

#include "platform/runtime/scene_object.h"

namespace sb {

void UiScroll::describe(FieldTable<UiScroll>& t) {
  t.field("content", &UiScroll::content)
      .field("horizontal", &UiScroll::horizontal)
      .field("vertical", &UiScroll::vertical)
      .field("onDragStart", &UiScroll::onDragStart)
      .field("onDragEnd", &UiScroll::onDragEnd);
}

void UiScroll::setContentPosition(Vec2 p) {
  if (content) content->setAnchoredPosition(p);
}

bool UiScroll::takePress(FingerId finger, Vec2 px, const UiPlacement&) {
  // A second finger's press is taken but ignored: its later events fail the finger_ comparison.
  if (finger_) return true;
  finger_ = finger;
  pressPx_ = px;
  contentAtPress_ = contentPosition();
  return true;
}

void UiScroll::takeDrag(FingerId finger, Vec2 pressPx, Vec2 nowPx) {
  if (finger_) return;
  finger_ = finger;
  pressPx_ = pressPx;
  contentAtPress_ = contentPosition();
  // The travel already made counts towards the threshold, so the drag can start at once.
  pressMoved(finger, nowPx);
}

void UiScroll::pressMoved(FingerId finger, Vec2 px) {
  if (finger_ != finger) return;
  if (!dragging_) {
    if (distance(px, pressPx_) < kDragThresholdPixels) return;
    dragging_ = true;
    onDragStart.fire(lifetime());
    // A handler may have destroyed or disabled this component. Lifetime is tested first because
    // finger_ can't be read after destruction.
    if (!lifetime().alive() || !finger_) return;
  }
  follow(px);
}

void UiScroll::pressReleased(FingerId finger, Vec2) {
  if (finger_ != finger) return;
  // Cleared before onDragEnd fires, so a handler finds the scroll free.
  finger_.reset();
  endDrag();
}

void UiScroll::pressCancelled(FingerId finger) { pressReleased(finger, {}); }

void UiScroll::onDisable() {
  // Disabling drops the drag without firing onDragEnd.
  finger_.reset();
  dragging_ = false;
}

void UiScroll::follow(Vec2 px) {
  if (!content) return;
  const SceneObject* parent = content->object().parent();
  const auto at = parent ? ui::placementOf(*parent) : std::nullopt;
  if (!at) return;
  // The finger's travel, from screen pixels into the frame the content's position is measured in.
  const Vec2 travel = at->frame.unapply(at->fromScreen(px)) - at->frame.unapply(at->fromScreen(pressPx_));
  // A locked axis keeps its current position, not the one at the press.
  const Vec2 p{horizontal ? contentAtPress_.x + travel.x : contentPosition().x,
               vertical ? contentAtPress_.y + travel.y : contentPosition().y};
  setContentPosition(p);
}

void UiScroll::endDrag() {
  if (!dragging_) return;
  dragging_ = false;
  onDragEnd.fire(lifetime());
}

UiScroll* scrollAround(const SceneObject& obj) {
  for (const SceneObject* o = obj.parent(); o; o = o->parent())
    if (auto* s = o->getComponent<UiScroll>(); s && s->isActiveAndEnabled()) return s;
  return nullptr;
}

}  // namespace sb

using sb::UiScroll;
SB_COMPONENT(UiScroll);
