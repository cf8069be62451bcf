/*
 * Hands each screenshot request to the one installed sink, or refuses it when there is none,
 * warning the first time only.
 */
#include "platform/render/screenshot.h"

#include "platform/runtime/log.h"

namespace sb {

namespace {
ScreenshotSink& sink() {
  static ScreenshotSink s;
  return s;
}
bool gWarned = false;
}  // namespace

bool saveScreenshot(const std::string& path) {
  if (sink()) return sink()(path);
  if (!gWarned) log::warn("screenshot: no window to capture, not saved: " + path);
  gWarned = true;
  return false;
}

void setScreenshotSink(ScreenshotSink s) { sink() = std::move(s); }

}  // namespace sb
