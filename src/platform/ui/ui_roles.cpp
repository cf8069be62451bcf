/*
 * Sorts components into role bits so that widget code can find them without repeated casts.
 * rolesOf() runs classify() once per concrete type and caches the result, which works because the
 * roles depend on the type alone. firstWith() filters an object's components by those bits.
 */
#include "platform/ui/ui_roles.h"

#include <typeinfo>
#include <unordered_map>

#include "platform/runtime/scene_object.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_group.h"
#include "platform/ui/ui_pressable.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_root.h"

namespace sb::ui {
namespace {

// The bits add up: a UiButton is also a UiPressable and gets both.
unsigned classify(const Behavior& c) {
  unsigned r = 0;
  if (dynamic_cast<const UiRect*>(&c)) r |= kRoleRect;
  if (dynamic_cast<const UiGroup*>(&c)) r |= kRoleGroup;
  if (dynamic_cast<const UiRoot*>(&c)) r |= kRoleRoot;
  if (dynamic_cast<const UiButton*>(&c)) r |= kRoleButton;
  if (dynamic_cast<const UiPressable*>(&c)) r |= kRolePressable;
  if (dynamic_cast<const UiDrawable*>(&c)) r |= kRoleDrawable;
  return r;
}

}  // namespace

unsigned rolesOf(const Behavior& c) {
  // Keyed by the type's identity (main thread only, like every widget).
  static std::unordered_map<const std::type_info*, unsigned> cache;
  const std::type_info* type = &typeid(c);
  const auto it = cache.find(type);
  if (it != cache.end()) return it->second;
  return cache[type] = classify(c);
}

// Does not test enabled(), so callers that care must do so themselves.
const Behavior* firstWith(const SceneObject& obj, Role role) {
  for (const auto& c : obj.components())
    if ((rolesOf(*c) & role) && c->lifetime().alive()) return c.get();
  return nullptr;
}

}  // namespace sb::ui
