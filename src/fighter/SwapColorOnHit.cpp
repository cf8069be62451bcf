/*
 * Turns the touches of one body part into damage, knockback and effects. Creation decides whether
 * the part takes hits or deals them and tunes its joints; the first frame settles its colours. On
 * contact, resolveContact hands plain copies of both sides' state to contact::decide and carries
 * out the rule it returns, with damage going to HealthScript and knockback to MovementScript.
 * Timed flags such as blockdame, attacked and delayAddForce keep one touch from counting again and
 * again. At death HealthScript pushes the parts away and blocks them, and revivePlayer lifts that
 * block.
 */
#include "fighter/SwapColorOnHit.h"

#include <string>

#include "camera/HiAManScript.h"
#include "camera/HitCircleManager.h"
#include "camera/HitSmokeManager.h"
#include "camera/SkillTextManager.h"
#include "camera/SlowMotionScript.h"
#include "fighter/BadLogic.h"
#include "fighter/FixLegContact.h"
#include "fighter/contact_rules.h"
#include "fighter/rig_table.h"
#include "fighter/HealthScript.h"
#include "fighter/MovementScript.h"
#include "fighter/SetupScript.h"
#include "fighter/TypeAttack.h"
#include "match/GUIManager.h"
#include "menus/SoundManager.h"
#include "platform/device/vibration.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/runtime/log.h"
#include "platform/runtime/runtime.h"
#include "weapons/PickUpWeapon.h"
#include "weapons/StickWeaponScript.h"

namespace {

// The solid box collider of an object (a trigger zone on the same object is not the part's shape).
sb::BoxCollider* solidBox(const sb::SceneObject& o) {
  for (auto* c : o.getComponents<sb::BoxCollider>())
    if (!c->isTrigger) return c;
  return nullptr;
}

sb::Collider* solidCollider(const sb::SceneObject& o) {
  for (auto* c : o.getComponents<sb::Collider>())
    if (!c->isTrigger) return c;
  return nullptr;
}

// An object without a TypeAttack gives an empty name, so the floating text then shows only the
// part's label.
std::string blowOf(const sb::SceneObject& other) {
  const auto* t = other.getComponent<TypeAttack>();
  return t ? nameOf(t->typeAttack) : std::string{};
}

bool isBullet(const sb::SceneObject& other) {
  const auto* t = other.getComponent<TypeAttack>();
  return t && t->typeAttack == TYPE_ATTACK::BULLET;
}

sb::Vec2 positionOf(const sb::SceneObject& o) { return o.position().xy(); }

bool matchIsBoxer() {
  const auto* gui = sb::rt().findObjectOfType<GUIManager>();
  return gui && gui->modeBoxer;
}

void ignorePair(sb::Collider& a, sb::Collider& b) {
  if (auto* world = sb::rt().service<sb::PhysicsWorld>()) world->ignoreCollision(a, b);
}

void vibrateOnce() {
  sb::device::vibrate();
  sb::log::info("Vibrate");
}

}  // namespace

void SwapColorOnHit::describe(sb::FieldTable<SwapColorOnHit>& t) {
  t.field("nameTag", &SwapColorOnHit::nameTag)
      .field("nameTagAttack", &SwapColorOnHit::nameTagAttack)
      .field("tagHit", &SwapColorOnHit::tagHit)
      .field("goTrigger", &SwapColorOnHit::goTrigger)
      .field("isLeg", &SwapColorOnHit::isLeg)
      .field("LegLess", &SwapColorOnHit::LegLess)
      .field("isColorLocal", &SwapColorOnHit::isColorLocal)
      .field("ColorLocal", &SwapColorOnHit::ColorLocal)
      .field("modeBoxer_Fix", &SwapColorOnHit::modeBoxer_Fix);
}

// ---------------------------------------------------------------------------------------------------
// Set-up on creation

