/*
 * Counts a fighter's damage upwards in dame, shows it as the opacity of two overlay sprites, and
 * runs death and revive once dame reaches health. Death first settles the match or the enemy's
 * removal, then takes the fighter apart over several frames: effects, fixed joints, hinges, and
 * last the push that scatters the parts. Revive works on the same joint and part lists, so joints
 * are switched off rather than destroyed and the player's parts stay attached to the root. The
 * deathed flag lets death run once until endRevive clears it.
 */
#include "fighter/HealthScript.h"

#include <algorithm>
#include <cmath>

#include "camera/CameraScript.h"
#include "camera/HitBMan.h"
#include "camera/HitCircleBMan.h"
#include "camera/SlowMotionScript.h"
#include "fighter/AutoCheckOut.h"
#include "fighter/BadLogic.h"
#include "fighter/MovementScript.h"
#include "fighter/SetupScript.h"
#include "fighter/SwapColorOnHit.h"
#include "match/EndlessModeManager.h"
#include "match/EnemiesManager.h"
#include "match/GUIManager.h"
#include "match/GUIScreenSpace.h"
#include "menus/SoundManager.h"
#include "platform/physics/body.h"
#include "platform/physics/physics_world.h"
#include "platform/runtime/runtime.h"

namespace {

// Truncation toward zero of a float that may be out of the integer range.
std::int32_t truncated(float v) {
  // NaN also lands here; it fails v > 0 and becomes INT32_MIN. Casting it or an infinity would be
  // undefined behaviour.
  if (!std::isfinite(v)) return v > 0 ? INT32_MAX : INT32_MIN;
  return static_cast<std::int32_t>(std::clamp(v, -2.0e9f, 2.0e9f));
}

sb::Vec3 positionOf(const sb::Ref<sb::SceneObject>& o) { return o ? o->position() : sb::Vec3{}; }

}  // namespace

void HealthScript::describe(sb::FieldTable<HealthScript>& t) {
  t.field("health", &HealthScript::health)
      .field("dame", &HealthScript::dame)
      .field("SPR_S_C", &HealthScript::SPR_S_C)
      .field("endlessMode", &HealthScript::endlessMode);
}

void HealthScript::onCreate() {
  deathed = false;
  gatherJointsAndParts();
  movement.reset(object().getComponent<MovementScript>());
  if (const auto* setup = object().getComponent<SetupScript>()) colorDame = setup->colorHit.to32();
}

void HealthScript::gatherJointsAndParts() {
  fixedJoints.clear();
  for (auto* j : object().getComponentsInChildren<sb::FixedJoint>()) fixedJoints.emplace_back(j);
  gatherHingeJoints();
  swapColorOnHits.clear();
  for (auto* s : object().getComponentsInChildren<SwapColorOnHit>()) swapColorOnHits.emplace_back(s);
}

// Rebuilds the list from empty, so the second call on the first frame adds no duplicates.
void HealthScript::gatherHingeJoints() {
  hingeJoints.clear();
  for (auto* j : object().getComponentsInChildren<sb::HingeJoint>()) hingeJoints.emplace_back(j);
}

void HealthScript::onFirstFrame() {
  const auto* setup = object().getComponent<SetupScript>();
  // Without a SetupScript the fighter counts as an enemy.
  isPlayer = setup && setup->nameLayer_body == "Player";
  centerTrans.reset(object().findChild(isPlayer ? "FollowPoint" : "CenterPoint"));
  autoCheckOut.reset(centerTrans ? centerTrans->getComponent<AutoCheckOut>() : nullptr);
  if (setup) colorDame = setup->colorHit.to32();
  // Zero alpha hides the overlay until damage arrives; later updates change the alpha alone.
  colorDame.a = 0;
  for (auto& s : SPR_S_C)
    if (s) {
      s->setColor32(colorDame);
      s->sortingOrder = 3;
    }
  headTrans.reset(object().findChild("HeadPlayer"));
  // The knees' hinges are added by the lower legs' own set-up; they come apart at death too.
  gatherHingeJoints();
}

void HealthScript::onFrame() {
  if (inRevive) holdAtOrigin();
}

