#pragma once
// Sprite: a box, circle or image drawn at its object's placement. Drawn by sorting order, then creation order.
#include <string>

#include "platform/core/math.h"
#include "platform/runtime/fields.h"

namespace sb {

enum class SpriteShape { Box, Circle, Image };
template <>
struct EnumNames<SpriteShape> {
  static const std::vector<std::string>& names();  // "box", "circle", "image"
};

class Sprite : public Behavior {
 public:
  SpriteShape shape = SpriteShape::Box;
  Vec2 size{1, 1};        // world units, before the object's scale
  Vec2 offset{};          // local offset of the centre
  Color color{};
  int sortingOrder = 0;
  bool shown = true;
  std::string image;      // path under assets/ for image sprites
  static void describe(FieldTable<Sprite>& t);

  void setColor(Color c) { color = c; }
  void setColor32(Color32 c) { color = c.toFloat(); }
  Color32 color32() const { return color.to32(); }
  // Size in world units, the object's scale applied (what the camera sees).
  Vec2 worldSize() const;
  std::uint64_t creationOrder() const { return order_; }

  void onCreate() override;

 private:
  std::uint64_t order_ = 0;
};

}  // namespace sb