void SwapColorOnHit::onCreate() {
  // These are the general push factors. applyBoxerTuning and setUpKnee replace them further down,
  // so they must be set first.
  ratioAddForceHit = 0.6f;
  ratioAddForceDame = 7.0f;
  findReferences();
  // The steps below read the set-up without checking it, so a part without one stops here and gets
  // no side, kind or joint tuning.
  if (!setup) {
    sb::log::warn(object().name() + ": body part without a fighter set-up");
    return;
  }
  takeLayerAndSide();
  decideKind();
  isPlayer = setup->nameLayer_body == "Player";
  // These flags are taken from nameTag before it is relabelled. A part tagged ARM keeps isHand
  // even when its rig row later changes the label to HAND.
  isHead = nameTag == "HEAD";
  blockdame_death = false;
  isBody = nameTag == "BODY";
  isHand = nameTag == "ARM";
  if (isLeg) {
    pickUp.reset(object().getComponent<PickUpWeapon>());
    nameTag = "LEG";  // label only: the object's tag stays
  }
  death = false;
  tagTriggerCheckAttack = isPlayer ? "SLOWTRIGGER" : "SLOW_PLAYER";
  // Only a part that does not take hits looks up its push point. Without one, addForce_Attack
  // applies no force and add_forceFix_Leg pushes the body without a chosen point.
  if (!isHit) trans_pointAT.reset(object().findChild("PointForce"));
  autoAttack = setup->autoAttack;
  ratioAttack = setup->ratioAttack;
  // The mode is found by a scene search here and steers the tuning. firstFrameSetup reads it again
  // from GUIManager::Instance into modeBoxer, the copy that the contact rules see.
  bolbox = matchIsBoxer();
  applyRigRow();
  // One corrector serves both upper legs: the left leg owns it and links the right one as its
  // partner.
  if (object().name() == rig::kLeftUpperLeg && !bolbox) addLegCorrector();
  applyBoxerTuning();
  if (rg2d) rg2d->setInertia(0.31f);
  // Must come after applyRigRow and applyBoxerTuning, because the lower legs replace the joint
  // frequency and the push factors set there. Their damage push stays at 4 in boxer matches too.
  setUpKnee();
  isVibration = BadLogic::isVibration;
  fixWeapon = static_cast<bool>(pickUp);
  if (fixedJoint_) fixedJoint_->setDampingRatio(1.0f);
}

void SwapColorOnHit::findReferences() {
  healthScript.reset(object().getComponentInParent<HealthScript>());
  spr.clear();
  for (auto* s : object().getComponentsInChildren<sb::Sprite>()) spr.emplace_back(s);
  setup.reset(object().getComponentInParent<SetupScript>());
  rg2d.reset(object().getComponent<sb::Body>());
  movement.reset(object().getComponentInParent<MovementScript>());
  fixedJoint_.reset(object().getComponent<sb::FixedJoint>());
  // Power is copied, not shared: the 200 that MovementScript::onFirstFrame adds in boxer matches
  // does not reach a copy taken before it.
  power = movement ? movement->power : 0.0f;
}

void SwapColorOnHit::takeLayerAndSide() {
  const int layer = sb::rt().project().layerIndex(setup->fix_nameOfLayer);
  // An unknown layer name leaves the object on the layer it already has.
  if (layer >= 0)
    object().setLayer(layer);
  else
    sb::log::warn(object().name() + ": no layer named \"" + setup->fix_nameOfLayer + "\"");
  tagName = setup->nameLayer_body;
  timedelay = setup->timedelay;
  blockdame = false;
  shield = false;
  isHead = false;
  // decideKind relies on this default: a part with neither a name tag nor an attack tag stays one
  // that takes no hits.
  isHit = false;
}

// nameTag wins when both names are set. A part that takes hits listens for the other side's attack
// tag, and an attack part builds its own from side and suffix: "Player" plus "Attack" gives
// "PlayerAttack", which is what an enemy part has in tagHit.
void SwapColorOnHit::decideKind() {
  if (!nameTag.empty()) {
    object().setTag(nameTag);
    isHit = true;
    tagHit = setup->nameLayer_body == "Player" ? "EnemyAttack" : "PlayerAttack";
  } else if (!nameTagAttack.empty()) {
    isHit = false;
    if (!object().setTag(setup->nameLayer_body + nameTagAttack)) sb::log::info(object().name());
  }
}

