#pragma once
// Walking the widgets in draw order: roots by order (then creation), each tree parent before children,
// children in order. Later widgets draw over earlier ones, so presses go the other way round.
#include <functional>
#include <optional>

#include "platform/input/pointer.h"
#include "platform/ui/ui_layout.h"

namespace sb {

class SceneObject;
class UiPressable;

namespace ui {

// Every active object under an enabled root, with its placement on a screen of the given size.
void forEachWidget(Vec2 screen, const std::function<void(SceneObject&, const UiPlacement&)>& visit);

// Gives a new press to the topmost pressable widget under px that takes it. Returns null when nothing
// took it: no widget there, or a blocking group swallowed it.
UiPressable* routePress(FingerId finger, Vec2 px, Vec2 screen);
// The widget a press at px would reach first, without pressing it; null under a blocking group or nothing.
UiPressable* pressableAt(Vec2 px, Vec2 screen);

}  // namespace ui
}  // namespace sb
