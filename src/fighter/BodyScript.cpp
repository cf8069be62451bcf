/*
 * When a contact with an object tagged nameTag begins, adds a force of size power to its own body,
 * along the line from the contact point to that object's position.
 */
#include "fighter/BodyScript.h"

void BodyScript::describe(sb::FieldTable<BodyScript>& t) {
  t.field("nameTag", &BodyScript::nameTag).field("power", &BodyScript::power);
}

void BodyScript::onFirstFrame() { rg2d.reset(object().getComponent<sb::Body>()); }

void BodyScript::onContactBegin(const sb::Contact& c) {
  if (!rg2d || !c.otherObject || c.pointCount < 1 || !c.otherObject->compareTag(nameTag)) return;
  rg2d->addForce((c.otherObject->position().xy() - c.point).normalized() * power);
}

SB_COMPONENT(BodyScript);
