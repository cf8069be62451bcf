#pragma once
// TouchStick: an on-screen joystick. Its rectangle is the zone that takes presses (half the screen, say);
// a press there puts the base under the finger, and the knob's offset from the base over radius gives the
// two axes it drives (length at most 1, up is positive). Each stick follows its own finger, so two fingers
// drive two sticks at once; letting go returns its axes to 0.
#include <optional>
#include <string>

#include "platform/runtime/fields.h"
#include "platform/ui/ui_pressable.h"

namespace sb {

class TouchStick : public UiPressable, public UiDrawable {
 public:
  std::string horizontalAxis = "Horizontal";
  std::string verticalAxis = "Vertical";
  float radius = 120.0f;  // reference pixels: the knob's travel
  float knobRadius = 55.0f;
  Color baseColor{1, 1, 1, 0.22f};
  Color knobColor{1, 1, 1, 0.5f};
  bool showWhenIdle = true;  // draw the base while no finger holds it
  Vec2 idlePlace{0.5f, 0.5f};  // where in the zone the idle base sits (fractions, 0,0 bottom left)
  float idleAlpha = 1.0f;      // the idle base's alpha times this: faint until a finger takes it
  static void describe(FieldTable<TouchStick>& t);

  bool held() const { return finger_.has_value(); }
  std::optional<FingerId> finger() const { return finger_; }
  Vec2 value() const { return value_; }

  bool takePress(FingerId finger, Vec2 px, const UiPlacement& at) override;
  bool acceptsPress() const override { return !finger_; }
  void pressMoved(FingerId finger, Vec2 px) override;
  void pressReleased(FingerId finger, Vec2 px) override;
  void pressCancelled(FingerId finger) override;
  void onDisable() override { letGo(); }
  void onDestroy() override { letGo(); }
  void drawWidget(Painter& painter, const UiPlacement& at) const override;

 private:
  void follow(Vec2 px, const UiPlacement& at);
  void letGo();
  void writeAxes() const;

  std::optional<FingerId> finger_;
  Vec2 base_{};  // root units, where the finger went down
  Vec2 value_{};
};

}  // namespace sb
