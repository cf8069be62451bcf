/*
 * Fills three mission lines from MissionManager: setInfoAll writes texts and stored marks, while
 * SetCompletedMission later replaces the marks and leaves the texts.
 */
#include "match/LoadInfoMission.h"

#include "match/CompleteMissionScript.h"
#include "match/MissionManager.h"
#include "match/MissionScript.h"

void LoadInfoMission::describe(sb::FieldTable<LoadInfoMission>& t) {
  t.field("missA", &LoadInfoMission::missA).field("missB", &LoadInfoMission::missB).field("missC", &LoadInfoMission::missC);
}

void LoadInfoMission::setInfoAll() {
  const MissionManager* mm = MissionManager::Instance.get();
  // Without a manager the lines keep what they already show.
  if (!mm) return;
  setInfoStart(missA.get(), mm->missAConfig);
  setInfoStart(missB.get(), mm->missBConfig);
  setInfoStart(missC.get(), mm->missCConfig);
}

void LoadInfoMission::SetCompletedMission(bool stateA, bool stateB, bool stateC) {
  // A line or its mark may be absent; it is skipped and the others are still updated.
  const auto mark = [](const sb::Ref<MissionScript>& line, bool state) {
    if (line && line->completedMission) line->completedMission->changeStatus(state);
  };
  mark(missA, stateA);
  mark(missB, stateB);
  mark(missC, stateC);
}

void LoadInfoMission::setInfoStart(MissionScript* line, const MissionConfig& config) {
  if (!line) return;
  line->setInfo(config.text);
  if (line->completedMission) line->completedMission->changeStatus(config.state);
}

SB_COMPONENT(LoadInfoMission);
