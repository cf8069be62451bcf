#pragma once
// Background music (a random looping track) and the countdown sound of a scene.
#include <vector>

#include "platform/audio/sound.h"
#include "platform/runtime/scene_object.h"
#include "platform/runtime/fields.h"

class MusicManager : public sb::Behavior {
 public:
  static inline MusicManager* Instance = nullptr;
  std::vector<sb::SoundClip> clipsBG;
  sb::Ref<sb::SoundSource> adCountTime;
  sb::Ref<sb::SoundSource> admusicBG;

  static void describe(sb::FieldTable<MusicManager>& t);

  void playClipBG();
  void stopMusic();
  void PlayClip();

  void onEnable() override;
  void onDestroy() override;
  ~MusicManager() override {
    if (Instance == this) Instance = nullptr;
  }
};
