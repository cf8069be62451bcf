#include "platform/device/vibration.h"

#include <SDL.h>

#include "platform/input/input_service.h"
#include "platform/runtime/log.h"

namespace sb::device {
namespace {

constexpr float kStrength = 0.75f;
constexpr std::uint32_t kMilliseconds = 250;

// The first haptic device, opened on first use. Only tried where SDL's video is up (the window build), so
// tests and headless runs never start SDL subsystems of their own.
class HapticMotor {
 public:
  ~HapticMotor() {
    if (haptic_) SDL_HapticClose(haptic_);
    if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
  }
  bool rumble() {
    if (!tried_) open();
    return haptic_ && SDL_HapticRumblePlay(haptic_, kStrength, kMilliseconds) == 0;
  }

 private:
  void open() {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;  // no window yet: try again later
    tried_ = true;
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return;
    ownsSubsystem_ = true;
    if (SDL_NumHaptics() < 1) return;
    haptic_ = SDL_HapticOpen(0);
    if (haptic_ && SDL_HapticRumbleInit(haptic_) != 0) {
      SDL_HapticClose(haptic_);
      haptic_ = nullptr;
    }
  }
  SDL_Haptic* haptic_ = nullptr;
  bool tried_ = false;
  bool ownsSubsystem_ = false;
};

}  // namespace

void vibrate() {
  if (InputService* input = InputService::find(); input && input->rumble(kStrength, kMilliseconds)) return;
  static HapticMotor motor;
  if (motor.rumble()) return;
  log::info("vibrate");
}

}  // namespace sb::device
