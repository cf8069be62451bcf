#pragma once
// UiGroup: settings for a whole subtree of widgets. alpha fades it; interactable false disables every
// button and slider in it; blocksInput true makes its rectangle swallow presses that none of its widgets
// took (so widgets below it get none), false lets presses pass through the whole subtree.
#include "platform/runtime/fields.h"

namespace sb {

class UiGroup : public Behavior {
 public:
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksInput = true;
  static void describe(FieldTable<UiGroup>& t);
};

namespace ui {
// False when a group on the object or above it is not interactable.
bool groupsAllowInteraction(const SceneObject& obj);
}  // namespace ui

}  // namespace sb
