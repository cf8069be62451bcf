#pragma once
// UiRoot: a screen-space layer of widgets. Its children are laid out in reference pixels and scaled to
// the screen: matchHeight 0 keeps the reference width across the screen, 1 the reference height, values
// between blend the two (in log space, so 0.5 treats a screen twice as wide like one half as tall).
#include <vector>

#include "platform/core/math.h"
#include "platform/runtime/fields.h"

namespace sb {

class UiRoot : public Behavior {
 public:
  Vec2 referenceResolution{1920, 1080};
  float matchHeight = 0.5f;
  int order = 0;  // roots with a higher order draw later, over the others
  static void describe(FieldTable<UiRoot>& t);

  float pixelsPerUnit(Vec2 screen) const;
  // The root's size in reference pixels on a screen of that size.
  Vec2 sizeOn(Vec2 screen) const { return screen / pixelsPerUnit(screen); }

  // The enabled roots on active objects of a runtime: by order, then by creation.
  static std::vector<UiRoot*> live(const Runtime& rt);

  void onEnable() override;
  void onDisable() override;
};

}  // namespace sb
