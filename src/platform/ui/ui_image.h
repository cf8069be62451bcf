#pragma once
// UiImage: an image file (under assets/) stretched over its rectangle, or, without one, a plain
// rectangle of its colour with optionally rounded corners. On a button's object it takes the
// button's tint.
#include <string>

#include "platform/runtime/fields.h"
#include "platform/ui/ui_pressable.h"

namespace sb {

class UiImage : public Behavior, public UiDrawable {
 public:
  std::string image;
  Color color{};
  float cornerRadius = 0.0f;  // reference pixels
  static void describe(FieldTable<UiImage>& t);

  void setColor(Color c) { color = c; }
  void setColor32(Color32 c) { color = c.toFloat(); }
  void drawWidget(Painter& painter, const UiPlacement& at) const override;
};

namespace ui {
// A filled rectangle with rounded corners, in rows so that translucent colours blend evenly.
void fillRoundedRect(Painter& painter, const UiBox& screenBox, float radius, Color color);
}  // namespace ui

}  // namespace sb
