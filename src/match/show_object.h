#pragma once
// Screens show and hide parts that a scene may leave out; a missing one is skipped.
#include "platform/runtime/scene_object.h"

namespace match {
inline void show(const sb::Ref<sb::SceneObject>& o, bool on) {
  if (o) o->setActive(on);
}
}  // namespace match
