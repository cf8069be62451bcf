/*
 * Draws a named texture stretched over the widget's box, tinted by its color, and draws nothing
 * while no name is set.
 */
#include "platform/ui/ui_texture.h"

#include "platform/render/painter.h"

namespace sb {

void UiTexture::describe(FieldTable<UiTexture>& t) {
  t.field("texture", &UiTexture::texture).field("color", &UiTexture::color);
}

void UiTexture::drawWidget(Painter& painter, const UiPlacement& at) const {
  if (texture.empty()) return;
  Color c = color;
  // The placement's alpha multiplies the color's own.
  c.a *= at.alpha;
  const UiBox b = at.screenBox();
  painter.image(texture, b.center(), b.size(), 0, c);
}

}  // namespace sb

using sb::UiTexture;
SB_COMPONENT(UiTexture);
