#pragma once
// One on-screen list of the level's three missions (the mission panel has one, the end screen another).
#include "platform/runtime/fields.h"

class MissionScript;
struct MissionConfig;

class LoadInfoMission : public sb::Behavior {
 public:
  sb::Ref<MissionScript> missA, missB, missC;

  static void describe(sb::FieldTable<LoadInfoMission>& t);

  // The texts and stored marks of MissionManager::Instance's three missions.
  void setInfoAll();
  void SetCompletedMission(bool stateA, bool stateB, bool stateC);
  void setInfoStart(MissionScript* line, const MissionConfig& config);
};
