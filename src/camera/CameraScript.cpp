/*
 * After a frame's updates, unless the game is paused or the player is missing, it sums the
 * enemies' points, adds the player, averages them into target, moves the camera and reports
 * whether the farthest point is framed. Movement is either a glide (styleA set) or a lock.
 * startGlide opens a glide, the first moveCamera in it starts a coroutine, and that coroutine ends
 * the glide once contact holds. enemiesTrans is shared by framing and target changes, and an empty
 * entry in it stands for a fighter who dropped out.
 */
#include "camera/CameraScript.h"

#include <algorithm>
#include <cmath>

#include "camera/SlowMotionScript.h"
#include "fighter/BadLogic.h"
#include "fighter/HealthScript.h"
#include "match/GUIManager.h"
#include "platform/runtime/runtime.h"

namespace {
constexpr float kCameraZ = -10.0f;
constexpr float kGlideFactor = 0.05f;   // of the way to the target per 1/60 s of real time
constexpr float kContactDistance = 0.05f;
constexpr float kFrameBox = 0.7f;       // the lower-left part of the view the farthest fighter must be in
constexpr double kGlideCheck = 0.5;
constexpr float kFramingMargin = 2.5f;  // world units between a framed fighter's centre and the view's edge
}  // namespace

void CameraScript::describe(sb::FieldTable<CameraScript>& t) {
  t.field("enemiesManager", &CameraScript::enemiesManager).field("OldTV", &CameraScript::OldTV);
}

void CameraScript::onFirstFrame() {
  // The first camera script to get here keeps the slot while it lives; a later one does not
  // replace it.
  if (!Instance) Instance = this;
  view_ = sb::Camera::main();
  sb::SceneObject* fighter = sb::rt().findWithTag("Player");
  player = fighter ? fighter->findChild("FollowPoint") : nullptr;
  buildTargets();
  styleA = true;
  blockStyleA = false;
}

void CameraScript::onDestroy() {
  if (Instance == this) Instance = nullptr;
}

void CameraScript::buildTargets() {
  enemiesTrans.clear();
  if (!enemiesManager) return;
  const bool boxer = GUIManager::Instance && GUIManager::Instance->modeBoxer;
  const char* point = boxer ? "1Quad_Nect (1)_2_bot" : "CenterPoint";
  // Each roster enemy gets an entry, left empty when the enemy or its named point is missing.
  for (const auto& enemy : enemiesManager->enemies)
    enemiesTrans.emplace_back(enemy ? enemy->findChild(point) : nullptr);
}

// ---------------------------------------------------------------------------------------------------
// Framing, after the frame's updates

void CameraScript::onAfterFrame() {
  if (BadLogic::pause || !player) return;
  tempDistanceMax = 0;
  xMax = 0;
  yMax = 0;
  countIndex = 0;
  gatherTargets();
  addPlayer();
  moveCamera();
  // Measured after the move, against this frame's target; delay_BlockStyleA reads it to decide
  // when the glide is over.
  contact = sb::distance(object().position(), target) <= kContactDistance;
  const bool looked = check(point_Cam_check);
  if (SlowMotionScript::Instance) SlowMotionScript::Instance->lookedPlayer = looked;
}

void CameraScript::gatherTargets() {
  const sb::Vec3 eye = object().position();
  for (const auto& entry : enemiesTrans) {
    if (!entry) {
      startGlide();  // a fighter dropped out: glide to the new average
      continue;
    }
    const sb::Vec3 p = entry->position();
    const float d = sb::distance(eye, p);
    if (d > tempDistanceMax) {
      tempDistanceMax = d;
      point_Cam_check = p;
    }
    xMax += p.x;
    yMax += p.y;
    ++countIndex;
  }
}

void CameraScript::addPlayer() {
  const sb::Vec3 eye = object().position();
  const sb::Vec3 p = player->position();
  // Counting the player before dividing keeps n at 1 or more, even with no enemies. With enemies
  // at x 2 and 6 and the player at 1, target x is (8 + 1) / 3 = 3.
  ++countIndex;
  const float n = static_cast<float>(countIndex);
  target = {(xMax + p.x) / n, (yMax + p.y) / n, kCameraZ};
  if (sb::distance(eye, p) > sb::distance(eye, point_Cam_check)) point_Cam_check = p;
}

