/*
 * Maps keyboard keys and pad buttons to the same six focus actions, so that the caller need not
 * know which device was used. An empty result means that the key or button has no part in moving
 * the focus, not that it is unused: the input service still passes it on to the axes or the pads.
 */
#include "platform/input/nav_keys.h"

namespace sb {

std::optional<NavKey> navKeyOfScancode(SDL_Scancode key) {
  switch (key) {
    case SDL_SCANCODE_UP:
      return NavKey::Up;
    case SDL_SCANCODE_DOWN:
      return NavKey::Down;
    case SDL_SCANCODE_LEFT:
      return NavKey::Left;
    case SDL_SCANCODE_RIGHT:
      return NavKey::Right;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
    case SDL_SCANCODE_SPACE:
      return NavKey::Press;
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_BACKSPACE:
    case SDL_SCANCODE_AC_BACK:  // Android's back button
      return NavKey::Back;
    default:
      return std::nullopt;
  }
}

std::optional<NavKey> navKeyOfPadButton(SDL_GameControllerButton button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return NavKey::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return NavKey::Down;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return NavKey::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return NavKey::Right;
    case SDL_CONTROLLER_BUTTON_A:
    case SDL_CONTROLLER_BUTTON_START:
      return NavKey::Press;
    case SDL_CONTROLLER_BUTTON_B:
    case SDL_CONTROLLER_BUTTON_BACK:
      return NavKey::Back;
    default:
      return std::nullopt;
  }
}

}  // namespace sb
