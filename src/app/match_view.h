#pragma once
// Where a match stands, read off the scene without touching it: for the bot's screen rules and the report.
#include <string>

namespace sb {
class Runtime;
}

namespace sb::app {

struct MatchView {
  bool isMatch = false;      // the scene has a match controller (the test arenas do not)
  bool endless = false;
  bool twoPlayer = false;
  bool ended = false;        // the end screen (or the two-player result panel) is up
  bool paused = false;       // the pause screen (or the two-player pause panel) is up
  bool playing = false;      // the fight runs: no pause, no banner, no end
  std::string result;        // once ended: "win", "lose", "player1" or "player2"
  int enemiesAlive = 0;      // living fighters tagged "Enemy" in the fight
  float playerHurt = 0;      // the first player's damage over health, 0..1
};

MatchView readMatch(Runtime& rt);

}  // namespace sb::app
