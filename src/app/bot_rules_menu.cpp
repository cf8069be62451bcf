// The bot's screen rules in the menus, for --campaign: from the start panel through the one-player panel, the
// mode list and the level list into the next level to win. When every open level is won it buys a locked mode
// its coins pay for, else replays won levels to earn the coins, and ends the run once nothing is left to win.
// Which modes and levels there are is read off the screen; what a level's button shows (open, won, stars) is
// read from the saved state, as a player reads it off the button.
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/bot_rules.h"
#include "app/match_view.h"
#include "app/options.h"
#include "menus/CoinManager.h"
#include "menus/LevelManager.h"
#include "menus/RAMMode.h"
#include "platform/runtime/runtime.h"
#include "platform/store/store.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_layout.h"

namespace sb::app {
namespace {

using Choice = std::optional<std::string>;

constexpr std::string_view kModePrefix = "btnMode_";
constexpr std::string_view kUnlockPrefix = "btnUnlock_";
constexpr std::string_view kLevelPrefix = "btnLevel";
constexpr std::int32_t kOpenNotWon = 4;  // a level's stored state: open, no star yet
constexpr int kMostLevels = 99;          // level numbers a mode's keys are looked at up to
constexpr int kDragsEachWay = 3;         // swipes along the mode list, first towards its end, then back
constexpr float kDragShare = 0.4f;       // of the screen's width, a swipe

int& modeDrags(BotTurn& t) { return t.memory.match["campaign.modeDrags"]; }

// Run memory: the price of the locked mode the bot saves for (0: none), and whether it replays for coins.
int& savingFor(BotTurn& t) { return t.memory.run["campaign.savingFor"]; }
int& replaying(BotTurn& t) { return t.memory.run["campaign.replaying"]; }

bool campaignAtMenu(const BotTurn& t) {
  return t.opts.campaign && !t.opts.botShop && t.rt.activeSceneName() == "Menu";
}

std::int32_t levelState(const std::string& mode, int level) { return store().getInt(mode + std::to_string(level)); }

bool hasOpenLevel(const std::string& mode) {
  for (int i = 1; i <= kMostLevels; ++i)
    if (levelState(mode, i) == kOpenNotWon) return true;
  return false;
}

// The number a level button shows ("btnLevel7" -> 7), 0 for anything else.
int levelOf(const std::string& button) {
  if (button.rfind(kLevelPrefix, 0) != 0 || button.size() == kLevelPrefix.size()) return 0;
  return std::atoi(button.c_str() + kLevelPrefix.size());
}

// The price written on a locked mode's unlock button; INT_MAX when it cannot be read.
int priceOn(const BotTurn& t, const std::string& unlockButton) {
  const SceneObject* button = t.rt.findByName(unlockButton);
  const SceneObject* price = button ? button->findChild("Price") : nullptr;
  const auto* label = price ? price->getComponent<UiLabel>() : nullptr;
  if (!label) return INT_MAX;
  char* end = nullptr;
  const long v = std::strtol(label->text.c_str(), &end, 10);
  return end == label->text.c_str() ? INT_MAX : static_cast<int>(v);
}

}  // namespace

// After a win: the end screen's next level, unless the level it leads to was won before (the last mode leads
// back to the first) or a replay has earned the coins for a locked mode; then back to the lists, which know
// what is left to play.
SB_BOT_RULE(campaignAfterWin, 95) {
  if (!turn.opts.campaign || turn.opts.botShop) return std::nullopt;
  const MatchView m = readMatch(turn.rt);
  if (!m.ended || m.twoPlayer || m.endless || m.result != "win") return std::nullopt;
  if (savingFor(turn) > 0) {
    if (CoinManager::coin >= savingFor(turn)) return firstShown(turn.screen, {"btnLevels"});
    return std::nullopt;  // replaying for coins: on through the won levels
  }
  const int level = std::atoi(RAMMode::nameLevel.c_str());
  const std::string next = level < RAMMode::maxlevel ? RAMMode::nameMode + std::to_string(level + 1)
                                                     : RAMMode::keyModeNext + "1";
  const std::int32_t state = store().getInt(next);
  if (state > 0 && state != kOpenNotWon) return firstShown(turn.screen, {"btnLevels"});
  return std::nullopt;
}

// The daily window at the menu's start: collect today's reward (the window closes itself), else close it.
SB_BOT_RULE(campaignDaily, 58) {
  if (!campaignAtMenu(turn)) return std::nullopt;
  return firstShown(turn.screen, {"btnDay1", "btnDay2", "btnDay3", "btnDay4", "btnDay5", "btnDay6", "btnCloseDaily"});
}

// Any other panel that came up in the way goes away through its own back button.
SB_BOT_RULE(campaignPanelsInTheWay, 57) {
  if (!campaignAtMenu(turn)) return std::nullopt;
  return firstShown(turn.screen, {"btnNoExit", "btnBackComingSoon", "btnBackOptions", "btnBackJoy", "btnBackBoosters",
                                  "btnBackMultiplayer", "btnBackVersus", "btnBackSocial", "btnBackWatch"});
}

// The level list: the first open level not won yet; when replaying for coins the won level with the fewest
// stars; otherwise back to the modes.
SB_BOT_RULE(campaignLevelList, 48) {
  if (!campaignAtMenu(turn) || !turn.screen.has("btnBackLevels")) return std::nullopt;
  const LevelManager* list = LevelManager::Instance.get();
  if (!list) return "btnBackLevels";
  Choice replay;
  std::int32_t fewest = INT_MAX;
  for (const ScreenButton& b : turn.screen.buttons()) {
    const int level = levelOf(b.name);
    if (level == 0) continue;
    const std::int32_t state = levelState(list->key, level);
    if (state == kOpenNotWon) return b.name;
    if (state > 0 && state < fewest) fewest = state, replay = b.name;
  }
  if (replaying(turn) && replay) return replay;
  return "btnBackLevels";
}

// The mode list: an unlocked mode with a level to win; else a locked mode the coins pay for; else, while a
// locked mode is out of reach, an unlocked mode to replay for coins; else the campaign is over.
SB_BOT_RULE(campaignModeList, 47) {
  if (!campaignAtMenu(turn) || !turn.screen.has("btnBackModes")) return std::nullopt;
  Choice firstUnlocked;
  const ScreenButton* aCard = nullptr;  // where a swipe along the list can start
  for (const ScreenButton& b : turn.screen.buttons()) {
    const bool mode = b.name.rfind(kModePrefix, 0) == 0;
    if (mode || b.name.rfind(kUnlockPrefix, 0) == 0) aCard = &b;
    if (!mode) continue;
    if (!firstUnlocked) firstUnlocked = b.name;
    if (hasOpenLevel(b.name.substr(kModePrefix.size()))) {
      replaying(turn) = 0;
      modeDrags(turn) = 0;
      return b.name;
    }
  }
  int cheapest = INT_MAX;
  for (const ScreenButton& b : turn.screen.buttons()) {
    if (b.name.rfind(kUnlockPrefix, 0) != 0) continue;
    const int price = priceOn(turn, b.name);
    if (price <= CoinManager::coin) {
      savingFor(turn) = 0;
      replaying(turn) = 0;
      modeDrags(turn) = 0;
      return b.name;
    }
    if (price < cheapest) cheapest = price;
  }
  // Modes may lie beyond the visible part of the list: look there before settling for a replay or the end. A
  // swipe starts on a card (one seen earlier when none is in view now) and stays on the screen.
  if (aCard) {
    turn.memory.match["campaign.cardX"] = static_cast<int>(aCard->centre.x);
    turn.memory.match["campaign.cardY"] = static_cast<int>(aCard->centre.y);
  }
  if (turn.memory.match.count("campaign.cardX") && modeDrags(turn) < 2 * kDragsEachWay) {
    const Vec2 screen = ui::screenSize();
    const Vec2 from{static_cast<float>(turn.memory.match["campaign.cardX"]),
                    static_cast<float>(turn.memory.match["campaign.cardY"])};
    const float dx = kDragShare * screen.x * (modeDrags(turn)++ < kDragsEachWay ? -1.0f : 1.0f);
    turn.drag = BotTurn::Drag{from, {std::clamp(from.x + dx, 1.0f, screen.x - 1.0f), from.y}};
    return std::nullopt;
  }
  if (cheapest != INT_MAX && firstUnlocked) {
    savingFor(turn) = cheapest;
    replaying(turn) = 1;
    modeDrags(turn) = 0;
    return firstUnlocked;
  }
  turn.stop = true;  // every mode open and every level won
  return std::nullopt;
}

// The start panel and the one-player panel: towards the mode list.
SB_BOT_RULE(campaignMenuPanels, 46) {
  if (!campaignAtMenu(turn)) return std::nullopt;
  return firstShown(turn.screen, {"btnModes", "btnOnePlayer"});
}

}  // namespace sb::app