void CameraScript::moveCamera() {
  if (!styleA) {
    object().setPosition(target);
    return;
  }
  const sb::Vec3 eye = object().position();
  const float sixtieths = sb::gameTime().unscaledDeltaTime() * 60.0f;
  // The share compounds per 1/60 s so the glide keeps its pace at any frame rate: one sixtieth
  // covers 0.05 of the way, and a frame of two covers 1 - 0.95 * 0.95 = 0.0975.
  const float share = 1.0f - std::pow(1.0f - kGlideFactor, sixtieths);
  object().setPosition(eye + (target - eye) * share);
  // Stays set until the next startGlide, so one glide starts one coroutine and asks for the TV
  // effect once.
  if (blockStyleA) return;
  blockStyleA = true;
  start(delay_BlockStyleA());
  if (OldTV) OldTV->PlayOldTV();
}

bool CameraScript::check(sb::Vec3 point) {
  if (!view_) view_ = sb::Camera::main();
  const sb::Camera* cam = view_.get();
  if (!cam) return false;
  pos = cam->worldToViewport(point);
  return pos.x > 0 && pos.x < kFrameBox && pos.y > 0 && pos.y < kFrameBox;
}

float CameraScript::smallestFramingSize() const {
  const sb::Camera* cam = view_.get();
  if (!cam) return 0;
  const sb::Vec3 eye = object().position();
  // The floor keeps the division by aspect below away from zero.
  const float aspect = std::max(cam->aspect(), 1e-3f);
  float size = 0;
  auto frame = [&](const sb::SceneObject& point) {
    const sb::Vec3 d = point.position() - eye;
    // Size is half the view's height, so the sideways need is divided by aspect. A point 8 across
    // and 1 up at aspect 1.75 needs max(1 + 2.5, 10.5 / 1.75) = 6.
    size = std::max({size, std::fabs(d.y) + kFramingMargin, (std::fabs(d.x) + kFramingMargin) / aspect});
  };
  const HealthScript* playerHealth = player ? player->getComponentInParent<HealthScript>() : nullptr;
  if (player && !(playerHealth && playerHealth->deathed)) frame(*player);
  for (const auto& entry : enemiesTrans)
    if (entry) frame(*entry);  // a dead fighter's entry is emptied at its death
  return size;
}

sb::Routine CameraScript::delay_BlockStyleA() {
  // The first check comes after the wait, so a glide lasts at least half a second even when the
  // camera already sits on its target.
  for (;;) {
    co_await sb::WaitReal{kGlideCheck};
    if (contact) break;
  }
  styleA = false;  // locked onto the target from the next frame
}

// ---------------------------------------------------------------------------------------------------
// Targets

void CameraScript::startGlide() {
  // A glide under way is left alone: clearing blockStyleA during it would start a second
  // coroutine.
  if (styleA) return;
  styleA = true;
  blockStyleA = false;
}

void CameraScript::slowCam() { startGlide(); }

void CameraScript::addNewEnemies(std::int32_t value, std::vector<sb::Ref<sb::SceneObject>> transTemp) {
  startGlide();
  start(delay_addNewEnemies(value, std::move(transTemp)));
}

// The list is taken by value so that the coroutine owns it across the wait, when the caller's
// vector may be gone.
sb::Routine CameraScript::delay_addNewEnemies(std::int32_t value, std::vector<sb::Ref<sb::SceneObject>> transTemp) {
  co_await sb::EndOfFrame{};
  const std::size_t n = value > 0 ? static_cast<std::size_t>(value) : 0;
  // The old targets are replaced, not extended, and value alone sets the length: 3 with two points
  // leaves one empty entry, 1 with two points drops the second, and a negative value gives none.
  enemiesTrans.assign(n, nullptr);
  for (std::size_t i = 0; i < n && i < transTemp.size(); ++i) enemiesTrans[i] = transTemp[i];
}

// Empties the entry instead of erasing it, because gatherTargets takes the gap as its cue to
// glide.
void CameraScript::_RemoveTarger(std::int32_t id) {
  for (auto& entry : enemiesTrans)
    if (entry && entry->id() == id) entry.reset();
}

SB_COMPONENT(CameraScript);