void SwapColorOnHit::applyRigRow() {
  const rig::Row* row = rig::rowFor(object().name().c_str());
  if (!row) return;
  if (fixedJoint_) fixedJoint_->setFrequency(row->frequency);
  if (row->handLabel) nameTag = "HAND";
  if (row->extraCollider) addExtraCollider(row->extraCollider, row->extraPair);
  for (const char* sibling : row->ownIgnores)
    if (sibling) ignoreOwnColliderWith(sibling);
}

void SwapColorOnHit::addExtraCollider(const std::string& templatePath, const std::string& sibling) {
  sb::SceneObject* copy = nullptr;
  // A template that cannot be instantiated costs the part only its extra collider; the error is
  // logged and the rest of the set-up goes on.
  try {
    copy = &sb::rt().instantiate(templatePath, &object());
  } catch (const std::exception& e) {
    sb::log::error(object().name() + ": " + e.what());
    return;
  }
  copy->setLocalPosition({0, 0, 0});
  copy->setLocalRotation(0);
  // takeLayerAndSide has already moved the part to its layer, so the copy collides under the same
  // layer rules.
  copy->setLayer(object().layer());
  boxBoxCollider.reset(copy);
  // Only the name is kept here; firstFrameSetup finds the sibling and switches off collision
  // between the two.
  nameboxBoxColl = sibling;
}

// Keeps two neighbouring parts of one fighter from pushing each other apart where their boxes
// overlap. Nothing happens if either lacks a solid box.
void SwapColorOnHit::ignoreOwnColliderWith(const std::string& sibling) {
  const sb::SceneObject* other = siblingNamed(sibling);
  sb::BoxCollider* own = solidBox(object());
  sb::BoxCollider* theirs = other ? solidBox(*other) : nullptr;
  if (own && theirs) ignorePair(*own, *theirs);
}

void SwapColorOnHit::addLegCorrector() {
  auto& fix = object().addComponent<FixLegContact>();
  fix.swapMain.reset(this);
  const sb::SceneObject* right = siblingNamed(rig::kRightUpperLeg);
  if (right) {
    fix.swapDual.reset(right->getComponent<SwapColorOnHit>());
    fix.pointDual.reset(right->findChild("PointForce"));
  }
  fix.pointMain.reset(object().findChild("PointForce"));
  // The links to both legs and their push points are filled in before this call.
  fix.SetOnStart();
  fix.checking = true;
}

// With a movement power of 1000, a strike is scaled by 1000 * 0.5 * 0.3 = 150 in a boxer match and
// by 1000 * 0.26 = 260 otherwise.
void SwapColorOnHit::applyBoxerTuning() {
  if (bolbox) {
    ratioPowerAttack = 0.3f;
    power *= 0.5f;
    ratioAddForceDame = 6.0f;
  } else {
    ratioPowerAttack = 0.26f;
  }
}

void SwapColorOnHit::setUpKnee() {
  const std::string& name = object().name();
  const bool left = name == rig::kLeftLowerLeg;
  if (!left && name != rig::kRightLowerLeg) return;
  if (fixedJoint_) fixedJoint_->setFrequency(6.0f);
  ratioAddForceHit = 0.2f;
  ratioAddForceDame = 4.0f;
  const rig::KneeLimits knee = left ? rig::kLeftKnee : rig::kRightKnee;
  limit = {knee.min, knee.max};
  auto* hinge = object().getComponent<sb::HingeJoint>();
  // Reuses a hinge the part already has. One added here is the reason HealthScript gathers the
  // hinges again on its first frame.
  if (!hinge) hinge = &object().addComponent<sb::HingeJoint>();
  const sb::Vec2 kneeAnchor{rig::kKneeAnchorX, rig::kKneeAnchorY};
  hinge->anchor = kneeAnchor;
  hinge->enableCollision = false;
  hinge->lowerAngle = limit.min;
  hinge->upperAngle = limit.max;
  hinge->useLimits = true;
  const sb::SceneObject* upper = siblingNamed(left ? rig::kLeftUpperLeg : rig::kRightUpperLeg);
  // The connected anchor is configured from the rest pose once and then kept: a revive re-enables the hinge
  // while the legs still lie scattered, and must not weld the knee where it happens to be.
  if (upper) {
    // Takes the knee point from this leg's space to world space and on into the upper leg's space,
    // so both anchors name the same point. This holds only while the legs are still in their rest
    // pose.
    hinge->connectedAnchor = upper->inverseTransformPoint(object().transformPoint(kneeAnchor));
    hinge->autoConfigureConnectedAnchor = false;
  }
  hinge->setConnectedBody(upper ? upper->getComponent<sb::Body>() : nullptr);
  hinge->setLimits(limit.min, limit.max);
  hinge->setUseLimits(true);
}

