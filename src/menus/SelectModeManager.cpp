/*
 * Loads the mode catalogue, shares it through RAMMode and prepares a card for its modes. onCreate
 * builds the cards if the scene has none, pairs cards and modes by index, links the modes in order
 * and adds up the stars. GetInfoMode and GetKeyNextMode then answer lookups from the same
 * catalogue.
 */
#include "menus/SelectModeManager.h"

#include "menus/ButtonMode.h"
#include "menus/CoinManager.h"
#include "menus/RAMMode.h"
#include "platform/runtime/runtime.h"

void SelectModeManager::describe(sb::FieldTable<SelectModeManager>& t) {
  t.field("bttnMode", &SelectModeManager::bttnMode)
      .field("catalogue", &SelectModeManager::catalogue)
      .field("buttonTemplate", &SelectModeManager::buttonTemplate)
      .field("content", &SelectModeManager::content)
      .field("spacing", &SelectModeManager::spacing);
}

void SelectModeManager::onCreate() {
  if (!Instance) Instance = this;
  if (!modeINFO) modeINFO = loadModeCatalogue(sb::rt().assetsDir(), catalogue);
  // Must come before n is computed, since it fills bttnMode; it also needs modeINFO loaded.
  if (bttnMode.empty()) buildCards();
  RAMMode::MODEINFOS = modeINFO;
  // Cards or modes beyond the shorter list are left out of the setup and the star total.
  const std::size_t n = std::min(bttnMode.size(), modeINFO->size());
  std::int32_t sum = 0;
  for (std::size_t i = 0; i < n; ++i) {
    ButtonMode* b = bttnMode[i].get();
    if (!b) continue;
    b->_SETUP((*modeINFO)[i]);
    // With modes A, B and C, A gets B and B gets C; the last one keeps the keyNext it was loaded
    // with.
    if (i + 1 < n) (*modeINFO)[i].keyNext = (*modeINFO)[i + 1].keyMode;
    sum += b->numStarActive;
  }
  CoinManager::totalStar = sum;
  CoinManager::UpTotalStar();
}

void SelectModeManager::buildCards() {
  if (buttonTemplate.path.empty()) return;
  sb::SceneObject* parent = content ? &content->object() : &object();
  // Centres the row around x = 0: three modes at a spacing of 600 stand at -600, 0 and 600.
  const float first = -spacing * static_cast<float>(modeINFO->size() - 1) / 2.0f;
  for (std::size_t i = 0; i < modeINFO->size(); ++i) {
    sb::SceneObject& card = sb::rt().instantiate(buttonTemplate, parent);
    card.setName("Mode_" + (*modeINFO)[i].keyMode);
    if (auto* rect = card.getComponent<sb::UiRect>())
      rect->setAnchoredPosition({first + spacing * static_cast<float>(i), rect->anchoredPosition().y});
    ButtonMode* b = card.getComponent<ButtonMode>();
    // Stable names a player's bot (and a test) can press.
    if (b && b->bttnMode) b->bttnMode->object().setName("btnMode_" + (*modeINFO)[i].keyMode);
    if (b && b->bttnUnlock) b->bttnUnlock->object().setName("btnUnlock_" + (*modeINFO)[i].keyMode);
    bttnMode.emplace_back(b);
  }
  if (content) {
    // Wide enough to scroll through every card.
    const float wide = spacing * static_cast<float>(modeINFO->size());
    // Content that is already wider keeps its size.
    if (wide > content->size.x) content->size.x = wide;
  }
}

MODEINFO SelectModeManager::GetInfoMode(const std::string& key) const {
  if (modeINFO) {
    // The same limit as in onCreate: a mode beyond the number of cards is not found, even if the
    // catalogue has it.
    const std::size_t n = std::min(bttnMode.size(), modeINFO->size());
    for (std::size_t i = 0; i < n; ++i)
      if ((*modeINFO)[i].keyMode == key) return (*modeINFO)[i];
  }
  return MODEINFO{};
}

std::string SelectModeManager::GetKeyNextMode(const std::string& key) const { return GetInfoMode(key).keyNext; }

SB_COMPONENT(SelectModeManager);
