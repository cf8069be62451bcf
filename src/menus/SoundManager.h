#pragma once
// The effect sounds that fighters trigger: hit, damage and death. Kept across scene loads.
#include "platform/audio/sound.h"
#include "platform/runtime/scene_object.h"
#include "platform/runtime/fields.h"

class SoundManager : public sb::Behavior {
 public:
  static inline SoundManager* Instance = nullptr;
  sb::Ref<sb::SoundSource> Audio_Dame;
  sb::Ref<sb::SoundSource> Audio_Hit;
  sb::SoundClip clipHit;
  sb::SoundClip clipDame;
  sb::SoundClip clipDead_Player;

  static void describe(sb::FieldTable<SoundManager>& t);

  // Virtual only while the fight tests' spies override them (see NOTES.md).
  virtual void playClipHit();
  virtual void playClipDame();
  virtual void playClip_Dead();

  void onCreate() override;
  void onFirstFrame() override;
  void onDestroy() override;
  ~SoundManager() override {
    if (Instance == this) Instance = nullptr;
  }
};
