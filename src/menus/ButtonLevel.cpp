/*
 * Shows one level's stored result and starts the level on a tap. _LoadInfo reads the number under
 * the mode key plus the level: 0 is closed, 4 open but not won, anything else the stars won.
 * levelCompleted is set only for a won level and goes along with the start request.
 */
#include "menus/ButtonLevel.h"

#include "menus/AdRequest.h"
#include "menus/StartManager.h"
#include "platform/store/store.h"
#include "platform/ui/ui_actions.h"

void ButtonLevel::describe(sb::FieldTable<ButtonLevel>& t) {
  t.field("currentLevel", &ButtonLevel::currentLevel)
      .field("key", &ButtonLevel::key)
      .field("sprStar", &ButtonLevel::sprStar)
      .field("panelBlock", &ButtonLevel::panelBlock)
      .field("txtInfo", &ButtonLevel::txtInfo);
}

// Must run before _LoadInfo, or the button's interactable state is not set.
void ButtonLevel::onCreate() { btnLevel = object().getComponent<sb::UiButton>(); }

void ButtonLevel::_LoadInfo(std::int32_t LEVEL, const std::string& keyT) {
  key = keyT;
  currentLevel = LEVEL;
  if (txtInfo) txtInfo->setText(std::to_string(LEVEL));
  levelCompleted = false;
  const std::int32_t v = sb::store().getInt(key + std::to_string(LEVEL));
  if (v == 4) {
    // State_Stars shows every star of an open level, so setColorStars has to follow it to hide
    // those not won.
    State_Stars(true);
    setColorStars(0);
  } else if (v != 0) {
    levelCompleted = true;
    State_Stars(true);
    setColorStars(v);
  } else {
    State_Stars(false);
  }
}

void ButtonLevel::State_Stars(bool state) {
  for (const auto& star : sprStar)
    if (star) star->setActive(state);
  if (panelBlock) panelBlock->setActive(!state);
  if (btnLevel) btnLevel->interactable = state;
}

void ButtonLevel::setColorStars(std::int32_t index) {
  // Star k needs k + 1 stars: index 2 shows the first two and hides the third, and 0 hides them
  // all.
  for (std::size_t k = 0; k < sprStar.size(); ++k)
    if (sprStar[k]) sprStar[k]->setActive(index >= static_cast<std::int32_t>(k) + 1);
}

void ButtonLevel::OnClickButton() {
  // One load at a time: a second tap in the half second before the load would fill RAMMode again and
  // send the win's stars to the wrong level.
  StartManager::startLevel(*this, key, currentLevel, levelCompleted);
}

SB_COMPONENT(ButtonLevel);
SB_UI_ACTION(ButtonLevel, OnClickButton);
