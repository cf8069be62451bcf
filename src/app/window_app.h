#pragma once
// The window front end: one resizable, high-DPI window on SDL2 that runs the game's frame loop, paced by
// the display. F11 toggles full screen; F5 reloads the scene from disk; losing focus stops the game's time until focus comes back; closing
// the window quits (Escape is the game's own key). Sound is held while the game is paused.
#include <functional>
#include <string>

namespace sb {

class Runtime;

struct WindowOptions {
  std::string title = "Stick Brawl";
  int width = 1280;   // window size in points; the drawable may have more pixels
  int height = 720;
  bool fullscreen = false;
  bool debugPhysics = false;   // draw bodies and joints over the game
  bool watch = false;          // reload the scene when a file under the assets folder changes (F5 always does)
  bool sound = true;           // open the audio device (tests leave it shut)
  std::string screenshotPath;  // empty: none; else written after the last frame (one frame when frames is 0)
  int frames = 0;              // frames to run before quitting; 0: until the window is closed
  std::function<void()> beforeFrame;  // runs before every frame (the bot)
};

// True when SDL can open a display (it is shut again afterwards). why, when given, says what failed.
bool windowAvailable(std::string* why = nullptr);

// Opens the window on rt's current scene and runs frames until the window closes or opts.frames have run.
// Returns 0, or 1 when no window could be made or the screenshot could not be written. Give rt a WindowClock
// so a pause does not count as game time.
int runWindowApp(Runtime& rt, const WindowOptions& opts);

}  // namespace sb
