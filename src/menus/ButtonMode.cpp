/*
 * Fills a mode card from its catalogue entry, sells the mode for coins and opens its level list.
 * _SETUP must come first: it sets the key under which stars and the unlock are stored, and the
 * entry that OnClickButton hands on. The unlocked flag steers the title colour and guards the
 * purchase, and SetStatus switches between the play button and the price parts.
 */
#include "menus/ButtonMode.h"

#include "menus/CoinManager.h"
#include "menus/LevelManager.h"
#include "menus/MODEINFO.h"
#include "menus/RAMMode.h"
#include "menus/SelectModeScript.h"
#include "menus/StartManager.h"
#include "platform/runtime/log.h"
#include "platform/store/store.h"
#include "platform/ui/ui_actions.h"

void ButtonMode::describe(sb::FieldTable<ButtonMode>& t) {
  t.field("key", &ButtonMode::key)
      .field("info", &ButtonMode::info)
      .field("numStarActive", &ButtonMode::numStarActive)
      .field("bttnMode", &ButtonMode::bttnMode)
      .field("bttnUnlock", &ButtonMode::bttnUnlock)
      .field("txtPriceUnlock", &ButtonMode::txtPriceUnlock)
      .field("imgUnlock", &ButtonMode::imgUnlock)
      .field("colors", &ButtonMode::colors)
      .field("txtTitle", &ButtonMode::txtTitle)
      .field("imageMap", &ButtonMode::imageMap);
}

void ButtonMode::onCreate() {
  if (bttnUnlock) bttnUnlock->onClick.add([this] { onClick_bttnUnlock(); });
}

void ButtonMode::_SETUP(const MODEINFO& TEMP) {
  // Keeps the address, not a copy, so the entry must outlive the card.
  CURmodeInfo = &TEMP;
  key = TEMP.keyMode;
  priceUnlock = TEMP.price;
  maxLevel = TEMP.maxLevel;
  nameUI = TEMP.nameUI;
  if (imageMap && !TEMP.imageMode.empty()) {
    imageMap->image = TEMP.imageMode;
    imageMap->color = sb::Color{1, 1, 1, 1};  // the picture as painted; the box's own colour only stands in for it
  }
  if (txtPriceUnlock) txtPriceUnlock->setText(std::to_string(priceUnlock));
  const std::int32_t stars = getTotalNumStarMode(maxLevel);
  // Three stars a level: 5 stars in a mode of 10 levels reads "5/30".
  if (info) info->setText(std::to_string(stars) + "/" + std::to_string(maxLevel * 3));
  unlocked = sb::store().getInt(key + "unlocked") == 1;
  SetStatus(unlocked);
  if (txtTitle) txtTitle->setText(nameUI);
  // Reads unlocked, so it has to come after the flag is loaded.
  colourTitle();
}

void ButtonMode::colourTitle() {
  if (!txtTitle) return;
  // Colour 0 is for an unlocked mode, 1 for a locked one; if the list is too short, the title
  // keeps its colour.
  const std::size_t pick = unlocked ? 0 : 1;
  if (pick < colors.size()) txtTitle->color = colors[pick];
}

std::int32_t ButtonMode::getTotalNumStarMode(std::int32_t level) {
  std::int32_t sum = 0;
  for (std::int32_t i = 1; i <= level; ++i) {
    const std::int32_t v = sb::store().getInt(key + std::to_string(i));
    // 4 means open but not won and is worth no stars: levels holding 3, 2, 4 and 0 add up to 5.
    if (v != 4) sum += v;
  }
  numStarActive = sum;
  return sum;
}

void ButtonMode::SetStatus(bool statusUnlock) {
  if (bttnMode) bttnMode->interactable = statusUnlock;
  if (bttnUnlock) bttnUnlock->object().setActive(!statusUnlock);
  if (txtPriceUnlock) txtPriceUnlock->object().setActive(!statusUnlock);
  if (imgUnlock) imgUnlock->setActive(!statusUnlock);
}

// Having exactly the price is enough.
bool ButtonMode::checkUnlocked() const { return CoinManager::coin >= priceUnlock; }

void ButtonMode::onClick_bttnUnlock() {
  // Once bought, a repeated tap must not charge again.
  if (unlocked) return;
  if (!checkUnlocked()) {
    sb::log::info("Khong du tien unlock mode");
    return;
  }
  CoinManager::coin -= priceUnlock;
  CoinManager::UpCoin();
  if (SelectModeScript::Instance) SelectModeScript::Instance->setCoin(CoinManager::coin);
  sb::store().setInt(key + "unlocked", 1);
  // Opens the mode's first level as not yet won; without it the bought mode would show level 1
  // locked.
  sb::store().setInt(key + "1", 4);
  sb::store().flush();
  unlocked = true;
  // Needs the new flag, so it follows the assignment.
  colourTitle();
  SetStatus(true);
}

void ButtonMode::OnClickButton() {
  // A card that was never set up has no entry to open.
  if (!CURmodeInfo) return;
  RAMMode::maxlevel = maxLevel;
  // The level list gets its mode before it is brought up.
  if (LevelManager::Instance) LevelManager::Instance->_setInfo(*CURmodeInfo);
  if (StartManager::Instance) StartManager::Instance->activeLevelManager();
}

SB_COMPONENT(ButtonMode);
SB_UI_ACTION(ButtonMode, OnClickButton);
SB_UI_ACTION(ButtonMode, onClick_bttnUnlock);
