#pragma once
// The keys that move a visible focus through the buttons of a screen, for keyboards and pads: the arrows or
// the d-pad move it, Enter/Space or A press the focused button, Escape/Backspace or B go back.
#include <SDL_gamecontroller.h>
#include <SDL_scancode.h>

#include <optional>

namespace sb {

enum class NavKey { Up, Down, Left, Right, Press, Back };

std::optional<NavKey> navKeyOfScancode(SDL_Scancode key);
std::optional<NavKey> navKeyOfPadButton(SDL_GameControllerButton button);

}  // namespace sb
