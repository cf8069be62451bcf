#pragma once
// A horizontal list that, once let go, glides so that the item nearest its snap point sits on it.
#include <cstdint>
#include <vector>

#include "platform/runtime/fields.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_rect.h"

class ScrollRectSnap_CS : public sb::Behavior {
 public:
  sb::Ref<sb::UiRect> panel;               // the moving content
  std::vector<sb::Ref<sb::UiButton>> bttn;  // the items, in order
  sb::Ref<sb::UiRect> center;              // the snap point
  std::vector<float> distance;             // per item: distance to the snap point, times 100
  bool dragging = false;
  std::int32_t bttnDistance = 0;  // item spacing, from the first two items
  std::int32_t minButtonNum = 0;  // the item nearest the snap point
  static void describe(sb::FieldTable<ScrollRectSnap_CS>& t);

  // Bound to the list's drag start and end.
  void StartDrag() { dragging = true; }
  void EndDrag() { dragging = false; }

  void onFirstFrame() override;
  void onFrame() override;
};
