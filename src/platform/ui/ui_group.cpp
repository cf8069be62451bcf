/*
 * Loads a group's settings and tells whether an object may be used by climbing through its
 * parents: one enabled group with interactable false is enough to refuse, and disabled groups are
 * ignored.
 */
#include "platform/ui/ui_group.h"

#include "platform/runtime/scene_object.h"
#include "platform/ui/ui_roles.h"

namespace sb {

void UiGroup::describe(FieldTable<UiGroup>& t) {
  t.field("alpha", &UiGroup::alpha)
      .field("interactable", &UiGroup::interactable)
      .field("blocksInput", &UiGroup::blocksInput);
}

namespace ui {
bool groupsAllowInteraction(const SceneObject& obj) {
  for (const SceneObject* o = &obj; o; o = o->parent())
    if (const auto* g = firstAs<UiGroup>(*o, kRoleGroup); g && g->enabled() && !g->interactable) return false;
  return true;
}
}  // namespace ui

}  // namespace sb

using sb::UiGroup;
SB_COMPONENT(UiGroup);
