/*
 * Draws a text line by line, centred as a block on the middle of the rectangle. drawWidget() turns
 * the font size into screen pixels, combines the label's colour with the button tint and the group
 * alpha, then splits the text and steps down one line at a time.
 */
#include "platform/ui/ui_label.h"

#include <vector>

#include "platform/runtime/scene_object.h"
#include "platform/ui/ui_button.h"

namespace sb {
namespace {

constexpr float kLineHeight = 1.2f;  // in font sizes

// Starts with one line, so the result is never empty and drawWidget() can subtract 1 from its
// size.
std::vector<std::string> splitLines(const std::string& s) {
  std::vector<std::string> lines(1);
  for (const char c : s) {
    if (c == '\n')
      lines.emplace_back();
    else if (c != '\r')  // "\r\n" is one line break
      lines.back() += c;
  }
  return lines;
}

TextAlign painterAlign(UiTextAnchor a) {
  switch (a) {
    case UiTextAnchor::Left:
      return TextAlign::Left;
    case UiTextAnchor::Right:
      return TextAlign::Right;
    case UiTextAnchor::Center:
      break;
  }
  return TextAlign::Center;
}

}  // namespace

const std::vector<std::string>& EnumNames<UiTextAnchor>::names() {
  static const std::vector<std::string> n{"left", "center", "right"};
  return n;
}

void UiLabel::describe(FieldTable<UiLabel>& t) {
  t.field("text", &UiLabel::text)
      .field("fontSize", &UiLabel::fontSize)
      .field("color", &UiLabel::color)
      .field("alignment", &UiLabel::alignment)
      .field("bold", &UiLabel::bold);
}

void UiLabel::drawWidget(Painter& painter, const UiPlacement& at) const {
  if (text.empty()) return;
  const UiBox b = at.screenBox();
  const float pixels = fontSize * at.pixelsPerUnit * at.frame.scale.y;
  if (pixels < 1.0f) return;
  Color c = multiply(color, buttonTintOn(object()));
  c.a *= at.alpha;
  const float x =
      alignment == UiTextAnchor::Left ? b.min.x : (alignment == UiTextAnchor::Right ? b.max.x : b.center().x);
  const std::vector<std::string> lines = splitLines(text);
  const float step = pixels * kLineHeight;
  // Three lines at 50 pixels have a step of 60, so the first sits 60 above the centre.
  float y = b.center().y - step * static_cast<float>(lines.size() - 1) * 0.5f;
  for (const auto& line : lines) {
    // Empty lines draw nothing but still take up their height.
    if (!line.empty()) painter.text(line, {x, y}, pixels, c, painterAlign(alignment), bold);
    y += step;
  }
}

}  // namespace sb

using sb::UiLabel;
SB_COMPONENT(UiLabel);
