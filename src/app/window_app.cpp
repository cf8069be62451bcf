/*
 * Runs the game in an SDL window: it opens the window, attaches rendering and scene reloading to a
 * runtime, and drives frames until something asks it to stop. runWindowApp() does the setup in a
 * fixed order and hands over to WindowLoop, which on each turn drains events, reloads the scene if
 * needed, runs one frame and waits out the rest of the frame time. Events change flags that the
 * loop reads between frames, and are passed on to the input service as well. Window size and
 * full-screen state go to the store for the next run.
 */
#include "app/window_app.h"

#include <SDL.h>

#include <algorithm>
#include <memory>

#include "app/window_clock.h"
#include "app/window_settings.h"
#include "platform/audio/audio_service.h"
#include "platform/device/app_quit.h"
#include "platform/device/display_mode.h"
#include "platform/input/input_service.h"
#include "platform/render/camera.h"
#include "platform/render/painter.h"
#include "platform/render/render_service.h"
#include "platform/runtime/log.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/scene_reloader.h"
#include "platform/store/store.h"
#include "platform/ui/ui_draw.h"

namespace sb {

namespace {

// Longest sleep of a paused loop before it looks at its flags again, so at least about four turns
// a second.
constexpr Uint32 kPausedWaitMs = 250;
constexpr int kDefaultRefreshHz = 60;

// Holds an SDL subsystem for one scope. SDL counts initialisations per subsystem, so quitting is
// paired with a successful start only; an unmatched quit could close a subsystem that other code
// still uses.
class SdlSubsystem {
 public:
  explicit SdlSubsystem(Uint32 flags) : flags_(flags), ok_(SDL_InitSubSystem(flags) == 0) {}
  ~SdlSubsystem() {
    if (ok_) SDL_QuitSubSystem(flags_);
  }
  SdlSubsystem(const SdlSubsystem&) = delete;
  SdlSubsystem& operator=(const SdlSubsystem&) = delete;
  bool ok() const { return ok_; }

 private:
  Uint32 flags_;
  bool ok_;
};

// The loader's message over the game while a reload has failed: the scene keeps running under it.
void drawReloadError(Painter& painter, const SceneReloader& reloader) {
  if (reloader.error().empty()) return;
  const float w = static_cast<float>(painter.width());
  // Text is 2.6% of the height but at least 16 pixels: 1080 gives about 28, while 600 would give
  // 15.6 and is raised to 16.
  const float size = std::max(16.0f, static_cast<float>(painter.height()) * 0.026f);
  const float lineHeight = size * 1.5f;
  painter.fillRect({w * 0.5f, lineHeight}, {w, lineHeight * 2}, 0, Color{0.12f, 0.14f, 0.19f, 0.92f});
  painter.text("Reload failed (the scene keeps running; fix the file and save, or press F5):",
               {size, lineHeight * 0.6f}, size * 0.8f, Color{1.0f, 0.78f, 0.24f, 1}, TextAlign::Left, true);
  painter.text(reloader.error(), {size, lineHeight * 1.4f}, size, Color{0.9f, 0.33f, 0.29f, 1}, TextAlign::Left,
               false);
}

void forwardToInput(Runtime& rt, const SDL_Event& e) {
  if (auto* input = rt.service<InputService>()) input->handleEvent(e);
}

// Pads are only worth opening when something reads them.
void enableGamepads(Runtime& rt) {
  if (auto* input = rt.service<InputService>()) input->enableGamepads();
}

class WindowLoop {
 public:
  WindowLoop(Runtime& rt, RenderService& render, SceneReloader& reloader, const WindowOptions& opts)
      : rt_(rt), render_(render), reloader_(reloader), opts_(opts), frameLimit_(frameLimitFor(opts)) {}

  int run() {
    // The handler captures this loop, so it is cleared again before run() returns and the loop
    // object goes away.
    device::setFullScreenHandler([this](bool on) { setFullscreen(on); });
    const int code = loop();
    device::setFullScreenHandler({});
    store().flush();  // the last window size
    return code;
  }

