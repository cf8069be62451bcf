#include "platform/input/gamepads.h"

#include <algorithm>

#include "platform/input/axis_sources.h"
#include "platform/runtime/log.h"

namespace sb {
namespace {

constexpr const char* kAxisNames[Gamepads::kSlots][2] = {{"Horizontal", "Vertical"},
                                                         {"Horizontal2", "Vertical2"}};
// Virtual pads get ids no SDL device uses (SDL's start at 0 and count up).
constexpr SDL_JoystickID kVirtualIdBase = -1000;

float dpad(bool positive, bool negative) { return (positive ? 1.0f : 0.0f) - (negative ? 1.0f : 0.0f); }

}  // namespace

void Gamepads::CloseController::operator()(SDL_GameController* c) const { SDL_GameControllerClose(c); }

Gamepads::~Gamepads() { closeAll(); }

void Gamepads::closeAll() {
  for (const auto& pad : pads_)
    if (pad.slot >= 0) clearSlot(pad.slot);
  pads_.clear();
}

void Gamepads::deviceAdded(int deviceIndex) {
  SDL_GameController* c = SDL_GameControllerOpen(deviceIndex);
  if (!c) {
    log::warn(std::string("gamepad: cannot open device: ") + SDL_GetError());
    return;
  }
  const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
  if (byId(id)) {  // SDL reports pads present at start-up once more; keep the first handle
    SDL_GameControllerClose(c);
    return;
  }
  Pad pad;
  pad.id = id;
  pad.handle.reset(c);
  pad.slot = freeSlot();
  pads_.push_back(std::move(pad));
  const char* name = SDL_GameControllerName(c);
  log::info(std::string("gamepad connected: ") + (name ? name : "unnamed") + ", slot " +
            std::to_string(pads_.back().slot + 1));
}

void Gamepads::deviceRemoved(SDL_JoystickID id) {
  const auto it = std::find_if(pads_.begin(), pads_.end(), [id](const Pad& p) { return p.id == id; });
  if (it == pads_.end()) return;
  if (it->slot >= 0) clearSlot(it->slot);
  pads_.erase(it);
  fillFreeSlots();
}

void Gamepads::axisMoved(SDL_JoystickID id, SDL_GameControllerAxis axis, float value) {
  Pad* pad = byId(id);
  if (!pad) return;
  if (axis == SDL_CONTROLLER_AXIS_LEFTX)
    pad->stick.x = value;
  else if (axis == SDL_CONTROLLER_AXIS_LEFTY)
    pad->stick.y = value;
  else
    return;
  write(*pad);
}

void Gamepads::buttonChanged(SDL_JoystickID id, SDL_GameControllerButton button, bool down) {
  Pad* pad = byId(id);
  if (!pad) return;
  switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      pad->up = down;
      break;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      pad->down = down;
      break;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      pad->left = down;
      break;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      pad->right = down;
      break;
    default:
      return;
  }
  write(*pad);
}

void Gamepads::setVirtualAxis(int slot, SDL_GameControllerAxis axis, float value) {
  if (slot < 0 || slot >= kSlots) return;
  const SDL_JoystickID id = kVirtualIdBase - slot;
  if (!byId(id)) {
    if (std::any_of(pads_.begin(), pads_.end(), [slot](const Pad& p) { return p.slot == slot; })) return;
    Pad pad;
    pad.id = id;
    pad.slot = slot;
    pads_.push_back(std::move(pad));
  }
  axisMoved(id, axis, value);
}

bool Gamepads::rumble(float strength, std::uint32_t milliseconds) {
  const auto level = static_cast<Uint16>(std::clamp(strength, 0.0f, 1.0f) * 65535.0f);
  bool any = false;
  for (const auto& pad : pads_)
    if (pad.handle && SDL_GameControllerRumble(pad.handle.get(), level, level, milliseconds) == 0) any = true;
  return any;
}

int Gamepads::connectedCount() const {
  return static_cast<int>(
      std::count_if(pads_.begin(), pads_.end(), [](const Pad& p) { return p.handle != nullptr; }));
}

Gamepads::Pad* Gamepads::byId(SDL_JoystickID id) {
  for (auto& pad : pads_)
    if (pad.id == id) return &pad;
  return nullptr;
}

int Gamepads::freeSlot() const {
  for (int s = 0; s < kSlots; ++s)
    if (std::none_of(pads_.begin(), pads_.end(), [s](const Pad& p) { return p.slot == s; })) return s;
  return -1;
}

void Gamepads::fillFreeSlots() {
  for (auto& pad : pads_)
    if (pad.slot < 0) {
      pad.slot = freeSlot();
      if (pad.slot < 0) return;
      write(pad);
    }
}

// Below the dead zone the stick reads 0; beyond it the rest of the travel is stretched back to 0..1,
// so a small push still moves the fighter slowly instead of jumping to the dead zone's edge.
Vec2 Gamepads::shapeStick(Vec2 raw) const {
  const float len = raw.length();
  if (len <= deadZone_ || deadZone_ >= 1.0f) return {};
  const float shaped = std::min(1.0f, (len - deadZone_) / (1.0f - deadZone_));
  return raw * (shaped / len);
}

void Gamepads::write(const Pad& pad) const {
  if (pad.slot < 0) return;
  const Vec2 stick = shapeStick(pad.stick);
  const float h = dpad(pad.right, pad.left);
  const float v = dpad(pad.up, pad.down);
  // Whichever of stick and pad is pushed further wins; SDL's y grows downwards, ours upwards.
  writeSlot(pad.slot, std::fabs(h) > std::fabs(stick.x) ? h : stick.x, std::fabs(v) > std::fabs(stick.y) ? v : -stick.y);
}

void Gamepads::writeSlot(int slot, float horizontal, float vertical) const {
  if (slot < 0 || slot >= kSlots) return;
  input::setSourceAxis(slotSource(slot), kAxisNames[slot][0], horizontal);
  input::setSourceAxis(slotSource(slot), kAxisNames[slot][1], vertical);
  if (onWrite_) onWrite_(slot, horizontal, vertical);
}

void Gamepads::clearSlot(int slot) const {
  input::clearSource(slotSource(slot));
  if (onWrite_) onWrite_(slot, 0, 0);
}

}  // namespace sb
