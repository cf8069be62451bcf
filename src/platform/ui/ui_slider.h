#pragma once
// UiSlider: a horizontal slider from minValue (left) to maxValue (right). A press on it moves the handle
// under the finger and dragging keeps it there; every change of the value fires onValueChanged.
#include <optional>

#include "platform/runtime/fields.h"
#include "platform/ui/ui_event.h"
#include "platform/ui/ui_pressable.h"

namespace sb {

class UiSlider : public UiPressable, public UiDrawable {
 public:
  float minValue = 0.0f;
  float maxValue = 1.0f;
  float value = 0.0f;
  bool wholeNumbers = false;
  bool interactable = true;
  UiEvent<float> onValueChanged;
  Color trackColor{0.2f, 0.2f, 0.25f, 0.9f};
  Color fillColor{0.95f, 0.75f, 0.2f, 1.0f};
  Color handleColor{1, 1, 1, 1};
  Color disabledTint{0.55f, 0.55f, 0.55f, 0.6f};
  static void describe(FieldTable<UiSlider>& t);

  // Clamped to the range (and rounded with wholeNumbers); fires onValueChanged when the value changes.
  void setValue(float v);
  // The same without telling anyone (restoring a stored setting).
  void setValueQuiet(float v) { value = constrain(v); }
  float normalizedValue() const;
  bool isInteractable() const;
  bool dragging() const { return finger_.has_value(); }

  void onCreate() override { value = constrain(value); }
  void onDisable() override { finger_.reset(); }
  bool takePress(FingerId finger, Vec2 px, const UiPlacement& at) override;
  void pressMoved(FingerId finger, Vec2 px) override;
  void pressReleased(FingerId finger, Vec2 px) override;
  void pressCancelled(FingerId finger) override;
  void drawWidget(Painter& painter, const UiPlacement& at) const override;

 private:
  float constrain(float v) const;
  void followFinger(Vec2 px, const UiPlacement& at);

  std::optional<FingerId> finger_;
};

}  // namespace sb
