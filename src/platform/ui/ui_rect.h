#pragma once
// UiRect: a widget's rectangle, anchored in its parent's.
//
// The anchors are fractions of the parent rectangle (0,0 bottom left, 1,1 top right). The object's local
// position is the offset of the pivot from the anchors' reference point, in reference pixels; its local
// scale scales the widget (and its children) about the pivot. size is added to the span between the
// anchors: with both anchors at one point it is the plain size, with stretched anchors a margin.
#include "platform/core/math.h"
#include "platform/runtime/fields.h"
#include "platform/ui/ui_layout.h"

namespace sb {

class UiRect : public Behavior {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 size{100, 100};
  static void describe(FieldTable<UiRect>& t);

  Vec2 anchoredPosition() const;
  void setAnchoredPosition(Vec2 p);
  // The pivot in screen pixels (top left origin); setting it moves the anchored position to match.
  Vec2 screenPosition() const;
  void setScreenPosition(Vec2 px);
  std::optional<UiPlacement> placement() const { return ui::placementOf(object()); }

 private:
  Vec2 pivotIn(const UiPlacement& p) const;  // the pivot in the widget's layout frame
};

}  // namespace sb
