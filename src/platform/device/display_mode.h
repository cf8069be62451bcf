#pragma once
// Full screen on or off, asked for by game code (the options panel) and carried out by the window front end.
// Without a window the wish is only noted; the stored setting takes effect when a window opens.
#include <functional>

namespace sb::device {

void requestFullScreen(bool on);
// The front end's way of carrying it out; an empty handler = no window.
void setFullScreenHandler(std::function<void(bool)> handler);
// The last wish since start-up (false when none).
bool fullScreenRequested();

}  // namespace sb::device
