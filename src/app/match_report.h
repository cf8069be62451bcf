#pragma once
// Watches a headless match and reports how it played: hits, deaths, weld drift, weapons, shots, frame cost.
#include <chrono>
#include <cstdint>
#include <iosfwd>
#include <map>
#include <vector>

#include "platform/runtime/runtime.h"

class HealthScript;

namespace sb::app {

class MatchReport {
 public:
  explicit MatchReport(Runtime& rt) : rt_(rt) {}
  // After every frame: what changed since the last one, and that frame's wall time.
  void observe(double frameMs);
  // Every fighter of one side is dead (a side with no fighter at all never ends the match).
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

 private:
  struct FighterSeen {
    int dame = 0;
    bool dead = false;
    bool player = false;
  };
  Runtime& rt_;
  std::map<const void*, FighterSeen> fighters_;
  std::map<const void*, bool> hands_, bullets_;
  std::vector<double> frameMs_;
  // From the start of the first observed frame to the end of the last: frames, the bot and this report.
  std::chrono::steady_clock::time_point firstFrame_, lastObserved_;
  int hitsByPlayer_ = 0, hitsByEnemies_ = 0, deaths_ = 0, weaponsPicked_ = 0, shotsFired_ = 0, nonFinite_ = 0;
  double firstDeath_ = -1;
  float maxDrift_ = 0, maxDistance_ = 0;
  bool over_ = false;
};

}  // namespace sb::app
