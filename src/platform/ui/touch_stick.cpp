/*
 * Turns one finger's drag into two input axes and draws the base and knob. takePress claims the
 * finger and fixes the base where it landed; follow() then computes value_ from the finger's
 * offset and writes the axes, until letGo() clears all of it on release, cancel, disable or
 * destroy. The offset is worked out in root units and only drawing converts to pixels. Axes are
 * written with this stick as their source, so letting go withdraws just its own input.
 */
#include "platform/ui/touch_stick.h"

#include "platform/input/axis_sources.h"
#include "platform/render/painter.h"
#include "platform/runtime/scene_object.h"

namespace sb {

void TouchStick::describe(FieldTable<TouchStick>& t) {
  t.field("horizontalAxis", &TouchStick::horizontalAxis)
      .field("verticalAxis", &TouchStick::verticalAxis)
      .field("radius", &TouchStick::radius)
      .field("knobRadius", &TouchStick::knobRadius)
      .field("baseColor", &TouchStick::baseColor)
      .field("knobColor", &TouchStick::knobColor)
      .field("showWhenIdle", &TouchStick::showWhenIdle)
      .field("idlePlace", &TouchStick::idlePlace)
      .field("idleAlpha", &TouchStick::idleAlpha);
}

bool TouchStick::takePress(FingerId finger, Vec2 px, const UiPlacement& at) {
  if (finger_) return false;  // another finger holds this stick: the press may be for something below
  finger_ = finger;
  base_ = at.fromScreen(px);
  // The finger is exactly on the base now, so this writes 0 to both axes.
  follow(px, at);
  return true;
}

void TouchStick::pressMoved(FingerId finger, Vec2 px) {
  // An empty finger_ differs from every id, so moves are ignored while nothing holds the stick.
  if (finger_ != finger) return;
  if (const auto at = ui::placementOf(object())) follow(px, *at);
}

void TouchStick::pressReleased(FingerId finger, Vec2) {
  if (finger_ == finger) letGo();
}

void TouchStick::pressCancelled(FingerId finger) {
  if (finger_ == finger) letGo();
}

void TouchStick::follow(Vec2 px, const UiPlacement& at) {
  const float reach = radius * at.unitScale();
  // Guards the division below; value_ and the axes stay as they were.
  if (reach <= 0.0f) return;
  const Vec2 offset = (at.fromScreen(px) - base_) / reach;
  const float len = offset.length();
  // Clamps the length but keeps the direction. With a reach of 120, an offset of (90, 120) gives
  // (0.75, 1), length 1.25, and becomes (0.6, 0.8); (60, 0) stays (0.5, 0).
  value_ = len > 1.0f ? offset / len : offset;
  writeAxes();
}

void TouchStick::letGo() {
  finger_.reset();
  value_ = {};
  input::clearSource(this);
}

void TouchStick::writeAxes() const {
  input::setSourceAxis(this, horizontalAxis, value_.x);
  input::setSourceAxis(this, verticalAxis, value_.y);
}

void TouchStick::drawWidget(Painter& painter, const UiPlacement& at) const {
  if (!held() && !showWhenIdle) return;
  const float scale = at.pixelsPerUnit * at.unitScale();
  const Vec2 idle{at.local.min.x + at.local.size().x * idlePlace.x, at.local.min.y + at.local.size().y * idlePlace.y};
  // base_ is already in root units, while the idle place is in the widget's local units and has to
  // go through its frame first.
  const Vec2 baseRoot = held() ? base_ : at.frame.apply(idle);
  const Vec2 base = at.toScreen(baseRoot);
  // value_.y is positive upwards but screen y grows downwards, hence the minus sign. Since value_
  // is at most 1 long, the knob's centre stays within the base circle.
  const Vec2 knob = base + Vec2{value_.x, -value_.y} * (radius * scale);
  auto faded = [&](Color c) {
    // An idle stick with alpha 0.5, idleAlpha 0.4 and placement alpha 1 is drawn at 0.2; once held
    // it returns to 0.5.
    c.a *= at.alpha * (held() ? 1.0f : idleAlpha);
    return c;
  };
  painter.fillCircle(base, radius * scale, faded(baseColor));
  painter.strokeCircle(base, radius * scale, faded(knobColor), 3.0f);
  painter.fillCircle(knob, knobRadius * scale, faded(knobColor));
}

}  // namespace sb

using sb::TouchStick;
SB_COMPONENT(TouchStick);
