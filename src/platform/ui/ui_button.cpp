/*
 * Tracks one finger from press to release and fires onClick when it lifts over the button.
 * takePress() stores the finger, pressReleased() clears it and tests the release point, and
 * click() asks isInteractable() again before firing. tint() reads the same finger to colour the
 * graphics on the object.
 */
#include "platform/ui/ui_button.h"

#include "platform/runtime/scene_object.h"
#include "platform/ui/ui_group.h"
#include "platform/ui/ui_roles.h"

namespace sb {

void UiButton::describe(FieldTable<UiButton>& t) {
  t.field("interactable", &UiButton::interactable)
      .field("backKey", &UiButton::backKey)
      .field("onClick", &UiButton::onClick)
      .field("pressedTint", &UiButton::pressedTint)
      .field("disabledTint", &UiButton::disabledTint);
}

bool UiButton::isInteractable() const {
  return interactable && isActiveAndEnabled() && ui::groupsAllowInteraction(object());
}

void UiButton::click() {
  if (isInteractable()) onClick.fire(lifetime());
}

Color UiButton::tint() const {
  if (!isInteractable()) return disabledTint;
  return held() ? pressedTint : Color{};
}

// While one finger holds the button, a second one is swallowed too but does not replace it.
bool UiButton::takePress(FingerId finger, Vec2, const UiPlacement&) {
  // A disabled button still swallows the press: a tap on it must not reach what lies below.
  if (isInteractable() && !finger_) finger_ = finger;
  return true;
}

void UiButton::pressReleased(FingerId finger, Vec2 px) {
  if (finger_ != finger) return;
  // Cleared before click(), so the handlers already see the button as not held.
  finger_.reset();
  const auto at = ui::placementOf(object());
  if (at && at->containsScreen(px)) click();
}

void UiButton::pressCancelled(FingerId finger) {
  if (finger_ == finger) finger_.reset();
}

Color multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

Color buttonTintOn(const SceneObject& obj) {
  const auto* b = ui::firstAs<UiButton>(obj, ui::kRoleButton);
  return b && b->enabled() ? b->tint() : Color{};
}

}  // namespace sb

using sb::UiButton;
SB_COMPONENT(UiButton);
