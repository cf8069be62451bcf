/*
 * Plays a randomly chosen background track in a loop and restarts the countdown sound on request,
 * for callers that reach it through Instance.
 */
#include "menus/MusicManager.h"

#include "platform/runtime/runtime.h"

void MusicManager::describe(sb::FieldTable<MusicManager>& t) {
  t.field("clipsBG", &MusicManager::clipsBG)
      .field("adCountTime", &MusicManager::adCountTime)
      .field("admusicBG", &MusicManager::admusicBG);
}

void MusicManager::onEnable() { Instance = this; }

void MusicManager::onDestroy() {
  // Another manager may have taken over Instance by now; clearing it unchecked would unregister
  // that one.
  if (Instance == this) Instance = nullptr;
}

void MusicManager::playClipBG() {
  if (!admusicBG) return;
  admusicBG->stop();
  if (clipsBG.empty()) return;
  // The upper bound must be exclusive: with three clips, pick has to be 0, 1 or 2.
  const int pick = sb::rt().random().rangeInt(0, static_cast<int>(clipsBG.size()));
  admusicBG->clip = clipsBG[static_cast<std::size_t>(pick)];
  admusicBG->loop = true;
  admusicBG->play();
}

void MusicManager::stopMusic() {
  if (admusicBG) admusicBG->stop();
}

void MusicManager::PlayClip() {
  if (!adCountTime) return;
  adCountTime->stop();
  adCountTime->play();
}

SB_COMPONENT(MusicManager);
