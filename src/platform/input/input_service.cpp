/*
 * Sends live SDL events, synthetic calls and replayed events through the same small entry points.
 * Finger, hover and focus-key input is queued there and delivered by beginFrame(), while keyboard
 * and pad axes change at once. The entry points call note() before they act, and the pads report
 * through a callback, so a recording holds what replay() needs to repeat the input. beginFrame()
 * and endFrame() must be paired: the flag they set and clear decides what gets recorded.
 */
#include "platform/input/input_service.h"

#include <SDL.h>

#include <utility>

#include "platform/input/axes.h"
#include "platform/render/camera.h"
#include "platform/runtime/log.h"
#include "platform/runtime/runtime.h"

namespace sb {
namespace {

// Mouse positions come in window points; widgets work in drawable pixels (they differ on high-DPI screens).
Vec2 windowToPixels(Uint32 windowId, int x, int y) {
  // The scale stays 1 when the window is unknown or has no size, so nothing is divided by zero.
  // With a window 800 points wide and a screen of 1600 pixels, x = 100 becomes 200.
  Vec2 scale{1, 1};
  if (SDL_Window* w = SDL_GetWindowFromID(windowId)) {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(w, &ww, &wh);
    if (ww > 0 && wh > 0)
      scale = {static_cast<float>(Screen::width()) / static_cast<float>(ww),
               static_cast<float>(Screen::height()) / static_cast<float>(wh)};
  }
  return {static_cast<float>(x) * scale.x, static_cast<float>(y) * scale.y};
}

RecordedEvent made(RecordedEvent::Kind kind, FingerId finger = 0, Vec2 at = {}, int code = 0, bool down = false) {
  RecordedEvent e;
  e.kind = kind;
  e.finger = finger;
  e.at = at;
  e.code = code;
  e.down = down;
  return e;
}

// The raw range is lopsided: 32767 gives exactly 1, but -32768 gives slightly less than -1 and is
// clamped.
float stickValue(Sint16 raw) {
  const float v = static_cast<float>(raw) / 32767.0f;
  return v < -1.0f ? -1.0f : v;
}

}  // namespace

InputService::InputService(std::unique_ptr<FingerListener> presses) : presses_(std::move(presses)) {
  // pointers_ keeps a bare pointer. presses_ is declared before it and so is destroyed after it.
  pointers_.setListener(presses_.get());
}

InputService::~InputService() {
  // The callback set by startRecording() captures this, so it goes first; the pads are then closed
  // while the controller subsystem is still up.
  pads_.onWrite({});
  pads_.closeAll();
  if (ownsControllerSubsystem_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

InputService* InputService::find() { return Runtime::hasCurrent() ? rt().service<InputService>() : nullptr; }

bool InputService::enableGamepads() {
  // A repeated call must not initialise again: SDL counts the calls, and the destructor quits only
  // once.
  if (ownsControllerSubsystem_) return true;
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    log::warn(std::string("gamepads unavailable: ") + SDL_GetError());
    return false;
  }
  ownsControllerSubsystem_ = true;
  return true;
}

void InputService::handleEvent(const SDL_Event& e) {
  // Only live events are stopped here. replay() and the synthetic calls go straight to the entry
  // points and still work.
  if (ignoreLive_) return;
  switch (e.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return handleTouch(e.tfinger, e.type);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return handleMouseButton(e.button);
    case SDL_MOUSEMOTION:
      return handleMouseMotion(e.motion);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return handleKey(e.key);
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
    case SDL_CONTROLLERAXISMOTION:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      return handleController(e);
    case SDL_WINDOWEVENT:
      return handleWindow(e.window);
    default:
      return;
  }
}

void InputService::handleTouch(const SDL_TouchFingerEvent& e, Uint32 type) {
  if (e.touchId == SDL_MOUSE_TOUCHID) return;  // SDL's copy of a mouse event: the mouse is handled itself
  // SDL gives touch positions as fractions of the window: 0.5 on a screen 1920 pixels wide is 960.
  const Vec2 px{e.x * static_cast<float>(Screen::width()), e.y * static_cast<float>(Screen::height())};
  if (type == SDL_FINGERDOWN)
    pressFinger(e.fingerId, px);
  else if (type == SDL_FINGERMOTION)
    moveFinger(e.fingerId, px);
  else
    releaseFinger(e.fingerId, px);
}

void InputService::handleMouseButton(const SDL_MouseButtonEvent& e) {
  if (e.which == SDL_TOUCH_MOUSEID || e.button != SDL_BUTTON_LEFT) return;  // touches arrive as fingers
  const Vec2 px = windowToPixels(e.windowID, e.x, e.y);
  // Remembered so that later motion counts as a drag while the button is held and as hovering
  // otherwise.
  mouseDown_ = e.type == SDL_MOUSEBUTTONDOWN;
  if (mouseDown_)
    pressFinger(kMouseFinger, px);
  else
    releaseFinger(kMouseFinger, px);
}

void InputService::handleMouseMotion(const SDL_MouseMotionEvent& e) {
  if (e.which == SDL_TOUCH_MOUSEID) return;
  const Vec2 px = windowToPixels(e.windowID, e.x, e.y);
  if (mouseDown_)
    moveFinger(kMouseFinger, px);
  else
    hover(px);
}

void InputService::handleKey(const SDL_KeyboardEvent& e) {
  // An arrow key goes two ways, to the focus here and to the axes through setKey(). The repeat
  // test relies on NavKey listing the four directions before Press and Back.
  const auto nav = navKeyOfScancode(e.keysym.scancode);
  // A held arrow keeps moving the focus; a held Enter or Escape acts once.
  if (e.type == SDL_KEYDOWN && nav && (!e.repeat || *nav < NavKey::Press)) navKey(*nav);
  if (e.repeat) return;
  setKey(e.keysym.scancode, e.type == SDL_KEYDOWN);
}

void InputService::handleController(const SDL_Event& e) {
  switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED:
      return pads_.deviceAdded(e.cdevice.which);
    case SDL_CONTROLLERDEVICEREMOVED:
      return pads_.deviceRemoved(e.cdevice.which);
    case SDL_CONTROLLERAXISMOTION:
      return pads_.axisMoved(e.caxis.which, static_cast<SDL_GameControllerAxis>(e.caxis.axis),
                             stickValue(e.caxis.value));
    // Button presses and releases both land here. Only a press moves the focus, but the pads need
    // both to follow the button's state.
    default:
      if (e.type == SDL_CONTROLLERBUTTONDOWN)
        if (const auto nav = navKeyOfPadButton(static_cast<SDL_GameControllerButton>(e.cbutton.button))) navKey(*nav);
      return pads_.buttonChanged(e.cbutton.which, static_cast<SDL_GameControllerButton>(e.cbutton.button),
                                 e.type == SDL_CONTROLLERBUTTONDOWN);
  }
}

void InputService::handleWindow(const SDL_WindowEvent& e) {
  if (e.event == SDL_WINDOWEVENT_FOCUS_LOST) loseFocus();
}

// Keys and buttons let go of while another window has the focus never come back as releases.
void InputService::loseFocus() {
  note(made(RecordedEvent::Kind::FocusLost));
  keys_.releaseAll();
  mouseDown_ = false;
  // Queued rather than applied now, so that presses already waiting are delivered first and then
  // cancelled with the rest.
  queue_.push_back({PointerEvent::Kind::CancelAll, 0, std::nullopt});
}

void InputService::pressFinger(FingerId id, Vec2 px) {
  note(made(RecordedEvent::Kind::FingerDown, id, px));
  queue_.push_back({PointerEvent::Kind::Press, id, px});
}
void InputService::moveFinger(FingerId id, Vec2 px) {
  note(made(RecordedEvent::Kind::FingerMove, id, px));
  queue_.push_back({PointerEvent::Kind::Move, id, px});
}
void InputService::releaseFinger(FingerId id, Vec2 px) {
  note(made(RecordedEvent::Kind::FingerUp, id, px));
  queue_.push_back({PointerEvent::Kind::Release, id, px});
}
void InputService::releaseFinger(FingerId id) {
  // Recorded as a kind of its own, because the position is only looked up when the queue is
  // applied.
  note(made(RecordedEvent::Kind::FingerUpWhereItWas, id));
  queue_.push_back({PointerEvent::Kind::Release, id, std::nullopt});
}
void InputService::hover(Vec2 px) {
  note(made(RecordedEvent::Kind::Hover, 0, px));
  queue_.push_back({PointerEvent::Kind::Hover, kMouseFinger, px});
}
void InputService::setKey(SDL_Scancode key, bool down) {
  note(made(RecordedEvent::Kind::Key, 0, {}, static_cast<int>(key), down));
  keys_.setKey(key, down);
}
void InputService::navKey(NavKey key) {
  note(made(RecordedEvent::Kind::Nav, 0, {}, static_cast<int>(key)));
  nav_.push_back(key);
}
void InputService::setAxis(const std::string& name, float value) {
  RecordedEvent e = made(RecordedEvent::Kind::Axis);
  e.axis = name;
  e.value = value;
  note(std::move(e));
  input::setAxis(name, value);
}

void InputService::startRecording() {
  recording_ = true;
  // Events left from an earlier recording are dropped, but input already waiting in queue_ is not
  // recorded afterwards.
  recorded_.clear();
  // The pads' axes as the pads write them: a replay has no pads, only what they wrote.
  pads_.onWrite([this](int slot, float h, float v) {
    // The two axis values travel in the event's position, horizontal in x and vertical in y, and
    // replay() unpacks them the same way.
    note(made(RecordedEvent::Kind::PadAxes, 0, {h, v}, slot));
  });
}

std::vector<RecordedEvent> InputService::takeRecorded() { return std::exchange(recorded_, {}); }

void InputService::note(RecordedEvent e) {
  // Input made between beginFrame() and endFrame() is a result of the frame itself. Recording it
  // would make it happen twice in a replay.
  if (recording_ && !inFrame_) recorded_.push_back(std::move(e));
}

void InputService::replay(const RecordedEvent& e) {
  using K = RecordedEvent::Kind;
  switch (e.kind) {
    case K::FingerDown:
      return pressFinger(e.finger, e.at);
    case K::FingerMove:
      return moveFinger(e.finger, e.at);
    case K::FingerUp:
      return releaseFinger(e.finger, e.at);
    case K::FingerUpWhereItWas:
      return releaseFinger(e.finger);
    case K::Hover:
      return hover(e.at);
    case K::FocusLost:
      return loseFocus();
    case K::Key:
      // Only the axes are set here. The focus move of the same key press was recorded as a
      // separate Nav event, so nothing is doubled.
      return setKey(static_cast<SDL_Scancode>(e.code), e.down);
    case K::Nav:
      // Back is the last NavKey, so larger codes from a recording are ignored.
      if (e.code <= static_cast<int>(NavKey::Back)) navKey(static_cast<NavKey>(e.code));
      return;
    case K::PadAxes:
      return pads_.writeSlot(e.code, e.at.x, e.at.y);
    case K::Axis:
      return setAxis(e.axis, e.value);
  }
}

void InputService::beginFrame() {
  // Set before any handler runs, so that input made by the handlers already counts as the frame's
  // own.
  inFrame_ = true;
  std::vector<PointerEvent> events;
  events.swap(queue_);  // a widget's handler may add input of its own: that waits for the next frame
  for (const auto& ev : events) apply(ev);
  // Taken after the pointer events, so a focus key added by a finger handler is still delivered in
  // this frame, while one added by navKey() below waits for the next. Without a listener the keys
  // are dropped.
  std::vector<NavKey> keys;
  keys.swap(nav_);
  if (presses_)
    for (const NavKey k : keys) presses_->navKey(k);
}

// Press, Move and Hover are always queued with a position, which is why px is read unchecked for
// them. Only Release has to test it.
void InputService::apply(const PointerEvent& ev) {
  using Kind = PointerEvent::Kind;
  switch (ev.kind) {
    case Kind::Press:
      return pointers_.press(ev.id, *ev.px);
    case Kind::Move:
      return pointers_.move(ev.id, *ev.px);
    case Kind::Release:
      return ev.px ? pointers_.release(ev.id, *ev.px) : pointers_.releaseAtLast(ev.id);
    case Kind::Hover:
      return pointers_.hover(*ev.px);
    case Kind::CancelAll:
      return pointers_.cancelAll();
  }
}

}  // namespace sb
