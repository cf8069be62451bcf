#pragma once
// InputService: everything the player touches. The window front end feeds it every SDL event; tests and
// the headless bot use the synthetic entry points. Both take the same paths:
//
// - fingers (touch, and the mouse's left button as one more finger) press widgets, in screen pixels
//   from the top left; their events reach the widgets at the start of the next frame, in order;
// - WASD and the arrow keys drive the first and second joystick axes, at once;
// - game controllers: the first pad the first joystick, the second pad the second (left stick with a
//   dead zone, or the d-pad), at once;
// - the arrows, Enter, Escape and the pads' d-pad, A and B also move the widgets' focus (ui_focus.h),
//   at the start of the next frame.
//
// The axes ("Horizontal", "Vertical", "Horizontal2", "Vertical2") are read through sb::input::axis().
//
// Recording: while on, everything that arrives from outside a frame (events, the synthetic entry points, the
// pads' axes) is kept as RecordedEvents; replay() feeds them back through the same entry points, and with live
// input ignored a replay is all the input there is.
#include <SDL_events.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/math.h"
#include "platform/input/finger_listener.h"
#include "platform/input/gamepads.h"
#include "platform/input/input_recording.h"
#include "platform/input/keyboard_axes.h"
#include "platform/input/nav_keys.h"
#include "platform/input/pointer.h"
#include "platform/input/pointers.h"
#include "platform/runtime/service.h"

namespace sb {

class InputService final : public Service {
 public:
  // Fingers are passed on to presses (the game gives it the widgets' PressRouter); without one they only
  // move the pointer.
  explicit InputService(std::unique_ptr<FingerListener> presses = nullptr);
  InputService(const InputService&) = delete;
  InputService& operator=(const InputService&) = delete;
  ~InputService() override;

  // The current runtime's input service, or null (a runtime without one, or none at all).
  static InputService* find();

  // Starts SDL's game-controller subsystem; pads already plugged in then arrive as device events.
  bool enableGamepads();
  void handleEvent(const SDL_Event& e);

  // Synthetic input. Positions are screen pixels from the top left.
  void pressFinger(FingerId id, Vec2 px);
  void moveFinger(FingerId id, Vec2 px);
  void releaseFinger(FingerId id, Vec2 px);
  void releaseFinger(FingerId id);  // where it last was
  void keyDown(SDL_Scancode key) { setKey(key, true); }
  void keyUp(SDL_Scancode key) { setKey(key, false); }
  // A focus key, as a key or pad button press delivers it.
  void navKey(NavKey key);
  // A pad in slot 0 or 1 without hardware; value from -1 to 1 in SDL's sense (stick y grows downwards).
  void padAxis(int slot, SDL_GameControllerAxis axis, float value) {
    pads_.setVirtualAxis(slot, axis, value);
  }
  // A named axis written directly (the bot's stick), as sb::input::setAxis.
  void setAxis(const std::string& name, float value);

  // Keeps what arrives from outside a frame from now on.
  void startRecording();
  bool recording() const { return recording_; }
  // What arrived since the last call (the app takes it after each frame: it belonged to that frame).
  std::vector<RecordedEvent> takeRecorded();
  // Feeds one recorded event back through the entry point it came through.
  void replay(const RecordedEvent& e);
  // Events from the window, touch screen and pads are dropped (a replay is playing).
  void ignoreLiveInput(bool on) { ignoreLive_ = on; }
  void setDeadZone(float fraction) { pads_.setDeadZone(fraction); }

  // The primary pointer: the first finger down (or the mouse).
  bool pointerPressed() const { return pointers_.primaryPressed(); }
  Vec2 pointerPosition() const { return pointers_.primaryPosition(); }
  std::size_t fingersDown() const { return pointers_.count(); }
  bool fingerDown(FingerId id) const { return pointers_.isDown(id); }

  // Rumble on every connected pad that can; false when none could.
  bool rumble(float strength, std::uint32_t milliseconds) { return pads_.rumble(strength, milliseconds); }
  int gamepadsConnected() const { return pads_.connectedCount(); }

  void beginFrame() override;
  void endFrame() override { inFrame_ = false; }

 private:
  struct PointerEvent {
    enum class Kind { Press, Move, Release, Hover, CancelAll } kind;
    FingerId id = 0;
    std::optional<Vec2> px;  // a release without one happens where the finger last was
  };

  void handleTouch(const SDL_TouchFingerEvent& e, Uint32 type);
  void handleMouseButton(const SDL_MouseButtonEvent& e);
  void handleMouseMotion(const SDL_MouseMotionEvent& e);
  void handleKey(const SDL_KeyboardEvent& e);
  void handleController(const SDL_Event& e);
  void handleWindow(const SDL_WindowEvent& e);
  void apply(const PointerEvent& ev);
  void setKey(SDL_Scancode key, bool down);
  void hover(Vec2 px);
  void loseFocus();
  // Kept when recording, unless the game itself made it during a frame (a replay makes it again then).
  void note(RecordedEvent e);

  std::unique_ptr<FingerListener> presses_;
  std::vector<PointerEvent> queue_;
  std::vector<NavKey> nav_;
  Pointers pointers_;
  KeyboardAxes keys_;
  Gamepads pads_;
  bool mouseDown_ = false;
  bool ownsControllerSubsystem_ = false;
  bool recording_ = false;
  bool inFrame_ = false;
  bool ignoreLive_ = false;
  std::vector<RecordedEvent> recorded_;
};

}  // namespace sb
