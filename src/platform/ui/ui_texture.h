#pragma once
// UiTexture: a picture chosen at run time (a fetched image, a screenshot), stretched over its rectangle.
// texture names what the Painter draws: an image path under assets/, or the name a texture was
// registered under with the renderer.
#include <string>

#include "platform/runtime/fields.h"
#include "platform/ui/ui_pressable.h"

namespace sb {

class UiTexture : public Behavior, public UiDrawable {
 public:
  std::string texture;
  Color color{};
  static void describe(FieldTable<UiTexture>& t);

  void setTexture(std::string name) { texture = std::move(name); }
  void drawWidget(Painter& painter, const UiPlacement& at) const override;
};

}  // namespace sb
