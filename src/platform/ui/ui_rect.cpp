/*
 * Reads and writes a widget's position, which is kept in the object's local position and not here.
 * Screen positions go through placement(), so they depend on the current layout of the parents;
 * under no root, reading gives a default Vec2 and writing does nothing.
 */
#include "platform/ui/ui_rect.h"

#include "platform/runtime/scene_object.h"

namespace sb {

void UiRect::describe(FieldTable<UiRect>& t) {
  t.field("anchorMin", &UiRect::anchorMin)
      .field("anchorMax", &UiRect::anchorMax)
      .field("pivot", &UiRect::pivot)
      .field("size", &UiRect::size);
}

Vec2 UiRect::anchoredPosition() const { return object().localPosition().xy(); }

void UiRect::setAnchoredPosition(Vec2 p) {
  const Vec3 old = object().localPosition();
  object().setLocalPosition({p.x, p.y, old.z});
}

Vec2 UiRect::pivotIn(const UiPlacement& p) const {
  return {lerp(p.local.min.x, p.local.max.x, pivot.x), lerp(p.local.min.y, p.local.max.y, pivot.y)};
}

Vec2 UiRect::screenPosition() const {
  const auto p = placement();
  return p ? p->toScreen(p->frame.apply(pivotIn(*p))) : Vec2{};
}

void UiRect::setScreenPosition(Vec2 px) {
  const SceneObject* parent = object().parent();
  const auto p = placement();
  const auto pp = parent ? ui::placementOf(*parent) : std::nullopt;
  if (!p || !pp) return;
  // The pivot is a fixed point of the widget's own scaling, so it reads the same in the parent's frame.
  const Vec2 target = pp->frame.unapply(pp->fromScreen(px));
  // Local position shifts the pivot one to one in this frame: with 20 stored and the pivot at 520,
  // a target of 600 stores 100.
  setAnchoredPosition(anchoredPosition() + (target - pivotIn(*p)));
}

}  // namespace sb

using sb::UiRect;
SB_COMPONENT(UiRect);
