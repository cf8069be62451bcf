#pragma once
// RenderService: draws each frame into the game window: the main camera's view (sprites, world text,
// particles), then the layers added over it (the game adds the screen-space widgets), then the physics debug
// overlay when asked; writes queued screenshots; presents. It exists only in the window build, so headless
// runs never touch the display.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/sdl_handles.h"
#include "platform/render/sdl_painter.h"
#include "platform/runtime/service.h"

namespace sb {

class Runtime;

class RenderService final : public Service {
 public:
  // Takes over the window and gives it a renderer: accelerated with vsync, else software (Xvfb). Null when
  // neither can be had (logged).
  static std::unique_ptr<RenderService> create(Runtime& rt, WindowHandle window);
  ~RenderService() override;
  RenderService(const RenderService&) = delete;
  RenderService& operator=(const RenderService&) = delete;

  void render() override;
  // Frees the renderer and the window; rendering stops. The service itself stays with the runtime.
  void close();
  bool open() const { return renderer_ != nullptr; }

  SDL_Window* window() const { return window_.get(); }
  Painter& painter() { return *painter_; }
  // Drawable size in pixels (high-DPI screens: more than the window's size in points).
  void drawableSize(int& w, int& h) const;
  bool vsync() const { return vsync_; }
  const std::string& rendererName() const { return rendererName_; }

  bool debugPhysics = false;
  // Drawn over the world every frame, in the order added.
  void addLayer(std::function<void(Painter&)> draw) { layers_.push_back(std::move(draw)); }

  // Written after the next frame's drawing, before it is shown. Missing folders are created.
  void requestScreenshot(const std::string& path);
  int screenshotsWritten() const { return written_; }
  int screenshotsFailed() const { return failed_; }
  // Keeps a copy of the next drawn frame (RGBA, rows from the top), for tests and tools.
  void requestCapture() { captureNext_ = true; }
  SDL_Surface* capturedFrame() const { return captured_.get(); }

 private:
  RenderService(Runtime& rt, WindowHandle window, RendererHandle renderer);
  void drawFrame();
  SurfaceHandle readFrame();
  void writeScreenshots();

  Runtime& rt_;
  WindowHandle window_;
  RendererHandle renderer_;
  std::unique_ptr<SdlPainter> painter_;
  bool vsync_ = false;
  std::string rendererName_;
  std::vector<std::function<void(Painter&)>> layers_;
  std::vector<std::string> pendingShots_;
  int written_ = 0;
  int failed_ = 0;
  bool captureNext_ = false;
  SurfaceHandle captured_;
};

}  // namespace sb
