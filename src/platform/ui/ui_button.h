#pragma once
// UiButton: clicks when a press that began on it is released over it. Its look comes from the image or
// label on its object, tinted while held and dimmed while it cannot be used.
#include <optional>

#include "platform/runtime/fields.h"
#include "platform/ui/ui_event.h"
#include "platform/ui/ui_pressable.h"

namespace sb {

class UiButton : public UiPressable {
 public:
  bool interactable = true;
  bool backKey = false;  // Escape or a pad's B presses it (the topmost such button on screen)
  UiEvent<> onClick;
  Color pressedTint{0.78f, 0.78f, 0.78f, 1.0f};
  Color disabledTint{0.55f, 0.55f, 0.55f, 0.6f};
  static void describe(FieldTable<UiButton>& t);

  // Its own flag and every group above it (and on it).
  bool isInteractable() const;
  bool held() const { return finger_.has_value(); }
  // Runs the click handlers, as a real click does (keyboard shortcuts, tests).
  void click();
  // What the graphics on the button's object are multiplied by.
  Color tint() const;

  bool takePress(FingerId finger, Vec2 px, const UiPlacement& at) override;
  void pressReleased(FingerId finger, Vec2 px) override;
  void pressCancelled(FingerId finger) override;
  bool passesDragsOn() const override { return true; }
  void onDisable() override { finger_.reset(); }

 private:
  std::optional<FingerId> finger_;
};

// The tint of a button on the same object as a graphic, or white.
Color buttonTintOn(const SceneObject& obj);
Color multiply(Color a, Color b);

}  // namespace sb
