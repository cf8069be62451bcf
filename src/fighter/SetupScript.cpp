/*
 * Registers the fighter's colours, side, layer name, flash time and attack settings as named
 * fields, which HealthScript and SwapColorOnHit read during their own set-up.
 */
#include "fighter/SetupScript.h"

void SetupScript::describe(sb::FieldTable<SetupScript>& t) {
  t.field("colorNormal", &SetupScript::colorNormal)
      .field("colorHit", &SetupScript::colorHit)
      .field("coloHitA", &SetupScript::coloHitA)
      .field("nameLayer_body", &SetupScript::nameLayer_body)
      .field("timedelay", &SetupScript::timedelay)
      .field("fix_nameOfLayer", &SetupScript::fix_nameOfLayer)
      .field("autoAttack", &SetupScript::autoAttack)
      .field("ratioAttack", &SetupScript::ratioAttack);
}

SB_COMPONENT(SetupScript);