 private:
  int loop() {
    const bool shot = !opts_.screenshotPath.empty();
    while (running_) {
      pollEvents();
      if (!running_) break;
      // Only an unlimited run stops for a pause. A run with a frame limit keeps going without
      // focus, since it would otherwise never reach its last frame.
      if (paused_ && frameLimit_ == 0) {
        waitWhilePaused();
        continue;
      }
      // The request has to come before the frame it captures. With a limit of 1 it is made while
      // framesRun_ is still 0.
      if (shot && framesRun_ + 1 == frameLimit_) render_.requestScreenshot(opts_.screenshotPath);
      // Timing starts before the reload, so a slow one counts against this frame's budget in
      // pace().
      const Uint64 started = SDL_GetPerformanceCounter();
      reloadIfAsked();
      if (opts_.beforeFrame) opts_.beforeFrame();
      rt_.frame();
      ++framesRun_;
      if (device::quitRequested()) break;  // the game's own exit button
      if (frameLimit_ > 0 && framesRun_ >= frameLimit_) break;
      pace(started);
    }
    // The quit request outlives this loop, so it is cleared to keep a later run from ending after
    // its first frame.
    device::clearQuitRequest();
    // Closing the window before the last frame also ends here, because the screenshot was never
    // requested.
    if (shot && render_.screenshotsWritten() == 0) {
      log::error("window: the screenshot was not written: " + opts_.screenshotPath);
      return 1;
    }
    return 0;
  }

  // Between frames, where a scene may be replaced.
  void reloadIfAsked() {
    // F5 only sets a flag, since events may arrive where a scene cannot be replaced. An asked
    // reload takes the place of this turn's poll.
    if (reloadAsked_) {
      reloadAsked_ = false;
      reloader_.reload();
      return;
    }
    reloader_.poll(rt_.time().realtimeSinceStartup());
  }

  // An explicit frame count wins; a screenshot without one needs a single frame, and 0 means no
  // limit.
  static int frameLimitFor(const WindowOptions& o) {
    if (o.frames > 0) return o.frames;
    return o.screenshotPath.empty() ? 0 : 1;
  }

  void pollEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e);
  }

  void waitWhilePaused() {
    SDL_Event e;
    // One event is enough to wake the loop; pollEvents() drains the others on the next turn.
    if (SDL_WaitEventTimeout(&e, kPausedWaitMs)) handle(e);
  }

  void handle(const SDL_Event& e) {
    switch (e.type) {
      case SDL_QUIT:
      case SDL_APP_TERMINATING:
        running_ = false;
        break;
      case SDL_WINDOWEVENT:
        windowEvent(e.window);
        break;
      case SDL_KEYDOWN:
        // Key repeats are ignored, or holding F11 would flip the mode over and over.
        if (e.key.keysym.sym == SDLK_F11 && !e.key.repeat) toggleFullscreen();
        if (e.key.keysym.sym == SDLK_F5 && !e.key.repeat) reloadAsked_ = true;
        break;
      default:
        break;
    }
    forwardToInput(rt_, e);
  }

  void windowEvent(const SDL_WindowEvent& w) {
    switch (w.event) {
      case SDL_WINDOWEVENT_FOCUS_LOST:
      case SDL_WINDOWEVENT_MINIMIZED:
        setPaused(true);
        break;
      case SDL_WINDOWEVENT_FOCUS_GAINED:
      case SDL_WINDOWEVENT_RESTORED:
        setPaused(false);
        break;
      case SDL_WINDOWEVENT_SIZE_CHANGED:
        updateScreenSize();
        rememberWindowSize();
        break;
      case SDL_WINDOWEVENT_EXPOSED:
        if (paused_) render_.render();  // redraw the frozen frame; nothing advances
        break;
      default:
        break;
    }
  }

  void setPaused(bool paused) {
    // Minimising can send both a focus loss and a minimise event; the second changes nothing, so
    // audio is suspended once.
    if (paused == paused_) return;
    paused_ = paused;
    if (auto* audio = rt_.service<AudioService>()) audio->suspend(paused);
    if (!paused)
      if (auto* clock = dynamic_cast<WindowClock*>(&rt_.clock())) clock->skipGap();
  }

  // Screen works in drawable pixels, which can outnumber the window's points: 1280x720 points at a
  // display scale of 2 are 2560x1440 pixels.
  void updateScreenSize() {
    int w = 0, h = 0;
    render_.drawableSize(w, h);
    Screen::setSize(w, h);
  }

  bool fullscreen() const { return SDL_GetWindowFlags(render_.window()) & SDL_WINDOW_FULLSCREEN; }

  void toggleFullscreen() { setFullscreen(!fullscreen()); }

