#include "platform/render/alpha_source.h"

#include "platform/runtime/scene_object.h"

namespace sb {

float inheritedAlpha(const SceneObject& o) {
  float alpha = 1.0f;
  for (const SceneObject* p = &o; p; p = p->parent())
    for (auto* source : p->getComponents<AlphaSource>()) alpha *= source->alphaFactor();
  return alpha;
}

}  // namespace sb
