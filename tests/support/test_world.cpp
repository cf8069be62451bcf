/*
 * Removes combat feel objects and camera scripts from a scene, and builds fixture paths.
 */
#include "support/test_world.h"

#include "camera/CameraScript.h"

namespace sbtest {

void takeOutCombatFeel(sb::Runtime& rt) {
  // A root the scene lacks is skipped.
  for (const char* root : {"CombatFeel", "Sounds"})
    if (sb::SceneObject* o = rt.findByName(root)) rt.destroyNow(*o);
  for (auto* c : rt.findObjectsOfType<CameraScript>()) rt.destroyNow(*c);
}

std::string fixtureAssets(const std::string& name) { return std::string(SB_TESTS_DIR) + "/fixtures/" + name; }

}  // namespace sbtest
