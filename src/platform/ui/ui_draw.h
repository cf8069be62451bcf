#pragma once
// Drawing the widgets: the renderer calls this once a frame after the world (sprites, world texts), so
// the widgets lie over everything.
namespace sb {
class Painter;
namespace ui {

void drawWidgets(Painter& painter);

}  // namespace ui
}  // namespace sb
