/*
 * Searches the root objects for an earlier kept one with a component of the same type name, then
 * either destroys the newcomer or keeps it.
 */
#include "platform/runtime/keep_once.h"

#include "platform/runtime/runtime.h"

namespace sb {

bool keepAcrossLoadsOnce(Behavior& c) {
  Runtime& r = c.object().runtime();
  for (SceneObject* root : r.rootObjects()) {
    // Skipping c's own root lets a repeated call on an object already kept succeed again.
    if (!root->keptAcrossLoads() || root->destroyed() || root == c.object().root()) continue;
    if (Behavior* other = root->componentByTypeName(c.typeName()); other && other != &c) {
      r.destroy(c.object());
      return false;
    }
  }
  r.keepAcrossLoads(c.object());
  return true;
}

}  // namespace sb