// ---------------------------------------------------------------------------------------------------
// First-frame set-up, flash, shield, block window, death and revive

void SwapColorOnHit::onFirstFrame() { firstFrameSetup(); }

void SwapColorOnHit::firstFrameSetup() {
  // Runs once until offCalls clears the flag, which lets the next call take the colours and the
  // match mode afresh.
  if (callStart) return;
  if (boxBoxCollider) {
    const sb::SceneObject* sibling = siblingNamed(nameboxBoxColl);
    sb::Collider* extra = solidCollider(*boxBoxCollider);
    sb::BoxCollider* theirs = sibling ? solidBox(*sibling) : nullptr;
    if (extra && theirs) ignorePair(*extra, *theirs);
  }
  if (isColorLocal) {
    colorNormal = ColorLocal;
    orderLayerNormal = 1;
  } else {
    if (setup) colorNormal = setup->colorNormal;
    orderLayerNormal = 0;
  }
  // The order ends up between 0 and 2: 0 for a plain part, 1 for a locally coloured part or a
  // plain head, 2 for a locally coloured head.
  if (isHead) orderLayerNormal += 1;
  if (setup) {
    colorHit = setup->colorHit;
    colorHitA = setup->coloHitA;
  }
  paintSprites(colorNormal, orderLayerNormal);
  modeBoxer = GUIManager::Instance && GUIManager::Instance->modeBoxer;
  callStart = true;
}

void SwapColorOnHit::offCalls() { callStart = false; }

// Deactivation stops the routines that close the windows and end the flash: a pooled part that is woken later
// starts clean. (Disabling the component, as a death does, leaves its routines running.)
void SwapColorOnHit::onDisable() {
  if (object().activeInHierarchy()) return;
  shield = false;
  // A block set by death outlasts deactivation; only revivePlayer lifts it.
  if (!blockdame_death) blockdame = false;
  delayAddForce = false;
  attacked = false;
  blockAddforceFixLeg = false;
  // Before the first-frame set-up colorNormal has not been taken yet, so there is nothing valid to
  // paint back.
  if (callStart) paintSprites(colorNormal, orderLayerNormal);
}

void SwapColorOnHit::paintSprites(sb::Color color, int order) {
  // Sprites tagged BLOCKCOLOR keep their own colour and order through flashes and resets.
  for (auto& s : spr)
    if (s && !s->object().compareTag("BLOCKCOLOR")) {
      s->setColor(color);
      s->sortingOrder = order;
    }
}

void SwapColorOnHit::paintSprites(sb::Color color) {
  for (auto& s : spr)
    if (s && !s->object().compareTag("BLOCKCOLOR")) s->setColor(color);
}

void SwapColorOnHit::changeColorOnHit() {
  paintSprites(colorHit, orderLayerNormal + 1);
  start(delayHit());
}

sb::Routine SwapColorOnHit::delayHit() {
  // The flash has two stages: with a timedelay of 0.3 the hit colour shows for 0.2 seconds and the
  // second colour for 0.3. The raised sorting order lasts through both.
  co_await sb::WaitReal{timedelay / 1.5};
  paintSprites(colorHitA);
  co_await sb::WaitReal{timedelay};
  paintSprites(colorNormal, orderLayerNormal);
}

// The shield covers the rest of the current frame, so other contacts handled in that frame see it
// through rulesView.
sb::Routine SwapColorOnHit::delayShield() {
  shield = true;
  co_await sb::EndOfFrame{};
  shield = false;
}

void SwapColorOnHit::startShield() { start(delayShield()); }

void SwapColorOnHit::BlockDame_() {
  // A call during the window neither extends it nor starts a second timer.
  if (blockdame) return;
  blockdame = true;
  start(delayBlockDame());
}

