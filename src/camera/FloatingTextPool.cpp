/*
 * Builds a pool of inactive copies and shows a text by activating the first one not active in the
 * hierarchy. A copy can be handed out again once it has been deactivated elsewhere.
 */
#include "camera/FloatingTextPool.h"

#include "camera/TitleSkillEffect.h"
#include "platform/runtime/runtime.h"

namespace floating_text {

namespace {
constexpr float kSlotDrop = 0.5f;  // simultaneous texts stack downwards
}

std::vector<sb::Ref<sb::SceneObject>> buildPool(sb::SceneObject& owner, const sb::TemplateRef& pref,
                                                std::int32_t count) {
  std::vector<sb::Ref<sb::SceneObject>> pool;
  if (!pref) return pool;
  for (std::int32_t i = 0; i < count; ++i) {
    sb::SceneObject& copy = sb::rt().instantiate(pref, &owner);
    copy.setName(copy.name() + std::to_string(i));
    copy.setActive(false);
    pool.emplace_back(&copy);
  }
  return pool;
}

void show(const std::vector<sb::Ref<sb::SceneObject>>& pool, sb::Vec3 pos, const std::string& txt) {
  for (std::size_t i = 0; i < pool.size(); ++i) {
    sb::SceneObject* copy = pool[i].get();
    if (!copy || copy->activeInHierarchy()) continue;
    // The drop follows the slot's index: slot 0 appears at pos, slot 3 appears 1.5 lower, and z is
    // flattened to 0.
    copy->setPosition({pos.x, pos.y - kSlotDrop * static_cast<float>(i), 0});
    copy->setActive(true);
    // A copy without this component is still activated, but txt is not applied.
    if (auto* effect = copy->getComponent<TitleSkillEffect>()) effect->SetText(txt);
    return;
  }
}

}  // namespace floating_text
