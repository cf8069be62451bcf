#include "weapons/BulletPistol.h"

#include <cmath>

#include "platform/physics/body.h"
#include "platform/physics/contact.h"
#include "platform/runtime/runtime.h"
#include "weapons/BulletPoolingManager.h"

void BulletPistol::SetOnStart(sb::Vec3 pos, sb::Vec3 direction) {
  object().setPosition(pos);
  object().setRotation(std::atan2(direction.y, direction.x) * 180.0f / 3.1415927f);
  shooted = true;
  flight_ = 0;
}

void BulletPistol::onFrame() {
  if (!shooted) return;
  const float dt = sb::gameTime().deltaTime();
  const sb::Vec2 step = object().right() * (moveSpeed * dt);
  object().setPosition(object().position() + sb::Vec3(step));
  flight_ += dt;
  // A bullet that missed everything (an open arena, a gap) must not hold its pool slot for the rest of the scene.
  const BulletPoolingManager* pool = BulletPoolingManager::Instance;
  if (flight_ > maxFlightSeconds || (pool && pool->outsidePlayArea(object().position().xy()))) {
    object().setActive(false);
    return;
  }
  // The flight is set by code alone: whatever it touched must not carry it off its line.
  if (sb::Body* body = object().getComponent<sb::Body>()) {
    body->setVelocity({0, 0});
    body->setAngularVelocity(0);
  }
}

void BulletPistol::onTriggerEnter(const sb::Contact& c) {
  if (c.otherObject && c.otherObject->compareTag("platform")) object().setActive(false);
}

void BulletPistol::onDisable() { shooted = false; }

SB_COMPONENT(BulletPistol);
