/*
 * Shows one of two mission marks by switching their objects in opposite directions, and passes
 * over a mark left unset.
 */
#include "match/CompleteMissionScript.h"

void CompleteMissionScript::describe(sb::FieldTable<CompleteMissionScript>& t) {
  t.field("checkY", &CompleteMissionScript::checkY).field("checkX", &CompleteMissionScript::checkX);
}

void CompleteMissionScript::changeStatus(bool status) {
  if (checkY) checkY->object().setActive(status);
  if (checkX) checkX->object().setActive(!status);
}

SB_COMPONENT(CompleteMissionScript);
