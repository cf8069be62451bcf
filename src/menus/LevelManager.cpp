/*
 * Fits the level buttons to the mode given to _setInfo: index 0 becomes level 1, and with maxLevel
 * 10 the buttons from index 10 on are hidden.
 */
#include "menus/LevelManager.h"

#include "menus/ButtonLevel.h"
#include "menus/MODEINFO.h"

void LevelManager::describe(sb::FieldTable<LevelManager>& t) {
  t.field("key", &LevelManager::key).field("btnLevels", &LevelManager::btnLevels).field("Title", &LevelManager::Title);
}

void LevelManager::onCreate() { Instance = this; }

void LevelManager::_setInfo(const MODEINFO& TEMP) {
  key = TEMP.keyMode;
  maxLevel = TEMP.maxLevel;
  nameUI = TEMP.nameUI;
  for (std::size_t a = 0; a < btnLevels.size(); ++a) {
    ButtonLevel* b = btnLevels[a].get();
    if (!b) continue;
    // Hidden buttons are loaded too, so none keeps the previous mode's key.
    b->_LoadInfo(static_cast<std::int32_t>(a) + 1, key);
    b->object().setActive(static_cast<std::int32_t>(a) < maxLevel);
  }
  if (Title) Title->setText(nameUI);
}

SB_COMPONENT(LevelManager);
