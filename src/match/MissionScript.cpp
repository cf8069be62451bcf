/*
 * Writes a mission's text to its label, if one is assigned, and exposes the label and the mark as
 * fields.
 */
#include "match/MissionScript.h"

#include "match/CompleteMissionScript.h"

void MissionScript::describe(sb::FieldTable<MissionScript>& t) {
  t.field("txtMission", &MissionScript::txtMission).field("completedMission", &MissionScript::completedMission);
}

void MissionScript::setInfo(const std::string& text) {
  if (txtMission) txtMission->setText(text);
}

SB_COMPONENT(MissionScript);
