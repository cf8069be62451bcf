#pragma once
// The level's three missions: A "Kill all enemies", B "Don't use any booster", C a health share kept or a time
// limit. Judges them at the end of the match, stores newly met missions and the star count on a win (never
// lowering it), pays the replay reward, and drives both on-screen mission lists.
#include <cstdint>
#include <string>
#include <vector>

#include "match/MISSION.h"
#include "match/MissionConfig.h"
#include "platform/runtime/fields.h"

class LoadInfoMission;

class MissionManager : public sb::Behavior {
 public:
  static inline sb::Ref<MissionManager> Instance;  // set on creation when no live manager is registered
  MISSION missA = MISSION::KILL_ALL;               // not consulted: missions A and B are fixed
  MISSION missB = MISSION::DO_NOT_USE_BOOSTER;
  MISSION missC = MISSION::HEALTH_LEFT;            // HEALTH_LEFT: the health mission; anything else: the time one
  float rate_health_left = 30;                     // percent
  float completeInSeconds = 15;
  MissionConfig missAConfig, missBConfig, missCConfig;
  bool aCur = false, bCur = false, cCur = false;  // stored as completed when the level started
  bool a = false, b = false, c = false;           // completed after the current match
  std::vector<sb::Ref<LoadInfoMission>> loadInfo = std::vector<sb::Ref<LoadInfoMission>>(2);  // panel, end screen
  bool missC_is_2 = false;                        // mission C is the time mission
  std::string _nameMode, _nameLevel;
  std::int32_t stars = 0;  // stars of the last judged match (0 until judged); read by the match report

  static void describe(sb::FieldTable<MissionManager>& t);

  void onCreate() override;

  // End of a match: judge, store on a win, and show this match's marks on both lists.
  void _setAllMisssion(bool win, const std::string& nameMode, const std::string& nameLevel);
  void checkMissionCompleted(bool win);

  // The mission key of "MissionA", "MissionB" or "MissionC" for the current mode and level.
  static std::string missionKey(const char* suffix);

 private:
  bool replayRewardPaid_ = false;
};
