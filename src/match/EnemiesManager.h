#pragma once
// The enemy roster of a level: counts the enemies standing at the start, pays a rising coin reward for every
// kill, declares the win when the count runs out (or, with smooth spawning, calls the wave spawner instead),
// and kills the enemies of the pause snapshot for the kill booster.
#include <cstdint>
#include <vector>

#include "platform/core/math.h"
#include "platform/runtime/scene_object.h"  // before fields.h: its reference codec needs the full type
#include "platform/runtime/fields.h"

class EnemiesManager : public sb::Behavior {
 public:
  static inline sb::Ref<EnemiesManager> Instance;  // the roster enabled last
  std::vector<sb::Ref<sb::SceneObject>> enemies;      // every active "Enemy" at creation; the camera frames them
  std::int32_t numTotalEnemy = 0;                     // enemies still to kill; below 0 in smooth-spawn levels
  bool endlessMode = false;                           // from the match controller
  bool modeSolo = false;                              // a two-player level, from the match controller
  bool SpawnSmooth = false;                           // scene data
  std::int32_t coinTemp = 0;                          // the reward of the current kill
  std::vector<sb::Ref<sb::SceneObject>> emiesFindNew;  // the living enemies when the game was last paused

  static void describe(sb::FieldTable<EnemiesManager>& t);

  // A dead enemy at `position`, reported once by its health. Virtual only while the fight tests' spies
  // override it.
  virtual void removeEnemy_(sb::Vec3 position);
  // The victory banner and, 5 s of real time later, the end of the match. Runs once a match whatever asks.
  void startVictory();
  void findeEnemies();
  void deleteAllEnemy();
  // True when no enemy is left to kill and none can come any more (the wave spawner's pool spent).
  bool nothingLeftToKill() const;
  bool victoryStarted() const { return victoryStarted_; }

  void onCreate() override;
  void onEnable() override;
  void onFirstFrame() override;

 private:
  sb::Routine delayOnWin();
  void pay(sb::Vec3 position);

  bool victoryStarted_ = false;
};
