#pragma once
// UiScroll: a viewport whose content is dragged with the finger. A press on the viewport, or on a button
// inside it, becomes a drag once the finger has moved a few pixels; the content then follows the finger
// on the allowed axes until the release. Snapping and limits are left to the game's own components,
// which read dragging() or bind onDragStart / onDragEnd.
#include <optional>

#include "platform/runtime/fields.h"
#include "platform/ui/ui_event.h"
#include "platform/ui/ui_pressable.h"
#include "platform/ui/ui_rect.h"

namespace sb {

class UiScroll : public UiPressable {
 public:
  static constexpr float kDragThresholdPixels = 10.0f;

  Ref<UiRect> content;
  bool horizontal = true;
  bool vertical = true;
  UiEvent<> onDragStart;
  UiEvent<> onDragEnd;
  static void describe(FieldTable<UiScroll>& t);

  Vec2 contentPosition() const { return content ? content->anchoredPosition() : Vec2{}; }
  void setContentPosition(Vec2 p);
  bool dragging() const { return dragging_; }

  // A press that began at pressPx on a widget inside the viewport turns into this drag.
  void takeDrag(FingerId finger, Vec2 pressPx, Vec2 nowPx);

  bool takePress(FingerId finger, Vec2 px, const UiPlacement& at) override;
  void pressMoved(FingerId finger, Vec2 px) override;
  void pressReleased(FingerId finger, Vec2 px) override;
  void pressCancelled(FingerId finger) override;
  void onDisable() override;

 private:
  void follow(Vec2 px);
  void endDrag();

  std::optional<FingerId> finger_;
  Vec2 pressPx_{};
  Vec2 contentAtPress_{};
  bool dragging_ = false;
};

// The scroll container that a drag starting on obj belongs to (the nearest one above it), or null.
UiScroll* scrollAround(const SceneObject& obj);

}  // namespace sb
