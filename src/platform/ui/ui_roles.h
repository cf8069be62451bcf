#pragma once
// What a component is to the widget layer, found once per component type: the layout and drawing walks
// ask this for every component of every widget each frame, and a dynamic_cast each time costs too much.
#include "platform/runtime/behavior.h"

namespace sb {

class SceneObject;

namespace ui {

enum Role : unsigned {
  kRoleRect = 1u << 0,
  kRoleGroup = 1u << 1,
  kRoleRoot = 1u << 2,
  kRoleButton = 1u << 3,
  kRolePressable = 1u << 4,
  kRoleDrawable = 1u << 5,
};

unsigned rolesOf(const Behavior& c);

// The first live component of the object with that role.
const Behavior* firstWith(const SceneObject& obj, Role role);
template <class T>
const T* firstAs(const SceneObject& obj, Role role) {
  return static_cast<const T*>(firstWith(obj, role));
}

}  // namespace ui
}  // namespace sb
