/*
 * Computes where a widget lies by carrying a placement from its root down to it. rootPlacement()
 * covers the screen in root units, and enter() adjusts that for one object at a time, as
 * placementOf() does along the parent chain. Children are laid out in local, which leaves out the
 * frame's scaling; box includes it.
 */
#include "platform/ui/ui_layout.h"

#include <algorithm>
#include <vector>

#include "platform/render/camera.h"
#include "platform/runtime/scene_object.h"
#include "platform/ui/ui_group.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_roles.h"
#include "platform/ui/ui_root.h"

namespace sb {

Vec2 UiFrame::unapply(Vec2 p) const {
  auto inv = [](float s) { return s != 0.0f ? 1.0f / s : 0.0f; };
  return {(p.x - offset.x) * inv(scale.x), (p.y - offset.y) * inv(scale.y)};
}

UiFrame UiFrame::then(const UiFrame& inner) const {
  return {apply(inner.offset), {scale.x * inner.scale.x, scale.y * inner.scale.y}};
}

UiBox UiFrame::apply(const UiBox& b) const {
  const Vec2 a = apply(b.min), c = apply(b.max);  // a negative scale mirrors: keep min below max
  return {{std::min(a.x, c.x), std::min(a.y, c.y)}, {std::max(a.x, c.x), std::max(a.y, c.y)}};
}

// y flips: on a screen 1080 pixels high at one pixel per unit, y from 100 to 300 becomes 780 to
// 980, so the box's max.y gives the top edge.
UiBox UiPlacement::screenBox() const {
  const Vec2 topLeft = toScreen({box.min.x, box.max.y});
  const Vec2 bottomRight = toScreen({box.max.x, box.min.y});
  return {topLeft, bottomRight};
}

namespace ui {
namespace {

void applyRect(UiPlacement& p, const UiRect& r, const SceneObject& obj) {
  const Vec2 parentMin = p.local.min, parentSize = p.local.size();
  const Vec2 aMin{parentMin.x + parentSize.x * r.anchorMin.x, parentMin.y + parentSize.y * r.anchorMin.y};
  const Vec2 aMax{parentMin.x + parentSize.x * r.anchorMax.x, parentMin.y + parentSize.y * r.anchorMax.y};
  // With a parent 1000 wide, anchors and pivot at 0.5, size 100 and local x 20, both anchors fall
  // on 500, the pivot on 520, and the rectangle spans 470 to 570.
  const Vec2 size = (aMax - aMin) + r.size;
  const Vec2 reference{lerp(aMin.x, aMax.x, r.pivot.x), lerp(aMin.y, aMax.y, r.pivot.y)};
  const Vec2 pivot = reference + obj.localPosition().xy();
  p.local = {{pivot.x - size.x * r.pivot.x, pivot.y - size.y * r.pivot.y},
             {pivot.x + size.x * (1 - r.pivot.x), pivot.y + size.y * (1 - r.pivot.y)}};
  const Vec3 s = obj.localScale();
  // The pivot stays put under scaling: with scale 2 and pivot 520 the offset is -520, so 470 to
  // 570 becomes 420 to 620.
  const UiFrame aboutPivot{{pivot.x - s.x * pivot.x, pivot.y - s.y * pivot.y}, {s.x, s.y}};
  p.frame = p.frame.then(aboutPivot);
  p.box = p.frame.apply(p.local);
}

// The flags can only turn false on the way down, so an inner group cannot undo an outer one.
void applyGroup(UiPlacement& p, const UiGroup& g) {
  p.alpha *= clamp01(g.alpha);
  p.interactable = p.interactable && g.interactable;
  p.reachable = p.reachable && g.blocksInput;
}

}  // namespace

Vec2 screenSize() { return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}; }

UiPlacement enter(const UiPlacement& parent, const SceneObject& obj) {
  UiPlacement p = parent;
  // Without a UiRect the object keeps its parent's rectangle, and its own position and scale are
  // not applied.
  if (const auto* r = firstAs<UiRect>(obj, kRoleRect)) applyRect(p, *r, obj);
  if (const auto* g = firstAs<UiGroup>(obj, kRoleGroup); g && g->enabled()) applyGroup(p, *g);
  return p;
}

UiPlacement rootPlacement(const SceneObject& rootObj, Vec2 screen) {
  UiPlacement p;
  const auto* root = firstAs<UiRoot>(rootObj, kRoleRoot);
  p.pixelsPerUnit = root ? root->pixelsPerUnit(screen) : 1.0f;
  p.screenHeight = screen.y;
  p.local = {{0, 0}, screen / p.pixelsPerUnit};
  p.box = p.local;
  // placementOf() does not pass the root to enter(), so the root's own group is applied here.
  if (const auto* g = firstAs<UiGroup>(rootObj, kRoleGroup); g && g->enabled()) applyGroup(p, *g);
  return p;
}

std::optional<UiPlacement> placementOf(const SceneObject& obj, Vec2 screen) {
  std::vector<const SceneObject*> chain;  // obj up to (not including) its root
  const SceneObject* o = &obj;
  while (o && !firstWith(*o, kRoleRoot)) {
    chain.push_back(o);
    o = o->parent();
  }
  if (!o) return std::nullopt;
  UiPlacement p = rootPlacement(*o, screen);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) p = enter(p, **it);
  return p;
}

std::optional<UiPlacement> placementOf(const SceneObject& obj) { return placementOf(obj, screenSize()); }

}  // namespace ui
}  // namespace sb
