#pragma once
// Screens show and hide parts that a scene may leave out; a missing one is skipped.
#include "platform/runtime/scene_object.h"

namespace sb {

inline void show(const Ref<SceneObject>& o, bool on) {
  if (o) o->setActive(on);
}

// A component's object.
template <class T>
void show(const Ref<T>& c, bool on) {
  if (c) c->object().setActive(on);
}

}  // namespace sb
