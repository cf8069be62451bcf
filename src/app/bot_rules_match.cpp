// The bot's screen rules inside a match: the tutorial, the mission panel, the pause screen and its boosters,
// the end screens. What a player does, in the order a player would look.
#include "app/bot_rules.h"
#include "app/match_view.h"
#include "app/options.h"

namespace sb::app {
namespace {

using Choice = std::optional<std::string>;

constexpr float kHurtForHealth = 0.3f;  // a third of the health gone: worth a health booster
constexpr int kCrowdForKill = 3;        // this many enemies at once: worth the kill booster

// The tutorial: page through it; "done" the first time it is ever seen, "never show again" the second time.
SB_BOT_RULE(tutorial, 100) {
  const ScreenView& s = turn.screen;
  if (!s.has("btnNeverShow") && !s.has("btnDone") && !s.has("btnNext")) return std::nullopt;
  if (!turn.memory.match.count("tutorialSight")) turn.memory.match["tutorialSight"] = turn.memory.bumpStored("TUTORIAL_SIGHTS");
  if (s.has("btnNext")) return "btnNext";
  const bool secondSight = turn.memory.match["tutorialSight"] >= 2;
  return firstShown(s, secondSight ? std::initializer_list<const char*>{"btnNeverShow", "btnDone"}
                                   : std::initializer_list<const char*>{"btnDone", "btnNeverShow"});
}

// The end of a match. With --campaign: the next level after a win, the same level again after a loss;
// otherwise the run ends here.
SB_BOT_RULE(endScreen, 90) {
  const MatchView m = readMatch(turn.rt);
  if (!m.ended) return std::nullopt;
  if (!turn.opts.campaign) {
    turn.stop = true;
    return std::nullopt;
  }
  if (m.twoPlayer) return "btnRetry";
  if (m.result == "win") return firstShown(turn.screen, {"btnNextLevel", "btnLevels"});
  return "btnRestart";
}

// The pause screen: spend a booster when the bot paused for one, then play on.
SB_BOT_RULE(pauseScreen, 80) {
  const MatchView m = readMatch(turn.rt);
  if (!m.paused) return std::nullopt;
  if (turn.memory.match["boosterWanted"] == 1) {
    turn.memory.match["boosterWanted"] = 2;
    if (m.playerHurt >= kHurtForHealth && turn.screen.has("btnBoosterHealth")) return "btnBoosterHealth";
    if (m.enemiesAlive >= kCrowdForKill && turn.screen.has("btnBoosterKill")) return "btnBoosterKill";
    // The one it came for is spent: any help will do.
    if (auto other = firstShown(turn.screen, {"btnBoosterStrength", "btnBoosterHealth", "btnBoosterKill"})) return other;
  }
  return "btnResume";
}

// Before the match: the mission panel's start button.
SB_BOT_RULE(missionPanel, 70) { return firstShown(turn.screen, {"btnStart"}); }

// --bot-boosters: once a match, pause when hurt or crowded.
SB_BOT_RULE(boosterPause, 60) {
  if (!turn.opts.botBoosters || turn.memory.match.count("boosterWanted")) return std::nullopt;
  const MatchView m = readMatch(turn.rt);
  if (!m.playing || m.endless || m.twoPlayer || !turn.screen.has("btnPause")) return std::nullopt;
  if (m.playerHurt < kHurtForHealth && m.enemiesAlive < kCrowdForKill) return std::nullopt;
  turn.memory.match["boosterWanted"] = 1;
  return "btnPause";
}

}  // namespace
}  // namespace sb::app