sb::Routine SwapColorOnHit::delayBlockDame() {
  co_await sb::WaitReal{0.25};
  // The fighter may have died during the wait, and this timer must not reopen a dead part to
  // damage.
  if (!blockdame_death) blockdame = false;
}

void SwapColorOnHit::BlockDame_Death() {
  blockdame_death = true;
  blockdame = true;
}

// Pushes the part away from the fighter's root with twice its power. It needs the parent for the
// direction, so a part that is already detached gets no force.
void SwapColorOnHit::add_froceOnDeath() {
  death = true;
  if (pickUp && pickUp->picked) pickUp->_freeWeapon();
  if (goTrigger) goTrigger->setActive(false);
  const sb::SceneObject* root = object().parent();
  if (!root || !rg2d) return;
  sb::Vec2 d = ownPosition() - positionOf(*root);
  if (isBody) {
    d = d.normalized();
    // The torso is thrown to the opposite side: an offset of (3, 4) from the root becomes (0.6,
    // 0.8) and then (-0.6, 0.8).
    d.x = -d.x;
  }
  if (isLeg) d = {};
  rg2d->addForce(d.normalized() * power * 2.0f);
}

void SwapColorOnHit::Destroythisgo(float time) { sb::rt().destroy(object(), time); }

void SwapColorOnHit::revivePlayer() {
  blockdame = false;
  death = false;
  blockdame_death = false;
  shield = false;
}

// ---------------------------------------------------------------------------------------------------
// Pushes

void SwapColorOnHit::add_force(sb::Vec2 direction, float ratio) {
  // One push is accepted per 0.1 seconds; others in that window are dropped, not added up.
  if (delayAddForce) return;
  const sb::Vec2 n = direction.normalized();
  if (rg2d) rg2d->addForce(n * BadLogic::ranger * power * ratio);
  // The linked leg is pushed the opposite way, which spreads the legs. At a ratio of 7 it gets -7
  // * 0.3 = -2.1 times its own power and range factor.
  if (isLeg && LegLess) LegLess->add_forceFix_Leg(n, isHand ? ratio : -ratio);
  delayAddForce = true;
  start(DelayAddForce());
}

sb::Routine SwapColorOnHit::DelayAddForce() {
  co_await sb::WaitReal{0.1};
  delayAddForce = false;
}

// Has no time window of its own; the one in add_force limits the calls made from there. A force at
// the push point also turns the leg, which a push at its centre would not.
void SwapColorOnHit::add_forceFix_Leg(sb::Vec2 direction, float ratio) {
  if (!rg2d) return;
  const sb::Vec2 force = direction * power * (BadLogic::ranger * ratio) * 0.3f;
  if (trans_pointAT)
    rg2d->addForceAtPosition(force, positionOf(*trans_pointAT));
  else
    rg2d->addForce(force);
}

void SwapColorOnHit::add_froce_fixStay(sb::Vec2 direction, float ratio) {
  if (rg2d) rg2d->addForce(direction.normalized() * BadLogic::ranger * power * ratio);
}

// ---------------------------------------------------------------------------------------------------
// Damage and its show

void SwapColorOnHit::changeHealth(std::int32_t value) {
  if (SlowMotionScript::Instance) SlowMotionScript::Instance->_SlowOnHit();
  // The booster doubles what enemies take: a hit of 10 counts as 20. Damage to the player is never
  // doubled.
  const std::int32_t f = (!isPlayer && BadLogic::boosterStengh) ? 2 : 1;
  if (healthScript) healthScript->changeHealth(value * f);
  if (SoundManager::Instance) SoundManager::Instance->playClipDame();
  if (isPlayer && isVibration) vibrateOnce();
}

void SwapColorOnHit::hitEffects(sb::Vec2 p) const {
  if (HiAManScript::Instance) HiAManScript::Instance->play(sb::Vec3(p));
  if (HitCircleManager::Instance) HitCircleManager::Instance->playHit(sb::Vec3(p));
}

void SwapColorOnHit::hitSmoke(sb::Vec2 p) const {
  if (HitSmokeManager::Instance) HitSmokeManager::Instance->playEffect(sb::Vec3(p));
}

