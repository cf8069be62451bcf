#pragma once
// The desktop player's window settings, kept in the game's store beside the options: full screen on or off
// ("FULLSCREEN", a flag) and the last window size in points ("WINDOW_WIDTH", "WINDOW_HEIGHT").
namespace sb {
struct WindowOptions;
}

namespace sb::app {

inline constexpr const char* kFullScreenKey = "FULLSCREEN";
inline constexpr const char* kWindowWidthKey = "WINDOW_WIDTH";
inline constexpr const char* kWindowHeightKey = "WINDOW_HEIGHT";

// The smallest window the interface still fits in, and the largest size taken from the store.
inline constexpr int kMinWindowWidth = 640, kMinWindowHeight = 360;
inline constexpr int kMaxWindowSide = 16384;

// Fills o from the store: full screen when it is stored on (an explicit o.fullscreen stays), and the stored
// size when one was kept (clamped to sane bounds; absent or nonsense values leave o's size).
void readWindowSettings(WindowOptions& o);
// Written and flushed at once, so a crash keeps them.
void storeFullScreen(bool on);
// Written only; the window flushes once it closes (a drag sends many sizes).
void storeWindowSize(int width, int height);

}  // namespace sb::app
