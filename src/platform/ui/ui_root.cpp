#include "platform/ui/ui_root.h"

#include <cmath>

namespace sb {

void UiRoot::describe(FieldTable<UiRoot>& t) {
  t.field("referenceResolution", &UiRoot::referenceResolution)
      .field("matchHeight", &UiRoot::matchHeight)
      .field("order", &UiRoot::order);
}

float UiRoot::pixelsPerUnit(Vec2 screen) const {
  if (screen.x <= 0 || screen.y <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1.0f;
  const float byWidth = std::log2(screen.x / referenceResolution.x);
  const float byHeight = std::log2(screen.y / referenceResolution.y);
  return std::exp2(lerp(byWidth, byHeight, clamp01(matchHeight)));
}

}  // namespace sb

using sb::UiRoot;
SB_COMPONENT(UiRoot);
