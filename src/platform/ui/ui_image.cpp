#include "platform/ui/ui_image.h"

#include <algorithm>
#include <cmath>

#include "platform/render/painter.h"
#include "platform/runtime/scene_object.h"
#include "platform/ui/ui_button.h"

namespace sb {

void UiImage::describe(FieldTable<UiImage>& t) {
  t.field("image", &UiImage::image)
      .field("color", &UiImage::color)
      .field("cornerRadius", &UiImage::cornerRadius);
}

void UiImage::drawWidget(Painter& painter, const UiPlacement& at) const {
  Color c = multiply(color, buttonTintOn(object()));
  c.a *= at.alpha;
  if (c.a <= 0.0f) return;
  const UiBox b = at.screenBox();
  if (!image.empty()) return painter.image(image, b.center(), b.size(), 0, c);
  const float radius = cornerRadius * at.pixelsPerUnit * at.unitScale();
  if (radius >= 1.0f) return ui::fillRoundedRect(painter, b, radius, c);
  painter.fillRect(b.center(), b.size(), 0, c);
}

namespace ui {

void fillRoundedRect(Painter& painter, const UiBox& box, float radius, Color color) {
  // Whole pixels: rows on fractional edges would overlap or leave seams that show through translucent colours.
  const UiBox b{{std::round(box.min.x), std::round(box.min.y)}, {std::round(box.max.x), std::round(box.max.y)}};
  const Vec2 size = b.size();
  const float r = std::round(std::min({radius, size.x * 0.5f, size.y * 0.5f}));
  const float midHeight = size.y - 2 * r;
  if (midHeight > 0) painter.fillRect(b.center(), {size.x, midHeight}, 0, color);
  // Corner bands, one pixel row at a time, each row as wide as the circle allows at that height.
  for (int i = 0; i < static_cast<int>(r); ++i) {
    const float dy = r - (static_cast<float>(i) + 0.5f);  // from the corner circles' centre line
    const float inset = std::round(r - std::sqrt(std::max(0.0f, r * r - dy * dy)));
    const float width = size.x - 2 * inset;
    painter.fillRect({b.center().x, b.min.y + static_cast<float>(i) + 0.5f}, {width, 1}, 0, color);
    painter.fillRect({b.center().x, b.max.y - static_cast<float>(i) - 0.5f}, {width, 1}, 0, color);
  }
}

}  // namespace ui
}  // namespace sb

using sb::UiImage;
SB_COMPONENT(UiImage);
