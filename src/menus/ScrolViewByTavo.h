#pragma once
// A vertical list that glides back to its rest position once let go, and is pulled back into range when
// it was dragged far out.
#include <vector>

#include "platform/runtime/fields.h"
#include "platform/ui/ui_rect.h"

class ScrolViewByTavo : public sb::Behavior {
 public:
  // Farther than this from the rest position, the content is pulled back into [minY, maxY].
  static constexpr float kFarOut = 240.0f;

  sb::Ref<sb::UiRect> rectContainer;  // the moving content
  bool dragging = false;
  float maxY = 0;
  float minY = 0;
  std::vector<float> distance;  // element 0: the rest position
  static void describe(sb::FieldTable<ScrolViewByTavo>& t);

  void StartDrag() { dragging = true; }
  void UnDrag() { dragging = false; }

  void onFrame() override;
};
