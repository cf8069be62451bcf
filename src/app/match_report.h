#pragma once
// Watches a headless match and reports how it played: hits, deaths, weld drift, weapons, shots, frame cost.
#include <chrono>
#include <cstdint>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include "platform/runtime/runtime.h"

class HealthScript;

namespace sb::app {

class MatchReport {
 public:
  explicit MatchReport(Runtime& rt);
  // After every frame: what changed since the last one, and that frame's wall time.
  void observe(double frameMs);
  // A match scene shows its end screen; a scene without a match (the test arenas) is over when every
  // fighter of one side is dead (a side with no fighter at all never ends it).
  bool matchOver() const { return over_; }
  void print(std::ostream& out) const;

  int hitsByPlayer() const { return hitsByPlayer_; }
  int hitsByEnemies() const { return hitsByEnemies_; }
  int deaths() const { return deaths_; }
  double firstDeathSeconds() const { return firstDeath_; }  // < 0: nobody died
  float maxWeldDrift() const { return maxDrift_; }
  int weaponsPicked() const { return weaponsPicked_; }
  int shotsFired() const { return shotsFired_; }
  int nonFinitePositions() const { return nonFinite_; }
  // Furthest any body got from the origin, world units (a body that leaves the arena shows here).
  float maxBodyDistance() const { return maxDistance_; }
  // The outcome of the last match that reached its end: "win", "lose", "player1", "player2"; "none" when none did.
  const std::string& result() const { return result_; }
  // Enemies killed (in the endless level: its own kill score), over every scene of the run.
  int kills() const;
  int coinsEarned() const;
  int stars() const { return stars_; }        // of the last judged match; -1 when none was judged
  int levelsWon() const { return levelsWon_; }
  double matchSeconds() const { return matchSeconds_; }  // the HUD timer when the last match ended; < 0: none
  int boostersUsed() const { return boostersBefore_ + boostersHere_; }
  // Frames in which a living fighter the fight camera frames had its centre outside the view.
  int offscreenFrames() const { return offscreenFrames_; }
  int revives() const { return revives_; }
  // Fastest a revived fighter's centre moved in the 2 s after its hold ended, world units per second.
  float maxSpeedAfterRevive() const { return maxSpeedAfterRevive_; }

 private:
  struct FighterSeen {
    int dame = 0;
    bool dead = false;
    bool player = false;
    bool inRevive = false;
    double holdEnded = -1;  // real time the last revive's hold ended
    Vec3 centre{};
  };
  void newScene();
  void watchMatch();

  void watchRevive(HealthScript& h, FighterSeen& f);
  void watchFraming();
  Runtime& rt_;
  std::int64_t sceneLoads_ = -1;
  std::int32_t coinsAtStart_ = 0;
  std::string result_ = "none";
  bool ended_ = false;
  int stars_ = -1, levelsWon_ = 0;
  double matchSeconds_ = -1;
  int killsBefore_ = 0, killsHere_ = 0, endlessKills_ = -1;
  int boostersBefore_ = 0, boostersHere_ = 0;
  std::map<const void*, FighterSeen> fighters_;
  std::map<const void*, bool> hands_, bullets_;
  std::vector<double> frameMs_;
  // From the start of the first observed frame to the end of the last: frames, the bot and this report.
  std::chrono::steady_clock::time_point firstFrame_, lastObserved_;
  int hitsByPlayer_ = 0, hitsByEnemies_ = 0, deaths_ = 0, weaponsPicked_ = 0, shotsFired_ = 0, nonFinite_ = 0;
  int offscreenFrames_ = 0, revives_ = 0;
  float maxSpeedAfterRevive_ = 0;
  double firstDeath_ = -1;
  float maxDrift_ = 0, maxDistance_ = 0;
  bool over_ = false;
};

}  // namespace sb::app
