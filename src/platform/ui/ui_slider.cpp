/*
 * Turns a finger's horizontal position into a value and draws that value as a track, a fill and a
 * handle. Presses and moves both go through followFinger to setValue, which constrains the result
 * and fires only on a change. The finger that pressed first holds the slider until its release,
 * its cancellation or a disable.
 */
#include "platform/ui/ui_slider.h"

#include <algorithm>
#include <cmath>

#include "platform/render/painter.h"
#include "platform/runtime/scene_object.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_group.h"

namespace sb {

void UiSlider::describe(FieldTable<UiSlider>& t) {
  t.field("minValue", &UiSlider::minValue)
      .field("maxValue", &UiSlider::maxValue)
      .field("value", &UiSlider::value)
      .field("wholeNumbers", &UiSlider::wholeNumbers)
      .field("interactable", &UiSlider::interactable)
      .field("onValueChanged", &UiSlider::onValueChanged)
      .field("trackColor", &UiSlider::trackColor)
      .field("fillColor", &UiSlider::fillColor)
      .field("handleColor", &UiSlider::handleColor)
      .field("disabledTint", &UiSlider::disabledTint);
}

float UiSlider::constrain(float v) const {
  // minValue may be the larger one, but std::clamp needs its bounds in order.
  const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  // NaN compares false with both bounds and would pass through the clamp.
  if (std::isnan(v)) v = lo;
  v = std::clamp(v, lo, hi);
  // Rounding can leave the range, hence the second clamp: in 0.5 to 3.5, the value 3.5 rounds to 4
  // and comes back to 3.
  return wholeNumbers ? std::clamp(std::round(v), std::ceil(lo), std::floor(hi)) : v;
}

void UiSlider::setValue(float v) {
  const float next = constrain(v);
  if (next == value) return;
  value = next;
  onValueChanged.fire(lifetime(), value);
}

float UiSlider::normalizedValue() const {
  // Also holds for a reversed range: from 10 to 0, the value 4 gives -6 / -10 = 0.6. Equal ends
  // would divide by zero.
  return maxValue == minValue ? 0.0f : clamp01((value - minValue) / (maxValue - minValue));
}

bool UiSlider::isInteractable() const {
  return interactable && isActiveAndEnabled() && ui::groupsAllowInteraction(object());
}

bool UiSlider::takePress(FingerId finger, Vec2 px, const UiPlacement& at) {
  // Returning true even when disabled or already held stops the press from reaching widgets
  // underneath.
  if (!isInteractable() || finger_) return true;
  finger_ = finger;
  followFinger(px, at);
  return true;
}

void UiSlider::pressMoved(FingerId finger, Vec2 px) {
  if (finger_ != finger) return;
  // The placement is looked up for each move, so a layout change during the drag is followed.
  if (const auto at = ui::placementOf(object())) followFinger(px, *at);
}

void UiSlider::pressReleased(FingerId finger, Vec2) {
  if (finger_ == finger) finger_.reset();
}

void UiSlider::pressCancelled(FingerId finger) {
  if (finger_ == finger) finger_.reset();
}

void UiSlider::followFinger(Vec2 px, const UiPlacement& at) {
  const float x = at.fromScreen(px).x;
  const float width = at.box.size().x;
  const float t = width > 0 ? clamp01((x - at.box.min.x) / width) : 0.0f;
  // In a box from 100 to 300, x = 150 gives t = 0.25, which is 2 in a range of 0 to 8.
  setValue(lerp(minValue, maxValue, t));
}

void UiSlider::drawWidget(Painter& painter, const UiPlacement& at) const {
  const UiBox b = at.screenBox();
  const float h = b.size().y;
  const Color tint = isInteractable() ? Color{} : disabledTint;
  auto shade = [&](Color c) {
    Color out = multiply(c, tint);
    out.a *= at.alpha;
    return out;
  };
  const float midY = b.center().y;
  const float handleX = lerp(b.min.x, b.max.x, normalizedValue());
  painter.fillRect({b.center().x, midY}, {b.size().x, h * 0.3f}, 0, shade(trackColor));
  // The fill runs from the left edge to the handle, so its centre is halfway between them.
  painter.fillRect({(b.min.x + handleX) * 0.5f, midY}, {handleX - b.min.x, h * 0.3f}, 0, shade(fillColor));
  painter.fillCircle({handleX, midY}, h * 0.5f, shade(handleColor));
}

}  // namespace sb

using sb::UiSlider;
SB_COMPONENT(UiSlider);
