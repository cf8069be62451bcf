/*
 * Declares the sprite's scene-data fields, numbers sprites as they are created and works out world
 * size from the object's matrix.
 */
#include "platform/render/sprite.h"

#include <cmath>

#include "platform/render/pose.h"
#include "platform/runtime/scene_object.h"

namespace sb {

namespace {
std::uint64_t gNextSpriteOrder = 0;
}

// The codec casts a name's position to SpriteShape, so this order must follow the enum.
const std::vector<std::string>& EnumNames<SpriteShape>::names() {
  static const std::vector<std::string> n{"box", "circle", "image"};
  return n;
}

void Sprite::describe(FieldTable<Sprite>& t) {
  t.field("shape", &Sprite::shape);
  t.field("size", &Sprite::size);
  t.field("offset", &Sprite::offset);
  t.field("color", &Sprite::color);
  t.field("sortingOrder", &Sprite::sortingOrder);
  t.field("shown", &Sprite::shown);
  t.field("image", &Sprite::image);
}

Vec2 Sprite::worldSize() const {
  const Vec2 s = decompose(object().worldMatrix()).scale;
  // A negative scale still gives a positive extent: size.x 2 at scale.x -3 gives 6.
  return {size.x * std::fabs(s.x), size.y * std::fabs(s.y)};
}

void Sprite::onCreate() { order_ = ++gNextSpriteOrder; }

}  // namespace sb

using sb::Sprite;
SB_COMPONENT(Sprite);
