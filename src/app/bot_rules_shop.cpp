// The shop errand of the bot (--bot-shop): at the menu it collects the daily reward when its window shows,
// buys one of each booster, switches the music off and on again in the options, and ends the run there.
// Every step is a press on a button that is on screen; a step waits while its screen is not there yet.
#include <array>

#include "app/bot_rules.h"
#include "app/options.h"
#include "platform/runtime/runtime.h"

namespace sb::app {
namespace {

constexpr std::array<const char*, 6> kDayButtons = {"btnDay1", "btnDay2", "btnDay3", "btnDay4", "btnDay5", "btnDay6"};
constexpr std::array<const char*, 3> kBuyButtons = {"btnBuyHealth", "btnBuyStrength", "btnBuyKill"};

// The errand's progress, in the run's memory.
enum Step { kDaily, kShop, kBuy, kLeaveShop, kOptions, kMusicOff, kMusicOn, kLeaveOptions, kDone };

int& step(BotTurn& t) { return t.memory.run["shop.step"]; }

// Nobody presses anything while the errand waits for its screen.
std::optional<std::string> hold(BotTurn& t) {
  t.hold = true;
  return std::nullopt;
}

std::optional<std::string> press(BotTurn& t, const char* name, Step next) {
  step(t) = next;
  return std::string(name);
}

}  // namespace

SB_BOT_RULE(shopErrand, 200) {
  if (!turn.opts.botShop) return std::nullopt;
  if (turn.rt.activeSceneName() != "Menu") return hold(turn);  // the launch scene hands over by itself
  const ScreenView& s = turn.screen;
  switch (static_cast<Step>(step(turn))) {
    case kDaily:
      // Only today's button is uncovered, so only it is on screen while the window shows.
      for (const char* day : kDayButtons)
        if (s.has(day)) {
          ++turn.memory.run["shop.dailyCollected"];
          return press(turn, day, kShop);
        }
      if (s.has("btnBoosters")) step(turn) = kShop;  // no window: collected earlier today
      return hold(turn);
    case kShop:
      if (s.has("btnCloseDaily")) return hold(turn);  // the window closes itself after collecting
      return s.has("btnBoosters") ? press(turn, "btnBoosters", kBuy) : hold(turn);
    case kBuy: {
      int& bought = turn.memory.run["shop.bought"];
      if (bought >= static_cast<int>(kBuyButtons.size())) {
        step(turn) = kLeaveShop;
        return hold(turn);
      }
      if (!s.has(kBuyButtons[bought])) return hold(turn);
      return std::string(kBuyButtons[bought++]);
    }
    case kLeaveShop:
      return s.has("btnBackBoosters") ? press(turn, "btnBackBoosters", kOptions) : hold(turn);
    case kOptions:
      if (s.has("btnBackBoosters")) return hold(turn);
      return s.has("btnOptions") ? press(turn, "btnOptions", kMusicOff) : hold(turn);
    case kMusicOff:
      return s.has("btnMusic") ? press(turn, "btnMusic", kMusicOn) : hold(turn);
    case kMusicOn:
      return s.has("btnMusic") ? press(turn, "btnMusic", kLeaveOptions) : hold(turn);
    case kLeaveOptions:
      return s.has("btnBackOptions") ? press(turn, "btnBackOptions", kDone) : hold(turn);
    case kDone:
      if (s.has("btnBoosters")) turn.stop = true;  // back on the start panel: the errand is run
      return hold(turn);
  }
  return hold(turn);
}

}  // namespace sb::app
