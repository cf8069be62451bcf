/*
 * Owns the game window and its renderer, and turns each render() call into one presented picture.
 * create() obtains the renderer before the service is built, so a service starts out with a
 * working one; after close() the renderer is null and render() returns at once. Within a frame the
 * order is fixed: draw, read the pixels back for a capture or for queued screenshots, then
 * present.
 */
#include "platform/render/render_service.h"

#include <SDL_image.h>

#include <filesystem>

#include "platform/render/camera.h"
#include "platform/render/physics_debug_draw.h"
#include "platform/render/scene_drawing.h"
#include "platform/render/screenshot.h"
#include "platform/runtime/log.h"
#include "platform/runtime/runtime.h"

namespace sb {

namespace {
const Color kNoCameraBackground{0, 0, 0, 1};
const RenderService* gSinkOwner = nullptr;  // the renderer that screenshots go to

RendererHandle makeRenderer(SDL_Window* window, bool& vsync) {
  RendererHandle r(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
  if (!r) {
    log::warn(std::string("render: no accelerated renderer (") + SDL_GetError() + "), drawing in software");
    r.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
  }
  // The flags above are only a request, so the renderer is asked whether it really presents with
  // vsync.
  SDL_RendererInfo info{};
  vsync = r && SDL_GetRendererInfo(r.get(), &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
  return r;
}
}  // namespace

std::unique_ptr<RenderService> RenderService::create(Runtime& rt, WindowHandle window) {
  if (!window) return nullptr;
  bool vsync = false;
  RendererHandle renderer = makeRenderer(window.get(), vsync);
  // The window came in by value, so giving up here destroys it as well.
  if (!renderer) {
    log::error(std::string("render: cannot create a renderer: ") + SDL_GetError());
    return nullptr;
  }
  // The constructor is private, which rules out std::make_unique.
  std::unique_ptr<RenderService> s(new RenderService(rt, std::move(window), std::move(renderer)));
  s->vsync_ = vsync;
  return s;
}

RenderService::RenderService(Runtime& rt, WindowHandle window, RendererHandle renderer)
    : rt_(rt), window_(std::move(window)), renderer_(std::move(renderer)) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer_.get(), &info) == 0 && info.name) rendererName_ = info.name;
  SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
  painter_ = std::make_unique<SdlPainter>(renderer_.get(), rt_.assetsDir());
  int w = 0, h = 0;
  // Screen gets its size now, so code that runs before the first frame can already use it.
  drawableSize(w, h);
  Screen::setSize(w, h);
  gSinkOwner = this;
  // The answer true means queued; whether the file was written shows later in the counters and the
  // log. The lambda holds this, so close() must remove it before the service goes.
  setScreenshotSink([this](const std::string& path) {
    requestScreenshot(path);
    return true;
  });
}

RenderService::~RenderService() { close(); }

void RenderService::close() {
  if (!renderer_) return;
  // If a newer service has installed its own sink, closing this one must leave that sink in place.
  if (gSinkOwner == this) {
    setScreenshotSink({});
    gSinkOwner = nullptr;
  }
  painter_.reset();  // its textures belong to the renderer
  renderer_.reset();
  window_.reset();
}

void RenderService::drawableSize(int& w, int& h) const {
  w = h = 0;
  if (renderer_) SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
}

void RenderService::requestScreenshot(const std::string& path) { pendingShots_.push_back(path); }

void RenderService::render() {
  if (!renderer_) return;
  drawFrame();
  // Reading back has to come before SDL_RenderPresent, after which the back buffer's content is
  // undefined.
  if (captureNext_) {
    captured_ = readFrame();
    captureNext_ = false;
  }
  writeScreenshots();
  SDL_RenderPresent(renderer_.get());
}

void RenderService::drawFrame() {
  int w = 0, h = 0;
  drawableSize(w, h);
  // The size is refreshed each frame because the window may have been resized, and the world's
  // scale is derived from Screen's height.
  Screen::setSize(w, h);
  const Camera* cam = Camera::main();
  painter_->clear(cam ? cam->background : kNoCameraBackground);
  if (cam) drawWorld(*painter_, *cam, rt_);
  // Layers are drawn even without a main camera, over the plain black background.
  for (const auto& draw : layers_) draw(*painter_);
  if (debugPhysics && cam) drawPhysicsDebug(*painter_, *cam);
}

SurfaceHandle RenderService::readFrame() {
  int w = 0, h = 0;
  drawableSize(w, h);
  SurfaceHandle s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
  if (s && SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) != 0) {
    log::warn(std::string("render: cannot read the frame back: ") + SDL_GetError());
    s.reset();
  }
  return s;
}

void RenderService::writeScreenshots() {
  if (pendingShots_.empty()) return;
  // One read serves every queued path; if it fails, each of them counts as failed.
  const SurfaceHandle frame = readFrame();
  for (const std::string& path : pendingShots_) {
    std::error_code ec;
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    // With ec passed in, a folder that cannot be made does not throw; the save below fails and is
    // counted instead.
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    if (frame && IMG_SavePNG(frame.get(), path.c_str()) == 0) {
      ++written_;
      log::info("screenshot: " + path);
    } else {
      ++failed_;
      log::warn("screenshot: cannot write " + path + ": " + IMG_GetError());
    }
  }
  // Failed paths are dropped too, so they are not tried again next frame.
  pendingShots_.clear();
}

}  // namespace sb
