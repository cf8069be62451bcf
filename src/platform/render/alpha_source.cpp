#include "platform/render/alpha_source.h"

#include "platform/runtime/scene_object.h"

namespace sb {

float inheritedAlpha(const SceneObject& o) {
  float alpha = 1.0f;
  // Called for every drawn thing each frame: walks the components in place rather than collecting them.
  for (const SceneObject* p = &o; p; p = p->parent())
    for (const auto& c : p->components())
      if (c->lifetime().alive())
        if (const auto* source = dynamic_cast<const AlphaSource*>(c.get())) alpha *= source->alphaFactor();
  return alpha;
}

}  // namespace sb