void SwapColorOnHit::floatingText(sb::Vec2 p, const std::string& blow) {
  start(waitEndFrame(sb::Vec3(p), nameTag + " " + blow));
}

// Position and text are taken by value because the routine resumes after its caller has returned,
// when references to the caller's locals would dangle.
sb::Routine SwapColorOnHit::waitEndFrame(sb::Vec3 p, std::string text) {
  co_await sb::EndOfFrame{};
  if (SkillTextManager::Instance) SkillTextManager::Instance->playEffect(p, text);
}

// ---------------------------------------------------------------------------------------------------
// Contact rules

void SwapColorOnHit::onContactBegin(const sb::Contact& c) {
  if (c.otherObject) resolveContact(*c.otherObject, c.point);
}

void SwapColorOnHit::resolveContact(sb::SceneObject& other, sb::Vec2 p) {
  tempSwap.reset();
  // A blocked part ignores the contact entirely, pushes included.
  if (blockdame) return;
  SwapColorOnHit* o = other.getComponent<SwapColorOnHit>();
  StickWeaponScript* w = other.compareTag("Weapon_Stick") ? other.getComponent<StickWeaponScript>() : nullptr;
  if (other.compareTag("Weapon_Stick")) stickWeapon.reset(w);
  // The decision is made on copies taken before anything moves, so the pushes below cannot change
  // which rule applies.
  const contact::Outcome out = contact::decide(rulesView(), otherView(other, o, w));
  const sb::Vec2 away = ownPosition() - p;
  if (out.hazardPushes) pushAway(away, ratioAddForceDame);
  // o is used unchecked here and in the part rules below, as w is in WeaponStrike. contact::decide
  // may therefore pick these outcomes only when otherView reported a part or a weapon, and Bump
  // only when that part has a movement controller.
  if (out.attackPartPushes) {
    tempSwap.reset(o);
    pushAway(away, ratioAddForceDame);
    if (o->movement) o->movement->add_force(-away);
    o->add_force(-away, ratioAddForceDame);
  }
  switch (out.rule) {
    case contact::Rule::Nothing:
      break;
    case contact::Rule::HazardHit:
      hazardDamage(other, p, out.ownDamage);
      break;
    case contact::Rule::WeaponStrike:
      weaponStrike(*w, other, p, out);
      break;
    case contact::Rule::AttackClash:
      tempSwap.reset(o);
      attackClash(*o, other, p);
      break;
    case contact::Rule::AttackPartHit:
      hurt(out.ownDamage, p, blowOf(other));
      // Both parts are blocked because the other one may get its own callback for the same touch,
      // which would otherwise count the hit twice.
      BlockDame_();
      o->BlockDame_();
      break;
    case contact::Rule::HeadToHead:
      headToHead(*o, p, out);
      break;
    case contact::Rule::BodyContact:
      bodyContact(*o, other, p, out);
      break;
    case contact::Rule::Bump:
      // Only the other fighter is pushed, away from this part, and its steering is not locked.
      o->movement->add_force_FixAI(p - ownPosition());
      break;
  }
}

contact::Part SwapColorOnHit::rulesView() const {
  contact::Part v;
  v.isHit = isHit;
  v.isHead = isHead;
  v.isPlayer = isPlayer;
  v.shield = shield;
  v.blockdame = blockdame;
  v.modeBoxer = modeBoxer;
  v.modeBoxerFix = modeBoxer_Fix;
  v.enabled = enabled();
  v.death = death;
  // The rules get the object's real tag here. nameTag may have been relabelled LEG or HAND for
  // display while the tag stayed as it was.
  v.taggedHead = object().compareTag("HEAD");
  v.taggedLeg = object().compareTag("LEG");
  v.tagName = tagName;
  v.tagHit = tagHit;
  return v;
}

contact::Other SwapColorOnHit::otherView(const sb::SceneObject& other, const SwapColorOnHit* o,
                                         const StickWeaponScript* w) const {
  contact::Other v;
  v.tag = other.tag();
  if (w) {
    v.isWeapon = true;
    v.weaponUsed = w->used;
    v.weaponBlocked = w->blockdame;
    v.weaponOfPlayer = w->ofPlayer;
  }
  if (o) {
    v.isPart = true;
    v.part = o->rulesView();
    v.partHasMovement = static_cast<bool>(o->movement);
    // True while the other fighter's half-second rebound window is running.
    v.partReboundOpen = o->movement && o->movement->addForceFixAI;
  }
  v.differentLayer = other.layer() != object().layer();
  // Parts of one fighter share a parent. Two objects without a parent also compare equal.
  v.sameFighter = other.parent() == object().parent();
  return v;
}

