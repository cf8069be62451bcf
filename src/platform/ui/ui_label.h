#pragma once
// UiLabel: text in its rectangle, vertically centred; lines split at '\n'. fontSize is in reference
// pixels, so text scales with the screen like everything else on the root.
#include <string>

#include "platform/render/painter.h"
#include "platform/runtime/fields.h"
#include "platform/ui/ui_pressable.h"

namespace sb {

// Horizontal placement of a label's lines in its rectangle.
enum class UiTextAnchor { Left, Center, Right };
template <>
struct EnumNames<UiTextAnchor> {
  static const std::vector<std::string>& names();  // "left", "center", "right"
};

class UiLabel : public Behavior, public UiDrawable {
 public:
  std::string text;
  float fontSize = 36.0f;
  Color color{};
  UiTextAnchor alignment = UiTextAnchor::Center;
  bool bold = false;
  static void describe(FieldTable<UiLabel>& t);

  void setText(std::string s) { text = std::move(s); }
  void drawWidget(Painter& painter, const UiPlacement& at) const override;
};

}  // namespace sb
