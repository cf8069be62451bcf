#pragma once
// Keyboard and pad focus over the buttons of the screen. The arrows or the d-pad move a visible focus to the
// nearest button in that direction; Enter or A presses it; Escape or B presses the topmost back button
// (UiButton::backKey). Only buttons a finger could press at their centre take part, so a panel over another
// (an exit confirmation) keeps the focus to itself. A finger or the mouse hides the focus again.
#include <vector>

#include "platform/input/nav_keys.h"

namespace sb {

class UiButton;
class Painter;

namespace ui {

void navigate(NavKey key);
void hideFocus();
// The focused button while the focus shows, else null.
UiButton* focusedButton();
// The buttons the focus can reach now, in draw order.
std::vector<UiButton*> focusableButtons();
// Draws the focus ring (after the widgets).
void drawFocus(Painter& painter);

}  // namespace ui
}  // namespace sb
