/*
 * Runs a single coroutine from the first frame: it gives the camera its targets, waits, starts the
 * zoom and the clip, then polls the director's camstart once a frame and changes to the background
 * music when that clears.
 */
#include "camera/ArenaKickoff.h"

#include <vector>

#include "camera/CameraScript.h"
#include "camera/SlowMotionScript.h"
#include "match/GUIManager.h"
#include "menus/MusicManager.h"
#include "platform/runtime/runtime.h"

void ArenaKickoff::describe(sb::FieldTable<ArenaKickoff>& t) { t.field("delay", &ArenaKickoff::delay); }

void ArenaKickoff::onFirstFrame() {
  if (GUIManager::Instance) return;
  start(kickoff());
}

void ArenaKickoff::frameEnemies() {
  CameraScript* camera = CameraScript::Instance;
  // A camera with an enemiesManager builds its targets from that roster, and a list handed over
  // here would replace them.
  if (!camera || camera->enemiesManager) return;
  std::vector<sb::Ref<sb::SceneObject>> points;
  for (sb::SceneObject* enemy : sb::rt().findAllWithTag("Enemy"))
    if (sb::SceneObject* point = enemy->findChild("CenterPoint")) points.emplace_back(point);
  camera->addNewEnemies(static_cast<std::int32_t>(points.size()), points);
}

sb::Routine ArenaKickoff::kickoff() {
  co_await sb::NextFrame{};  // every set-up of the first frame has run, the camera's included
  frameEnemies();
  co_await sb::WaitReal{delay};
  // The zoom is requested before the loop below, which waits while camstart holds; with no
  // director the wait ends at once.
  if (SlowMotionScript::Instance) SlowMotionScript::Instance->startCamZoom();
  if (MusicManager::Instance) MusicManager::Instance->PlayClip();
  while (SlowMotionScript::Instance && SlowMotionScript::Instance->camstart) co_await sb::NextFrame{};
  if (MusicManager::Instance) MusicManager::Instance->playClipBG();
}

SB_COMPONENT(ArenaKickoff);