// The part and its fighter away from the contact point.
void SwapColorOnHit::pushAway(sb::Vec2 away, float ratio) {
  // The two pushes have separate windows: the fighter's knockback may be refused while the part's
  // own push still goes through, or the other way round.
  if (movement) movement->add_force(away);
  add_force(away, ratio);
}

// Damage through the damage operation, with its flash, effects, text and shield.
void SwapColorOnHit::hurt(std::int32_t damage, sb::Vec2 p, const std::string& blow) {
  changeColorOnHit();
  changeHealth(damage);
  hitEffects(p);
  floatingText(p, blow);
  startShield();
}

void SwapColorOnHit::hazardDamage(sb::SceneObject& other, sb::Vec2 p, std::int32_t amount) {
  changeColorOnHit();
  if (isPlayer)
    changeHealth(amount);
  else if (healthScript)
    healthScript->changeHealth(amount);  // an enemy's hazard damage skips slow motion, sound and the booster
  hitEffects(p);
  const std::string blow = blowOf(other);
  // A bullet is used up by its hit; other hazards stay active.
  if (isBullet(other)) other.setActive(false);
  floatingText(p, blow);
  startShield();
  BlockDame_();
}

void SwapColorOnHit::weaponStrike(StickWeaponScript& w, const sb::SceneObject& other, sb::Vec2 p,
                                  const contact::Outcome& out) {
  // Smoke and damage exclude each other, but the pushes and blocks below follow in either case.
  if (out.smoke) {
    hitSmoke(p);
  } else if (out.ownDamage > 0) {
    changeColorOnHit();
    changeHealth(out.ownDamage);
    startShield();
    floatingText(p, blowOf(other));
    hitEffects(p);
  }
  pushAway(ownPosition() - p, ratioAddForceDame);
  // The weapon is driven the opposite way from the part, both starting from the contact point.
  w.addFoce_(p - ownPosition());
  BlockDame_();
  w.resetBlockDame();
}

// The clash pushes the enemy part from the contact point towards itself, with this part's clash factor.
void SwapColorOnHit::attackClash(SwapColorOnHit& o, const sb::SceneObject& other, sb::Vec2 p) {
  const sb::Vec2 theirAway = positionOf(other) - p;
  // A clash deals no damage and uses the weak factor: 0.6 for most parts and 0.2 for a lower leg,
  // against 7 or 4 for a damaging hit.
  o.add_force(theirAway, ratioAddForceHit);
  if (o.movement) o.movement->add_force(theirAway);
  hitSmoke(p);
  pushAway(ownPosition() - p, ratioAddForceHit);
  startShield();
  BlockDame_();
  o.BlockDame_();
}

void SwapColorOnHit::headToHead(SwapColorOnHit& o, sb::Vec2 p, const contact::Outcome& out) {
  const sb::Vec2 away = ownPosition() - p;
  o.add_force(-away, ratioAddForceDame);
  // Each side's damage is decided separately and may be 0. The text and hit effects follow this
  // part's damage alone.
  if (out.otherDamage > 0) {
    o.changeColorOnHit();
    o.changeHealth(out.otherDamage);
    o.startShield();
  }
  pushAway(away, ratioAddForceDame);
  if (out.ownDamage > 0) {
    changeColorOnHit();
    changeHealth(out.ownDamage);
    floatingText(p, "BOUNCE");
    hitEffects(p);
    startShield();
  }
  BlockDame_();
  o.BlockDame_();
}

// Both fighters are pushed from the contact point towards their roots.
void SwapColorOnHit::bodyContact(SwapColorOnHit& o, const sb::SceneObject& other, sb::Vec2 p,
                                 const contact::Outcome& out) {
  if (out.ownDamage > 0) {
    changeColorOnHit();
    changeHealth(out.ownDamage);
    hitEffects(p);
    floatingText(p, "BUTT");
    startShield();
  }
  if (movement && object().parent()) movement->add_force(positionOf(*object().parent()) - p);
  if (o.movement && other.parent()) o.movement->add_force(positionOf(*other.parent()) - p);
  BlockDame_();
  o.BlockDame_();
}

