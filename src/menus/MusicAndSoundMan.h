#pragma once
// The audio switch: mutes the sound sources under it by the stored music and sound settings, and sets
// the vibration switch.
#include <vector>

#include "platform/audio/sound.h"
#include "platform/runtime/scene_object.h"
#include "platform/runtime/fields.h"

class MusicAndSoundMan : public sb::Behavior {
 public:
  static inline MusicAndSoundMan* Instance = nullptr;
  std::vector<sb::Ref<sb::SoundSource>> AD;
  bool isMusic = false;
  bool isSound = false;

  void changeInfo();

  void onEnable() override;
  void onDestroy() override;
  ~MusicAndSoundMan() override {
    if (Instance == this) Instance = nullptr;
  }
};
