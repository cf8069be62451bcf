/*
 * Declares the label's scene-data fields, numbers labels as they are created and works out glyph
 * height in pixels.
 */
#include "platform/render/text_sprite.h"

#include <cmath>

#include "platform/render/pose.h"
#include "platform/runtime/scene_object.h"

namespace sb {

namespace {
std::uint64_t gNextTextOrder = 0;
}

// The codec casts a name's position to TextAlign, so reordering this list changes what scene data
// means.
const std::vector<std::string>& EnumNames<TextAlign>::names() {
  static const std::vector<std::string> n{"left", "center", "right"};
  return n;
}

void TextSprite::describe(FieldTable<TextSprite>& t) {
  t.field("text", &TextSprite::text);
  t.field("pixelSize", &TextSprite::pixelSize);
  t.field("worldSize", &TextSprite::worldSize);
  t.field("color", &TextSprite::color);
  t.field("sortingOrder", &TextSprite::sortingOrder);
  t.field("alignment", &TextSprite::alignment);
  t.field("bold", &TextSprite::bold);
  t.field("offset", &TextSprite::offset);
}

float TextSprite::screenPixelSize(float pixelsPerUnit) const {
  const float scale = decompose(object().worldMatrix()).scale.y;
  // A positive worldSize wins: 0.5 at 100 pixels per unit and scale 2 gives 100, while pixelSize
  // 32 gives 64 at any zoom.
  const float base = worldSize > 0 ? worldSize * pixelsPerUnit : pixelSize;
  return base * scale;
}

void TextSprite::onCreate() { order_ = ++gNextTextOrder; }

}  // namespace sb

using sb::TextSprite;
SB_COMPONENT(TextSprite);