// ---------------------------------------------------------------------------------------------------
// Automatic strikes and the weapon-hand push

void SwapColorOnHit::onTriggerEnter(const sb::Contact& c) { autoStrike(c); }

void SwapColorOnHit::onTriggerStay(const sb::Contact& c) {
  // Tried again while the part stays in the zone, so a strike refused by a block or a running
  // window can still happen later.
  autoStrike(c);
  weaponHandPush(c);
}

void SwapColorOnHit::autoStrike(const sb::Contact& c) {
  const bool attackPart = !isHit && !nameTagAttack.empty();
  if (!attackPart || !autoAttack || blockdame || attacked || !c.otherObject) return;
  // The part itself must be in the zone; its own trigger zones touching things do not count.
  if (c.ownCollider && c.ownCollider->isTrigger) return;
  const sb::SceneObject& zone = *c.otherObject;
  if (!zone.compareTag(tagTriggerCheckAttack)) return;
  const SwapColorOnHit* target = zone.getComponentInParent<SwapColorOnHit>();
  // A target in its block window would ignore the hit, so the strike is saved for later.
  if (!target || target->blockdame) return;
  if (GUIManager::Instance && GUIManager::Instance->modeBoxer) {
    if (!target->isHit) return;
    const std::string parentName = zone.parent() ? zone.parent()->name() : std::string{};
    sb::log::info(parentName + zone.name() + " @attack by @" + object().name());
  }
  // Set before the strike, because every path through addForce_Attack starts delayAttack, which
  // clears it after a second.
  attacked = true;
  addForce_Attack(positionOf(zone) - ownPosition());
}

void SwapColorOnHit::addForce_Attack(sb::Vec2 direction) {
  // A declined strike keeps its window for the same second as an applied one, so a part standing in a
  // zone rolls its chance once a second rather than on every physics step.
  if (delayAddForce) {
    start(delayAttack());
    return;
  }
  // With ratioAttack at 30 the strike goes ahead only on a roll below 30; at 1 or less it never
  // does, and exactly 100 skips the roll.
  if (ratioAttack != 100.0f && sb::rt().random().range(1.0f, 100.0f) >= ratioAttack) {
    start(delayAttack());
    return;
  }
  if (rg2d && trans_pointAT)
    rg2d->addForceAtPosition(direction * power * ratioPowerAttack, positionOf(*trans_pointAT));
  start(delayAttack());
}

sb::Routine SwapColorOnHit::delayAttack() {
  co_await sb::WaitReal{1.0};
  attacked = false;
}

void SwapColorOnHit::weaponHandPush(const sb::Contact& c) {
  // fixWeapon is set only for a leg that has a PickUpWeapon, so this push belongs to a leg part
  // holding a weapon outside boxer matches.
  if (bolbox || !fixWeapon || !pickUp || !pickUp->picked || blockAddforceFixLeg || !c.otherObject) return;
  if (tagHit.empty() || c.otherObject->tag() != tagHit) return;
  // Backs the whole fighter off from the opposing attack part, at most once every half second.
  if (movement) movement->add_force(ownPosition() - positionOf(*c.otherObject));
  blockAddforceFixLeg = true;
  start(delay_blockAddforceFixLeg());
}

sb::Routine SwapColorOnHit::delay_blockAddforceFixLeg() {
  co_await sb::WaitReal{0.5};
  blockAddforceFixLeg = false;
}

// ---------------------------------------------------------------------------------------------------

sb::Vec2 SwapColorOnHit::ownPosition() const { return positionOf(object()); }

sb::SceneObject* SwapColorOnHit::siblingNamed(const std::string& name) const {
  const sb::SceneObject* parent = object().parent();
  // A part detached at death has no parent, so the search then gives null, which callers must
  // expect.
  return parent ? parent->findChild(name) : nullptr;
}

SB_COMPONENT(SwapColorOnHit);