  void setFullscreen(bool on) {
    if (on != fullscreen() && SDL_SetWindowFullscreen(render_.window(), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
      log::warn(std::string("window: cannot change full screen: ") + SDL_GetError());
    // The state SDL reports is stored, not the one asked for, so a failed switch does not leave a
    // wrong setting behind.
    app::storeFullScreen(fullscreen());
    updateScreenSize();
  }

  // The windowed size is what the next run opens with; a full-screen size is the display's, not the player's.
  void rememberWindowSize() {
    SDL_Window* win = render_.window();
    // Maximised and minimised sizes are skipped too, which keeps the last ordinary size in the
    // store.
    if (fullscreen() || (SDL_GetWindowFlags(win) & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED))) return;
    int w = 0, h = 0;
    // This size is in points, the unit SDL_CreateWindow takes, unlike the pixels in
    // updateScreenSize().
    SDL_GetWindowSize(win, &w, &h);
    app::storeWindowSize(w, h);
  }

  // Vsync paces the loop; a software renderer (Xvfb, no GPU) sleeps to the display's rate instead.
  void pace(Uint64 started) const {
    if (render_.vsync() || frameLimit_ > 0) return;
    SDL_DisplayMode mode{};
    const int index = SDL_GetWindowDisplayIndex(render_.window());
    // Falls back to 60 when the window has no display index, the mode cannot be read, or the rate
    // is unspecified, which SDL reports as 0.
    const int hz = index >= 0 && SDL_GetCurrentDisplayMode(index, &mode) == 0 && mode.refresh_rate > 0
                       ? mode.refresh_rate
                       : kDefaultRefreshHz;
    const double budget = 1.0 / hz;
    const double spent =
        static_cast<double>(SDL_GetPerformanceCounter() - started) / static_cast<double>(SDL_GetPerformanceFrequency());
    // At 60 Hz the budget is 16.67 ms, so a frame that took 10 ms sleeps 6 ms after truncation.
    // The comparison keeps a negative remainder from being cast to an unsigned delay.
    if (spent < budget) SDL_Delay(static_cast<Uint32>((budget - spent) * 1000.0));
  }

  Runtime& rt_;
  RenderService& render_;
  SceneReloader& reloader_;
  const WindowOptions& opts_;
  const int frameLimit_;
  int framesRun_ = 0;
  bool running_ = true;
  bool paused_ = false;
  bool reloadAsked_ = false;
};

WindowHandle openWindow(const WindowOptions& opts) {
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (opts.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  // A size kept from a larger display would open off screen.
  int width = std::max(opts.width, 64), height = std::max(opts.height, 64);
  // A stored 2560x1440 on a display with 1920x1040 usable opens at 1920x1040. If the bounds cannot
  // be read, the requested size stands.
  if (SDL_Rect usable{}; SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
    width = std::min(width, usable.w);
    height = std::min(height, usable.h);
  }
  WindowHandle w(SDL_CreateWindow(opts.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                  flags));
  if (!w) {
    log::error(std::string("window: cannot open a window: ") + SDL_GetError());
    return w;
  }
  SDL_SetWindowMinimumSize(w.get(), app::kMinWindowWidth, app::kMinWindowHeight);
  return w;
}

}  // namespace

// Starts video only for the length of this call. The reason is copied into why before the
// subsystem is released, and why may be null.
bool windowAvailable(std::string* why) {
  const SdlSubsystem video(SDL_INIT_VIDEO);
  if (!video.ok()) {
    if (why) *why = SDL_GetError();
    return false;
  }
  // SDL falls back to drivers that draw nowhere a person can see; those count as no display.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (driver == "offscreen" || driver == "dummy" || driver == "evdev" || driver == "KMSDRM") {
    if (why) *why = "no screen to show a window on (video driver \"" + driver + "\")";
    return false;
  }
  return true;
}

int runWindowApp(Runtime& rt, const WindowOptions& opts) {
  const SdlSubsystem video(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  if (!video.ok()) {
    log::error(std::string("window: no display: ") + SDL_GetError());
    return 1;
  }
  enableGamepads(rt);
  if (auto* audio = rt.service<AudioService>(); audio && opts.sound) audio->openDevice();
  // SDL reads this hint when a texture is created, so it must be set before the renderer makes
  // any; "1" selects linear filtering.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  std::unique_ptr<RenderService> service = RenderService::create(rt, openWindow(opts));
  if (!service) return 1;
  // The reference stays usable after the pointer is moved into the runtime below, which then owns
  // the service.
  RenderService& render = *service;
  render.debugPhysics = opts.debugPhysics;
  // Shared with the overlay layer, which the render service keeps as long as it lives.
  const auto reloader = std::make_shared<SceneReloader>(rt, opts.watch);
  render.addLayer([](Painter& painter) { ui::drawWidgets(painter); });
  render.addLayer([reloader](Painter& painter) { drawReloadError(painter, *reloader); });
  rt.addService(std::move(service));
  log::info("window: " + std::to_string(Screen::width()) + "x" + std::to_string(Screen::height()) + " pixels, " +
            render.rendererName() + (render.vsync() ? " renderer with vsync" : " renderer"));
  if (reloader->watching()) log::info("window: watching " + rt.assetsDir() + " for changes");
  const int code = WindowLoop(rt, render, *reloader, opts).run();
  // The runtime still holds the render service after this function returns, so the service is
  // closed here, while the video subsystem is up.
  render.close();
  return code;
}

}  // namespace sb
