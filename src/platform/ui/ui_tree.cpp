#include "platform/ui/ui_tree.h"

#include <algorithm>
#include <vector>

#include "platform/runtime/runtime.h"
#include "platform/ui/ui_group.h"
#include "platform/ui/ui_pressable.h"
#include "platform/ui/ui_root.h"

namespace sb::ui {
namespace {

using Visit = std::function<void(SceneObject&, const UiPlacement&)>;

void walk(SceneObject& obj, const UiPlacement& here, const Visit& visit) {
  visit(obj, here);
  for (SceneObject* child : obj.children()) {
    // A nested root is a layer of its own, drawn in its own turn.
    if (!child->activeInHierarchy() || child->destroyed() || child->getComponent<UiRoot>()) continue;
    walk(*child, enter(here, *child), visit);
  }
}

std::vector<UiRoot*> rootsInOrder() {
  if (!Runtime::hasCurrent()) return {};
  std::vector<UiRoot*> roots;
  for (UiRoot* r : rt().findObjectsOfType<UiRoot>())
    if (r->enabled()) roots.push_back(r);
  std::stable_sort(roots.begin(), roots.end(),
                   [](const UiRoot* a, const UiRoot* b) { return a->order < b->order; });
  return roots;
}

// What a press can land on, in draw order.
struct PressSpot {
  UiPressable* pressable;  // null: a blocking group's rectangle
  UiPlacement at;
};

std::vector<PressSpot> pressSpots(Vec2 screen) {
  std::vector<PressSpot> spots;
  forEachWidget(screen, [&spots](SceneObject& obj, const UiPlacement& at) {
    if (!at.reachable) return;
    // On one object the group lies under the object's own widgets.
    if (const auto* g = obj.getComponent<UiGroup>(); g && g->enabled() && g->blocksInput)
      spots.push_back({nullptr, at});
    for (UiPressable* p : obj.getComponents<UiPressable>())
      if (p->enabled()) spots.push_back({p, at});
  });
  return spots;
}

}  // namespace

void forEachWidget(Vec2 screen, const Visit& visit) {
  for (UiRoot* root : rootsInOrder()) {
    SceneObject& obj = root->object();
    if (obj.activeInHierarchy() && !obj.destroyed()) walk(obj, rootPlacement(obj, screen), visit);
  }
}

UiPressable* routePress(FingerId finger, Vec2 px, Vec2 screen) {
  const std::vector<PressSpot> spots = pressSpots(screen);
  for (auto it = spots.rbegin(); it != spots.rend(); ++it) {
    if (!it->pressable) {
      if (it->at.containsScreen(px)) return nullptr;
      continue;
    }
    if (it->pressable->hits(px, it->at) && it->pressable->takePress(finger, px, it->at)) return it->pressable;
  }
  return nullptr;
}

}  // namespace sb::ui
