/*
 * Connects callers to the shared floating-text helpers: the first frame publishes Instance and
 * fills Gos, and playEffect then shows text from that list, so it depends on that frame having
 * run.
 */
#include "camera/SkillTextManager.h"

#include "camera/FloatingTextPool.h"

void SkillTextManager::describe(sb::FieldTable<SkillTextManager>& t) {
  t.field("pref", &SkillTextManager::pref).field("maxNum", &SkillTextManager::maxNum);
}

void SkillTextManager::onFirstFrame() {
  Instance = this;
  Gos = floating_text::buildPool(object(), pref, maxNum);
}

void SkillTextManager::onDestroy() {
  if (Instance == this) Instance = nullptr;
}

void SkillTextManager::playEffect(sb::Vec3 pos, std::string txt) { floating_text::show(Gos, pos, txt); }

SB_COMPONENT(SkillTextManager);
