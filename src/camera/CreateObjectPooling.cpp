#include "camera/CreateObjectPooling.h"

#include <string>

#include "platform/runtime/runtime.h"

void CreateObjectPooling::describe(sb::FieldTable<CreateObjectPooling>& t) {
  t.field("pref", &CreateObjectPooling::pref).field("maxnumOb", &CreateObjectPooling::maxnumOb);
}

void CreateObjectPooling::onCreate() { khoitao(); }

void CreateObjectPooling::khoitao() {
  if (!pref) return;
  for (std::int32_t i = 0; i < maxnumOb; ++i) {
    sb::SceneObject& copy = sb::rt().instantiate(pref, &object());
    copy.setName(copy.name() + std::to_string(i));
    copy.setActive(false);
    objectsPool.emplace_back(&copy);
  }
}

// A used copy stays a root object; it is found by its slot here, not by its parent.
void CreateObjectPooling::_ChooseEffect(sb::Vec3 pos) {
  for (const auto& slot : objectsPool) {
    if (!slot || slot->activeInHierarchy()) continue;
    slot->setPosition(pos);
    slot->setParent(nullptr, true);
    slot->setActive(true);  // the particle system bursts on activation
    return;
  }
}

SB_COMPONENT(CreateObjectPooling);
