/*
 * Keeps two legs apart with a pair of markers made at set-up. Each marker rides on one leg's point
 * at the place where the other leg's point was, so it remembers the side the other leg belongs on
 * even as the leg turns. When the points come too close, correct() pushes each leg away from its
 * own marker, then rests.
 */
#include "fighter/FixLegContact.h"

#include "fighter/SwapColorOnHit.h"
#include "platform/runtime/log.h"
#include "platform/runtime/runtime.h"

void FixLegContact::describe(sb::FieldTable<FixLegContact>& t) {
  t.field("minRange", &FixLegContact::minRange);
}

void FixLegContact::onCreate() { loadPref(); }

void FixLegContact::loadPref() {
  if (!pref) pref.path = "PosFixLeg";
}

void FixLegContact::SetOnStart() {
  // Repeated here so that set-up also works before onCreate; a path already set is kept.
  loadPref();
  if (pointMain && pointDual) {
    transMainDirec.reset(&makeMarker("PosFixLeg", *pointDual, *pointMain));
    transDualDirec.reset(&makeMarker("PosFixLegDual", *pointMain, *pointDual));
  }
  auto lowerLegOf = [](const sb::Ref<SwapColorOnHit>& upper, const char* name) -> SwapColorOnHit* {
    // The lower leg is looked up by name under the upper leg's parent.
    const sb::SceneObject* fighter = upper ? upper->object().parent() : nullptr;
    const sb::SceneObject* lower = fighter ? fighter->findChild(name) : nullptr;
    return lower ? lower->getComponent<SwapColorOnHit>() : nullptr;
  };
  swapMain_2.reset(lowerLegOf(swapMain, "3Quad_Leg_Left (1)"));
  swapDual_2.reset(lowerLegOf(swapDual, "3Quad_Leg_Right (1)"));
}

// A marker that rides with `parent` at the spot where `at` is now.
sb::SceneObject& FixLegContact::makeMarker(const char* name, sb::SceneObject& at, sb::SceneObject& parent) {
  sb::SceneObject* marker = nullptr;
  try {
    marker = &sb::rt().instantiate(pref);
  } catch (const std::exception& e) {
    sb::log::error(std::string("FixLegContact: ") + e.what());
    // A bare object will do, since only the marker's position is read.
    marker = &sb::rt().createObject(name);
  }
  marker->setName(name);
  // Placed before it is parented, so that it keeps this world position and follows the parent from
  // there.
  marker->setPosition(at.position());
  marker->setParent(&parent, true);
  return *marker;
}

void FixLegContact::onFrame() {
  if (!checking || !swapMain || !swapMain->enabled() || !pointMain || !pointDual) return;
  distance = sb::distance(pointMain->position(), pointDual->position());
  if (distance < minRange) correct();
}

void FixLegContact::correct() {
  if (ignore || !transMainDirec || !transDualDirec) return;
  // With the main point set up at (-1, 0) and the dual at (1, 0), an unturned main leg gets d =
  // (-2, 0) and the dual leg e = (2, 0), which point apart. Lower legs get 0.6 against the upper
  // legs' 1.0.
  const sb::Vec2 d = (pointMain->position() - transMainDirec->position()).xy();
  if (swapMain) swapMain->add_froce_fixStay(d, 1.0f);
  if (swapMain_2) swapMain_2->add_froce_fixStay(d, 0.6f);
  const sb::Vec2 e = (pointDual->position() - transDualDirec->position()).xy();
  if (swapDual) swapDual->add_froce_fixStay(e, 1.0f);
  if (swapDual_2) swapDual_2->add_froce_fixStay(e, 0.6f);
  ignore = true;
  start(delay_Ignore());
}

void FixLegContact::onDisable() {
  if (!object().activeInHierarchy()) ignore = false;  // its clearing routine stopped with the object
}

sb::Routine FixLegContact::delay_Ignore() {
  co_await sb::WaitReal{0.5};
  ignore = false;
}

SB_COMPONENT(FixLegContact);
