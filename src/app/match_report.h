#pragma once
// Watches a headless match and reports how it played: hits, deaths, weld drift, weapons, shots, frame cost.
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
  void watchRevive(HealthScript& h, FighterSeen& f);
  void watchFraming();
  Runtime& rt_;
  std::map<const void*, FighterSeen> fighters_;
  std::map<const void*, bool> hands_, bullets_;
  std::vector<double> frameMs_;
  int hitsByPlayer_ = 0, hitsByEnemies_ = 0, deaths_ = 0, weaponsPicked_ = 0, shotsFired_ = 0, nonFinite_ = 0;
  int offscreenFrames_ = 0, revives_ = 0;
  float maxSpeedAfterRevive_ = 0;
  double firstDeath_ = -1;
  float maxDrift_ = 0, maxDistance_ = 0;
  bool over_ = false;
};

}  // namespace sb::app
