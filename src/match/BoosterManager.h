#pragma once
// The in-match boosters: stocks read from the store when the match starts and written back at every use.
// Health (once a match) resets the player's damage, strength (once) doubles the damage enemies take, kill
// kills every enemy of the pause snapshot 0.5 s of real time after it is used.
#include <array>
#include <cstdint>

#include "platform/runtime/fields.h"

class BoosterScript;

class BoosterManager : public sb::Behavior {
 public:
  static constexpr int kHealth = 0, kStrength = 1, kKill = 2;
  static constexpr const char* kKeys[3] = {"BOOSTER_HEALTH", "BOOSTER_STRENGH", "BOOSTER_KILL"};

  sb::Ref<BoosterScript> boosterHealth, boosterStrengh, boosterKill;
  std::array<std::int32_t, 3> values{};  // stocks by booster index
  static inline bool UsedSkill = false;  // a booster was used in this match (mission B)
  std::int32_t usedCount = 0;            // boosters spent in this match; read by the match report

  static void describe(sb::FieldTable<BoosterManager>& t);

  void onCreate() override;
  void onFirstFrame() override;

  void ActiveBooster(std::int32_t index);
  void setInfoValues();

 private:
  BoosterScript* button(int index) const;
  void spend(int index);  // one of the stock used up, shown, stored; the match resumes
  static sb::Routine delayBOOSTER_KILL();  // owns nothing of the manager: another object may run it
};