// ---------------------------------------------------------------------------------------------------
// Damage

void HealthScript::changeHealth(std::int32_t value) {
  dame += value;
  setDameAlpha();
  changeColorWithPerDame();
  if (dame >= health) death();
}

// Turns damage into opacity through a whole percentage: dame 50 of health 200 is 25 percent, and
// 63.75 truncates to alpha 63.
void HealthScript::setDameAlpha() {
  if (health <= 0) {
    colorDame.a = 255;
    return;
  }
  const std::int32_t percent = truncated(static_cast<float>(dame) / static_cast<float>(health) * 100.0f);
  const std::int32_t alpha = truncated(static_cast<float>(percent) / 100.0f * 255.0f);
  // Overkill must be clamped before narrowing to 8 bits: 105 percent gives 267, which would wrap
  // to a nearly invisible 11.
  colorDame.a = static_cast<std::uint8_t>(std::clamp(alpha, 0, 255));
}

// The result goes below zero on overkill: health 200 with dame 250 gives -25.
std::int32_t HealthScript::perHealthLeft() const {
  if (health == 0) return 0;
  return truncated(static_cast<float>(health - dame) / static_cast<float>(health) * 100.0f);
}

void HealthScript::changeColorWithPerDame() {
  for (auto& s : SPR_S_C)
    if (s) s->setColor32(colorDame);
}

void HealthScript::resetDame() {
  dame = 0;
  colorDame.a = 0;
  changeColorWithPerDame();
  // With dame at 0 this holds only for a health of 0 or less. During a revive deathed is still
  // true, so death() returns at once.
  if (dame >= health) death();
}

// ---------------------------------------------------------------------------------------------------
// Death

void HealthScript::death() {
  // Hits past the limit call death() again from changeHealth; the flag keeps the sounds, routines
  // and removal from repeating.
  if (deathed) return;
  if (SoundManager::Instance) SoundManager::Instance->playClip_Dead();
  if (SlowMotionScript::Instance) {
    SlowMotionScript::Instance->_SlowOnHit();
    SlowMotionScript::Instance->_slowOnDeath();
  }
  if (movement) movement->setEnabled(false);
  if (isPlayer)
    dieAsPlayer();
  else
    dieAsEnemy();
  start(_delay());
  deathed = true;
  if (CameraScript::Instance && centerTrans) CameraScript::Instance->_RemoveTarger(centerTrans->id());
}

void HealthScript::dieAsPlayer() {
  if (BadLogic::win) return;  // killed after the win: the match stays won
  BadLogic::lose = true;
  start(delayGameover());
}

void HealthScript::dieAsEnemy() {
  if (endlessMode) {
    start(delay_getEnemy());
    // Two seconds leave room for the one-second wait in delay_getEnemy, which runs on this object.
    sb::rt().destroy(object(), 2.0);
  } else {
    if (EnemiesManager::Instance) EnemiesManager::Instance->removeEnemy_(object().position());
    sb::rt().destroy(object(), 4.0);
  }
}

// Both kinds of joint must be off before throwPartsApart pushes, or they would hold the parts
// together against the force.
sb::Routine HealthScript::_delay() {
  if (autoCheckOut) autoCheckOut->_findParentHead();
  co_await sb::EndOfFrame{};
  if (HitCircleBMan::Instance) HitCircleBMan::Instance->play(positionOf(centerTrans));
  co_await sb::EndOfFrame{};
  if (HitBMan::Instance) HitBMan::Instance->play(positionOf(centerTrans));
  co_await sb::EndOfFrame{};
  for (auto& j : fixedJoints)
    if (j) j->setEnabled(false);
  co_await sb::EndOfFrame{};
  for (auto& j : hingeJoints)
    if (j) j->setEnabled(false);
  co_await sb::EndOfFrame{};
  throwPartsApart();
}

void HealthScript::throwPartsApart() {
  for (auto& part : swapColorOnHits) {
    if (!part) continue;
    // The push needs the parent's position to find its direction, so it must come before the part
    // is detached.
    part->add_froceOnDeath();
    if (!isPlayer) part->object().setParent(nullptr, true);
    part->setEnabled(false);
    part->BlockDame_Death();
    // A detached part no longer goes with the root, so it needs its own removal timer.
    if (!isPlayer) part->Destroythisgo(endlessMode ? 3.0f : 4.0f);
  }
}

