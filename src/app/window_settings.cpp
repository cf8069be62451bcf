/*
 * Carries the window's full-screen flag and size between the store and WindowOptions, clamping the
 * size on reading, not on writing.
 */
#include "app/window_settings.h"

#include <algorithm>

#include "app/window_app.h"
#include "platform/store/store.h"

namespace sb::app {

void readWindowSettings(WindowOptions& o) {
  const Store& s = store();
  if (s.getInt(kFullScreenKey) == 1) o.fullscreen = true;
  const int w = s.getInt(kWindowWidthKey), h = s.getInt(kWindowHeightKey);
  // One side that is zero or negative discards both, so a stored width never pairs with a default
  // height.
  if (w <= 0 || h <= 0) return;
  o.width = std::clamp(w, kMinWindowWidth, kMaxWindowSide);
  o.height = std::clamp(h, kMinWindowHeight, kMaxWindowSide);
}

void storeFullScreen(bool on) {
  store().setInt(kFullScreenKey, on ? 1 : 0);
  store().flush();
}

void storeWindowSize(int width, int height) {
  if (width <= 0 || height <= 0) return;
  store().setInt(kWindowWidthKey, width);
  store().setInt(kWindowHeightKey, height);
}

}  // namespace sb::app
