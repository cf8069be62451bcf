#pragma once
// WASD drives the first joystick's axes, the arrow keys the second's; R is the "Revive" button of the test arenas.
#include <SDL_scancode.h>

namespace sb {

class KeyboardAxes {
 public:
  KeyboardAxes() = default;
  KeyboardAxes(const KeyboardAxes&) = delete;
  KeyboardAxes& operator=(const KeyboardAxes&) = delete;
  ~KeyboardAxes();

  // Keys other than WASD, the arrows and R are ignored.
  void setKey(SDL_Scancode key, bool down);
  // Focus lost: a key released elsewhere must not stick.
  void releaseAll();

 private:
  void write() const;

  bool w_ = false, a_ = false, s_ = false, d_ = false;
  bool up_ = false, left_ = false, down_ = false, right_ = false;
  bool revive_ = false;
};

}  // namespace sb
