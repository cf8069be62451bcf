/*
 * Walks the active widgets in draw order and uses that walk to find what a press lands on.
 * forEachWidget goes depth first from each live root, deriving every child's placement from its
 * parent's. pressSpots records pressables and blocking groups as they are visited, and both
 * lookups read that list backwards, so the topmost spot is tried first.
 */
#include "platform/ui/ui_tree.h"

#include <algorithm>
#include <vector>

#include "platform/runtime/runtime.h"
#include "platform/ui/ui_group.h"
#include "platform/ui/ui_pressable.h"
#include "platform/ui/ui_roles.h"
#include "platform/ui/ui_root.h"

namespace sb::ui {
namespace {

using Visit = std::function<void(SceneObject&, const UiPlacement&)>;

void walk(SceneObject& obj, const UiPlacement& here, const Visit& visit) {
  visit(obj, here);
  for (SceneObject* child : obj.children()) {
    // A nested root is a layer of its own, drawn in its own turn.
    if (!child->activeInHierarchy() || child->destroyed() || firstWith(*child, kRoleRoot)) continue;
    walk(*child, enter(here, *child), visit);
  }
}

// What a press can land on, in draw order.
struct PressSpot {
  UiPressable* pressable;  // null: a blocking group's rectangle
  UiPlacement at;
};

std::vector<PressSpot> pressSpots(Vec2 screen) {
  std::vector<PressSpot> spots;
  forEachWidget(screen, [&spots](SceneObject& obj, const UiPlacement& at) {
    // An unreachable object adds no spot, so it neither takes presses nor blocks them.
    if (!at.reachable) return;
    // On one object the group lies under the object's own widgets.
    if (const auto* g = firstAs<UiGroup>(obj, kRoleGroup); g && g->enabled() && g->blocksInput)
      spots.push_back({nullptr, at});
    // The role bit is what makes the static_cast below valid. Of two pressables on one object, the
    // later component is tried first.
    for (const auto& c : obj.components())
      if ((rolesOf(*c) & kRolePressable) && c->isActiveAndEnabled())
        spots.push_back({static_cast<UiPressable*>(c.get()), at});
  });
  return spots;
}

}  // namespace

void forEachWidget(Vec2 screen, const Visit& visit) {
  if (!Runtime::hasCurrent()) return;
  for (UiRoot* root : UiRoot::live(rt())) {
    SceneObject& obj = root->object();
    // Checked again because a visit under an earlier root may have switched this one off.
    if (obj.activeInHierarchy() && !obj.destroyed()) walk(obj, rootPlacement(obj, screen), visit);
  }
}

UiPressable* routePress(FingerId finger, Vec2 px, Vec2 screen) {
  // The list is complete before any takePress runs, so a handler that changes the tree can't
  // disturb the walk.
  const std::vector<PressSpot> spots = pressSpots(screen);
  for (auto it = spots.rbegin(); it != spots.rend(); ++it) {
    if (!it->pressable) {
      // The group's own children come later in the list and have already been tried; what remains
      // lies beneath it.
      if (it->at.containsScreen(px)) return nullptr;
      continue;
    }
    // A widget that is hit may still refuse, and the search then goes on below it. pressableAt
    // doesn't ask, so the two can give different answers.
    if (it->pressable->hits(px, it->at) && it->pressable->takePress(finger, px, it->at)) return it->pressable;
  }
  return nullptr;
}

UiPressable* pressableAt(Vec2 px, Vec2 screen) {
  const std::vector<PressSpot> spots = pressSpots(screen);
  for (auto it = spots.rbegin(); it != spots.rend(); ++it) {
    if (!it->pressable) {
      if (it->at.containsScreen(px)) return nullptr;
      continue;
    }
    if (it->pressable->hits(px, it->at)) return it->pressable;
  }
  return nullptr;
}

}  // namespace sb::ui
