#pragma once
// The effect sounds, as the fighter code sees them. Interim interface: the options-and-sound issue implements it.
#include <string>

#include "platform/core/math.h"
#include "platform/runtime/scene_object.h"
#include "platform/runtime/fields.h"

class SoundManager : public sb::Behavior {
 public:
  static inline SoundManager* Instance = nullptr;
  virtual void playClipHit() = 0;
  virtual void playClipDame() = 0;
  virtual void playClip_Dead() = 0;

  // A destroyed manager must not stay reachable.
  ~SoundManager() override {
    if (Instance == this) Instance = nullptr;
  }
};
