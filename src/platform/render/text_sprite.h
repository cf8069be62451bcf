#pragma once
// TextSprite: a text label placed in the world (floating hit texts, coin rewards). Screen-space labels
// are widgets.
#include <string>

#include "platform/core/math.h"
#include "platform/render/painter.h"
#include "platform/runtime/fields.h"

namespace sb {

template <>
struct EnumNames<TextAlign> {
  static const std::vector<std::string>& names();  // "left", "center", "right"
};

class TextSprite : public Behavior {
 public:
  std::string text;
  float pixelSize = 32;   // glyph height in screen pixels, used while worldSize is 0
  float worldSize = 0;    // glyph height in world units (follows the camera's zoom) when above 0
  Color color{};
  int sortingOrder = 0;
  TextAlign alignment = TextAlign::Center;
  bool bold = true;
  Vec2 offset{};          // local offset of the anchor point
  static void describe(FieldTable<TextSprite>& t);

  void setText(std::string s) { text = std::move(s); }
  // Height in pixels on a screen showing pixelsPerUnit pixels per world unit, the object's scale applied.
  float screenPixelSize(float pixelsPerUnit) const;
  std::uint64_t creationOrder() const { return order_; }

  void onCreate() override;

 private:
  std::uint64_t order_ = 0;
};

}  // namespace sb
