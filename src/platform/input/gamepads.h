#pragma once
// SDL game controllers: the first connected pad drives the first joystick's axes, the second pad the
// second's. A pad keeps its slot until it is unplugged, so a two-player game does not swap players when
// one pad drops out; a third pad waits for a free slot.
#include <SDL_gamecontroller.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/math.h"

namespace sb {

class Gamepads {
 public:
  static constexpr int kSlots = 2;

  Gamepads() = default;
  Gamepads(const Gamepads&) = delete;
  Gamepads& operator=(const Gamepads&) = delete;
  ~Gamepads();

  // SDL device events: added carries a device index, the others an instance id.
  void deviceAdded(int deviceIndex);
  void deviceRemoved(SDL_JoystickID id);
  void axisMoved(SDL_JoystickID id, SDL_GameControllerAxis axis, float value);  // value in [-1, 1]
  void buttonChanged(SDL_JoystickID id, SDL_GameControllerButton button, bool down);

  // A pad without hardware in a slot (tests, the bot), created on first use.
  void setVirtualAxis(int slot, SDL_GameControllerAxis axis, float value);

  // Told every value a slot writes to its axes (0, 0 when its pad goes).
  void onWrite(std::function<void(int slot, float horizontal, float vertical)> fn) { onWrite_ = std::move(fn); }
  // Writes a slot's axes as its pad would have (a replay, which has no pads).
  void writeSlot(int slot, float horizontal, float vertical) const;

  // Radial dead zone of the left stick, as a fraction of full deflection.
  void setDeadZone(float fraction) { deadZone_ = fraction; }
  float deadZone() const { return deadZone_; }

  // Rumbles every connected pad that can; false when none could.
  bool rumble(float strength, std::uint32_t milliseconds);
  int connectedCount() const;
  // Closes every pad (before SDL shuts its controller subsystem down).
  void closeAll();

 private:
  struct CloseController {
    void operator()(SDL_GameController* c) const;
  };
  struct Pad {
    SDL_JoystickID id = -1;
    std::unique_ptr<SDL_GameController, CloseController> handle;  // null for a virtual pad
    int slot = -1;                                                // -1: no free slot
    Vec2 stick{};                                                 // SDL's sense: y down
    bool up = false, down = false, left = false, right = false;
  };

  Pad* byId(SDL_JoystickID id);
  int freeSlot() const;
  void fillFreeSlots();
  void write(const Pad& pad) const;
  void clearSlot(int slot) const;
  Vec2 shapeStick(Vec2 raw) const;
  const void* slotSource(int slot) const { return &slotTokens_[slot]; }

  std::vector<Pad> pads_;
  float deadZone_ = 0.2f;
  char slotTokens_[kSlots] = {};
  std::function<void(int, float, float)> onWrite_;
};

}  // namespace sb