sb::Routine HealthScript::delayGameover() {
  GUIScreenSpace* hud = GUIScreenSpace::Instance.get();
  if (hud) {
    if (GUIManager::Instance && GUIManager::Instance->TwoPlayerSolo)
      hud->setTextSoloMode("2");  // the player-side fighter is player 1: its death is player 2's win
    else
      hud->setTextOnLose();
    if (hud->btnPause) hud->btnPause->setActive(false);
  }
  co_await sb::WaitReal{5.0};
  if (GUIManager::Instance) GUIManager::Instance->OnLose();
}

sb::Routine HealthScript::delay_getEnemy() {
  co_await sb::WaitReal{1.0};
  if (!EndlessModeManager::Instance_) co_return;
  // Stays at the origin when neither the camera nor the tag search finds a player.
  sb::Vec3 player{};
  if (CameraScript::Instance && CameraScript::Instance->player)
    player = CameraScript::Instance->player->position();
  else if (const auto* p = sb::rt().findWithTag("Player"))
    player = p->position();
  EndlessModeManager::Instance_->_GetEnemy(player);
}

// ---------------------------------------------------------------------------------------------------
// Revive

void HealthScript::RevivePlayer() { start(delay_revivePlayer()); }

// The revive takes 6.75 seconds of real time: 0.5 before the hold and 6.25 during it.
sb::Routine HealthScript::delay_revivePlayer() {
  co_await sb::WaitReal{0.5};
  beginRevive();
  co_await sb::WaitReal{0.25};
  co_await sb::WaitReal{6.0};
  endRevive();
}

void HealthScript::beginRevive() {
  if (CameraScript::Instance) CameraScript::Instance->slowCam();
  inRevive = true;
  posHead = {0, 0, 0};
  holdAtOrigin();
  if (autoCheckOut) autoCheckOut->findParentPlayer();
  // Lets the scattered parts pass through one another while the joints draw them together.
  setPlayerLayerSelfCollision(false);
  resetDame();
  for (auto& j : hingeJoints)
    if (j) j->setEnabled(true);
  for (auto& j : fixedJoints)
    if (j) j->setEnabled(true);
  valueInertia.clear();
  for (auto& part : swapColorOnHits) {
    sb::Body* body = part ? part->rg2d.get() : nullptr;
    // A missing part or body still gets an entry, so that index i in endRevive matches the same
    // part.
    valueInertia.push_back(body ? body->inertia() : 0.0f);
    if (!body) continue;
    body->setVelocity({0, 0});
    body->setInertia(1.0f);
  }
}

void HealthScript::endRevive() {
  setPlayerLayerSelfCollision(true);
  deathed = false;
  for (std::size_t i = 0; i < swapColorOnHits.size(); ++i) {
    SwapColorOnHit* part = swapColorOnHits[i].get();
    if (!part) continue;
    part->setEnabled(true);
    part->revivePlayer();
    if (part->rg2d && i < valueInertia.size()) part->rg2d->setInertia(valueInertia[i]);
  }
  inRevive = false;
  if (GUIScreenSpace::Instance && GUIScreenSpace::Instance->GUIPlay) GUIScreenSpace::Instance->GUIPlay->setActive(true);
  if (movement) {
    // Clears old knockback locks and counters before steering is switched on again.
    movement->revivePlayer();
    movement->setEnabled(true);
  }
}

void HealthScript::holdAtOrigin() {
  object().setPosition(posHead);
  if (headTrans) headTrans->setLocalPosition({0, 0, 0});
}

void HealthScript::setPlayerLayerSelfCollision(bool collide) {
  const int layer = sb::rt().project().layerIndex("Player1");
  auto* world = sb::rt().service<sb::PhysicsWorld>();
  // Passing the same layer twice affects contacts within that layer; the flag is inverted because
  // the call asks what to ignore.
  if (layer >= 0 && world) world->ignoreLayerCollision(layer, layer, !collide);
}

SB_COMPONENT(HealthScript);
