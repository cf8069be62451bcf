#pragma once
// A mission's mark: the tick when met, the cross otherwise, never both.
#include "platform/runtime/fields.h"
#include "platform/ui/ui_image.h"

class CompleteMissionScript : public sb::Behavior {
 public:
  sb::Ref<sb::UiImage> checkY;  // the tick
  sb::Ref<sb::UiImage> checkX;  // the cross

  static void describe(sb::FieldTable<CompleteMissionScript>& t);

  void changeStatus(bool status);
};
