/*
 * Keeps the held state of nine keys and turns it into five axis values. Each change to a known
 * key, and releaseAll(), rewrites all five under this object's address as the source, and the
 * destructor clears that same source.
 */
#include "platform/input/keyboard_axes.h"

#include "platform/input/axis_sources.h"

namespace sb {
namespace {
// Opposite keys cancel out: D alone gives 1, A alone -1, both together 0.
float pair(bool positive, bool negative) { return (positive ? 1.0f : 0.0f) - (negative ? 1.0f : 0.0f); }
}  // namespace

KeyboardAxes::~KeyboardAxes() { input::clearSource(this); }

void KeyboardAxes::setKey(SDL_Scancode key, bool down) {
  switch (key) {
    case SDL_SCANCODE_W:
      w_ = down;
      break;
    case SDL_SCANCODE_A:
      a_ = down;
      break;
    case SDL_SCANCODE_S:
      s_ = down;
      break;
    case SDL_SCANCODE_D:
      d_ = down;
      break;
    case SDL_SCANCODE_UP:
      up_ = down;
      break;
    case SDL_SCANCODE_LEFT:
      left_ = down;
      break;
    case SDL_SCANCODE_DOWN:
      down_ = down;
      break;
    case SDL_SCANCODE_RIGHT:
      right_ = down;
      break;
    case SDL_SCANCODE_R:
      revive_ = down;
      break;
    default:
      // Leaves without writing, since no axis depends on this key.
      return;
  }
  write();
}

void KeyboardAxes::releaseAll() {
  w_ = a_ = s_ = d_ = false;
  up_ = left_ = down_ = right_ = false;
  revive_ = false;
  // The zeros have to be written out, or the axes would keep the values of the keys last held.
  write();
}

void KeyboardAxes::write() const {
  input::setSourceAxis(this, "Horizontal", pair(d_, a_));
  input::setSourceAxis(this, "Vertical", pair(w_, s_));
  input::setSourceAxis(this, "Horizontal2", pair(right_, left_));
  input::setSourceAxis(this, "Vertical2", pair(up_, down_));
  input::setSourceAxis(this, "Revive", revive_ ? 1.0f : 0.0f);
}

}  // namespace sb
