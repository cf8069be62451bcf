#include "fighter/MovementScript.h"

#include <cmath>

#include "fighter/BadLogic.h"
#include "fighter/EnemyMovement.h"
#include "match/GUIManager.h"
#include "platform/runtime/runtime.h"

namespace {
constexpr float kFramesPerSecond = 60.0f;  // the frame rate the per-frame tuning values were set at
bool boxerMatch() { return GUIManager::Instance && GUIManager::Instance->modeBoxer; }
}  // namespace

void MovementScript::describe(sb::FieldTable<MovementScript>& t) {
  t.field("rigi2d", &MovementScript::rigi2d)
      .field("moveSpeed", &MovementScript::moveSpeed)
      .field("h", &MovementScript::h)
      .field("v", &MovementScript::v)
      .field("angleTemp", &MovementScript::angleTemp)
      .field("speedTemp", &MovementScript::speedTemp)
      .field("rigi2dAll", &MovementScript::rigi2dAll)
      .field("gravity", &MovementScript::gravity)
      .field("isUp", &MovementScript::isUp)
      .field("power", &MovementScript::power)
      .field("isAdded", &MovementScript::isAdded)
      .field("timeLockControl", &MovementScript::timeLockControl)
      .field("speedRo", &MovementScript::speedRo)
      .field("enemyMovemet", &MovementScript::enemyMovemet)
      .field("inranger", &MovementScript::inranger)
      .field("speedVelocity", &MovementScript::speedVelocity)
      .field("addForceFixAI", &MovementScript::addForceFixAI)
      .field("countAdd", &MovementScript::countAdd)
      .field("countAddLate", &MovementScript::countAddLate)
      .field("delayAddForce", &MovementScript::delayAddForce);
}

void MovementScript::setHV(float hTemp, float vTemp) {
  h = hTemp;
  v = vTemp;
}

void MovementScript::SetGravity(float value) {
  for (auto& b : rigi2dAll)
    if (b) b->setGravityScale(value);
  if (rigi2d) rigi2d->setGravityScale(rigi2d->getGravityScale() * 2);
}

void MovementScript::checkGravity() {
  if (!rigi2d) return;
  if (rigi2d->position().y > 0) {
    isUp = true;
    SetGravity(-gravity);
  } else {
    isUp = false;
    SetGravity(gravity);
  }
}

void MovementScript::add_force(sb::Vec2 direction) {
  if (!delayAddForce) {
    ++countAdd;
    delayAddForce = true;
    const sb::Vec2 n = direction.normalized();
    if (sb::Body* body = rigi2d.get()) {
      const sb::Vec2 vel = body->velocity();
      body->setVelocity({vel.x * n.x, vel.y * n.y});
      body->addForce(n * power * BadLogic::rangerMoveScript);
    }
    speedTemp = 0;
    start(_delayAddForce());
  }
  if (!isAdded) {
    isAdded = true;
    countAddLate = countAdd;
    start(delayAdded());
  }
}

void MovementScript::add_force_FixAI(sb::Vec2 direction) {
  // Without a main body there is nothing to push, but the enemy is still told to break off.
  sb::Body* body = rigi2d.get();
  if (!addForceFixAI && body) {
    const sb::Vec2 n = direction.normalized();
    const sb::Vec2 vel = body->velocity();
    body->setVelocity({vel.x * n.x, vel.y * n.y});
    speedTemp = 0;
    body->addForce(n * power * 0.5f * BadLogic::rangerMoveScript);
    start(delay_addForceFixAI());
    addForceFixAI = true;
  }
  if (enemyMovemet) enemyMovemet->switchDirection();
}

void MovementScript::revivePlayer() {
  delayAddForce = false;
  checkGravity();
  speedTemp = 0;
  addForceFixAI = false;
  isAdded = false;
  speedRo = 1;
  countAdd = 0;
  countAddLate = 0;
}

// Deactivation stops the routines that close the windows and the control lock: a woken fighter steers at once.
void MovementScript::onDisable() {
  if (object().activeInHierarchy()) return;
  delayAddForce = false;
  addForceFixAI = false;
  isAdded = false;
  countAdd = 0;
  countAddLate = 0;
}

void MovementScript::onFirstFrame() {
  gatherBodies();
  enemyMovemet = object().getComponent<EnemyMovement>();
  delayAddForce = false;
  checkGravity();
  inranger = false;
  speedRo = 1;
  if (boxerMatch()) power += 200;
  speedVelocity = BadLogic::speedVelocity == 0.0f ? 0.1f : BadLogic::speedVelocity;
}

void MovementScript::onFrame() {
  if (isAdded || !rigi2d) return;
  angleTemp = std::atan2(v, h) * 57.29578f;
  spin(sb::gameTime().deltaTime());
  followGravityLine();
}

// The build-up and the push happen before every physics step, as rates per 1/60 s of real time: the steering
// then feels the same on a 30, 60, 120 or 144 Hz display and in the headless runner at any step, and a frame
// that runs no physics step (or two) neither loses nor doubles a push.
void MovementScript::onStep() {
  if (isAdded || !rigi2d) return;
  constexpr float frames = sb::GameTime::kBaseStep * kFramesPerSecond;  // 1/60 s units in one step
  if (speedTemp < moveSpeed) speedTemp += speedVelocity * frames;
  if (!inranger && !delayAddForce) steerVelocity(frames);
}

void MovementScript::gatherBodies() {
  rigi2dAll.clear();
  for (sb::Body* b : object().getComponentsInChildren<sb::Body>()) rigi2dAll.emplace_back(b);
}

// The input's angle is an angular speed in degrees per second.
void MovementScript::spin(float dt) { rigi2d->moveRotation(rigi2d->rotation() + angleTemp * dt * speedRo); }

// Each axis is only pushed while it is below the cap, so a fast axis still lets the other steer.
void MovementScript::steerVelocity(float frames) {
  sb::Vec2 vel = rigi2d->velocity();
  if (std::fabs(vel.x) < moveSpeed) {
    vel.x += h * speedTemp * frames;
    rigi2d->setVelocity(vel);
  }
  vel = rigi2d->velocity();
  if (std::fabs(vel.y) < moveSpeed) {
    vel.y += v * speedTemp * frames;
    rigi2d->setVelocity(vel);
  }
}

// Gravity points away from y = 0; exactly 0 changes nothing.
void MovementScript::followGravityLine() {
  const float y = rigi2d->position().y;
  if (y > 0 && !isUp) {
    isUp = true;
    SetGravity(-gravity);
  }
  if (y < 0 && isUp) {
    isUp = false;
    SetGravity(gravity);
  }
}

sb::Routine MovementScript::_delayAddForce() {
  co_await sb::WaitReal{0.2};
  co_await sb::EndOfFrame{};
  delayAddForce = false;
}

// The lock ends after the first whole period in which no knockback was accepted.
sb::Routine MovementScript::delayAdded() {
  for (;;) {
    co_await sb::WaitScaled{timeLockControl};
    if (countAdd == countAddLate) break;
    countAddLate = countAdd;
  }
  checkGravity();
  isAdded = false;
  countAdd = 0;
  countAddLate = 0;
}

sb::Routine MovementScript::delay_addForceFixAI() {
  co_await sb::WaitReal{0.5};
  addForceFixAI = false;
}

SB_COMPONENT(MovementScript);
