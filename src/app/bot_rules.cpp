/*
 * Keeps the rules in one list sorted by priority, filled by the registration objects and read by
 * the bot, beside the stored counters and the name lookup that rules use.
 */
#include "app/bot_rules.h"

#include <algorithm>

#include "platform/store/store.h"

namespace sb::app {

namespace {
// Built on the first call, so rules registering from other files during static initialisation find
// it in whatever order they run.
std::vector<BotRule>& table() {
  static std::vector<BotRule> rules;
  return rules;
}
}  // namespace

const std::vector<BotRule>& botRules() { return table(); }

BotRuleRegistration::BotRuleRegistration(const char* name, int priority, BotRuleFn fn) {
  auto& rules = table();
  // Equal priorities keep their registration order; 95 goes between 100 and 90.
  const auto at = std::find_if(rules.begin(), rules.end(), [&](const BotRule& r) { return r.priority < priority; });
  rules.insert(at, BotRule{name, priority, std::move(fn)});
}

int BotMemory::stored(const std::string& key) const { return store().getInt("BOT_" + key); }

int BotMemory::bumpStored(const std::string& key) {
  const int n = stored(key) + 1;
  store().setInt("BOT_" + key, n);
  store().flush();
  return n;
}

std::optional<std::string> firstShown(const ScreenView& screen, std::initializer_list<const char*> names) {
  for (const char* n : names)
    if (screen.has(n)) return std::string(n);
  return std::nullopt;
}

}  // namespace sb::app
