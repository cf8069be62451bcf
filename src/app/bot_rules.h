#pragma once
// Screen rules of the bot. Each rule looks at what is on screen (and at the game, read only) and names the
// button a player would press now, or nothing. Rules live in their own files and register themselves:
//
//   SB_BOT_RULE(missionPanelStart, 80) {
//     return turn.screen.has("btnStart") ? std::optional<std::string>("btnStart") : std::nullopt;
//   }
//
// The first rule by priority (highest first) that names a button wins the turn; the bot then presses that
// button through the finger path. A rule never calls a game component's operation.
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/screen_reader.h"

namespace sb {
class Runtime;
}

namespace sb::app {

struct AppOptions;

// What the bot remembers. `match` is forgotten whenever a new scene starts; `run` lasts the whole run;
// stored counts live in the data folder's store (under "BOT_" keys the game never reads), so they outlast
// the process: the tutorial is seen for the second time on a second run.
class BotMemory {
 public:
  std::map<std::string, int> match;
  std::map<std::string, int> run;
  int stored(const std::string& key) const;
  int bumpStored(const std::string& key);  // +1, stored and flushed; returns the new count
};

struct BotTurn {
  Runtime& rt;
  const AppOptions& opts;
  BotMemory& memory;
  const ScreenView& screen;
  double now = 0;      // real seconds since the run began
  bool stop = false;   // a rule says the run has reached its end
  bool hold = false;   // a rule says: nobody presses anything this turn (it waits for the screen to change)
  // A rule asks for a swipe instead of a press (screen pixels): the finger goes down at `from`, moves to `to`
  // over a few frames and lifts there, as a player scrolls a list.
  struct Drag {
    Vec2 from, to;
  };
  std::optional<Drag> drag;
};

using BotRuleFn = std::function<std::optional<std::string>(BotTurn&)>;

struct BotRule {
  std::string name;
  int priority = 0;
  BotRuleFn choose;
};

// Every registered rule, highest priority first.
const std::vector<BotRule>& botRules();

struct BotRuleRegistration {
  BotRuleRegistration(const char* name, int priority, BotRuleFn fn);
};

// Handy for rules: the first of the names that is on screen.
std::optional<std::string> firstShown(const ScreenView& screen, std::initializer_list<const char*> names);

}  // namespace sb::app

#define SB_BOT_RULE(id, priority)                                                                    \
  static std::optional<std::string> sb_bot_rule_##id(::sb::app::BotTurn& turn);                    \
  static const ::sb::app::BotRuleRegistration sb_bot_rule_reg_##id{#id, priority, sb_bot_rule_##id}; \
  static std::optional<std::string> sb_bot_rule_##id([[maybe_unused]] ::sb::app::BotTurn& turn)
