#pragma once
// Screen capture to a PNG file. With a window the renderer writes the frame being drawn once its drawing is
// done; headless there is no picture and the call says so in the log.
#include <functional>
#include <string>

namespace sb {

// True when the capture was taken or is queued for this frame's picture.
bool saveScreenshot(const std::string& path);

// Who takes the pictures: the renderer installs itself; tests may install a recorder. An empty sink = none.
using ScreenshotSink = std::function<bool(const std::string& path)>;
void setScreenshotSink(ScreenshotSink sink);

}  // namespace sb
