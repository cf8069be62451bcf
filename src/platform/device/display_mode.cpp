#include "platform/device/display_mode.h"

namespace sb::device {
namespace {
std::function<void(bool)>& handler() {
  static std::function<void(bool)> h;
  return h;
}
bool gWish = false;
}  // namespace

void requestFullScreen(bool on) {
  gWish = on;
  if (handler()) handler()(on);
}

void setFullScreenHandler(std::function<void(bool)> h) { handler() = std::move(h); }

bool fullScreenRequested() { return gWish; }

}  // namespace sb::device
