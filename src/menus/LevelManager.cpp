#include "menus/LevelManager.h"

#include "menus/ButtonLevel.h"
#include "menus/MODEINFO.h"
#include "platform/ui/ui_rect.h"

void LevelManager::describe(sb::FieldTable<LevelManager>& t) {
  t.field("key", &LevelManager::key)
      .field("btnLevels", &LevelManager::btnLevels)
      .field("Title", &LevelManager::Title)
      .field("columns", &LevelManager::columns)
      .field("cellSpacing", &LevelManager::cellSpacing);
}

void LevelManager::onCreate() { Instance = this; }

void LevelManager::_setInfo(const MODEINFO& TEMP) {
  key = TEMP.keyMode;
  maxLevel = TEMP.maxLevel;
  nameUI = TEMP.nameUI;
  for (std::size_t a = 0; a < btnLevels.size(); ++a) {
    ButtonLevel* b = btnLevels[a].get();
    if (!b) continue;
    b->_LoadInfo(static_cast<std::int32_t>(a) + 1, key);
    b->object().setActive(static_cast<std::int32_t>(a) < maxLevel);
  }
  if (Title) Title->setText(nameUI);
  layOut();
}

// A mode with three levels shows one centred row, not three buttons in the corner of a grid of fifteen.
void LevelManager::layOut() {
  if (columns <= 0) return;
  const std::int32_t shown = std::min<std::int32_t>(maxLevel, static_cast<std::int32_t>(btnLevels.size()));
  const std::int32_t rows = (shown + columns - 1) / columns;
  for (std::int32_t a = 0; a < shown; ++a) {
    ButtonLevel* b = btnLevels[static_cast<std::size_t>(a)].get();
    sb::UiRect* rect = b ? b->object().getComponent<sb::UiRect>() : nullptr;
    if (!rect) continue;
    const std::int32_t row = a / columns, col = a % columns;
    const std::int32_t inRow = std::min(columns, shown - row * columns);
    rect->setAnchoredPosition({(static_cast<float>(col) - static_cast<float>(inRow - 1) / 2.0f) * cellSpacing.x,
                               (static_cast<float>(rows - 1) / 2.0f - static_cast<float>(row)) * cellSpacing.y});
  }
}

SB_COMPONENT(LevelManager);
