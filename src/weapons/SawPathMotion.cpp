/*
 * Steers the blade by velocity: each physics step measures how far along travel it is, turns it at
 * either end and sets spin and speed again.
 */
#include "weapons/SawPathMotion.h"

#include "platform/physics/body.h"

void SawPathMotion::describe(sb::FieldTable<SawPathMotion>& t) {
  t.field("travel", &SawPathMotion::travel).field("speed", &SawPathMotion::speed).field("spin", &SawPathMotion::spin);
}

void SawPathMotion::onFirstFrame() {
  start_ = object().position().xy();
  if (sb::Body* body = object().getComponent<sb::Body>()) body->setAngularVelocity(spin);
}

// Projects the offset from the start onto travel: with travel (4, 0) and offset (1, 0), 4 / 16 =
// 0.25.
float SawPathMotion::progress() const {
  const float len2 = travel.lengthSquared();
  if (len2 <= 0) return 0;
  const sb::Vec2 d = object().position().xy() - start_;
  return (d.x * travel.x + d.y * travel.y) / len2;
}

void SawPathMotion::onStep() {
  sb::Body* body = object().getComponent<sb::Body>();
  if (!body) return;
  body->setAngularVelocity(spin);
  if (travel.lengthSquared() <= 0) return;
  const float p = progress();
  if (p >= 1 && heading_ > 0) heading_ = -1;
  if (p <= 0 && heading_ < 0) heading_ = 1;
  body->setVelocity(travel.normalized() * (speed * heading_));
}

SB_COMPONENT(SawPathMotion);
