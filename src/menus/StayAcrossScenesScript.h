#pragma once
// Keeps its object (made a root if it is not one) across scene loads.
#include "platform/runtime/fields.h"

class StayAcrossScenesScript : public sb::Behavior {
 public:
  void onCreate() override;
};
