/*
 * Downloads a PNG or JPEG and turns it into a named texture, with the work split across two
 * threads. The worker half decodes into a shared buffer; the main-thread half then hands the
 * pixels to setTexture and reports the outcome. The buffer needs no lock, because the worker half
 * finishes before the completion runs.
 */
#include "platform/net/picture_fetch.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "platform/render/texture_registry.h"
#include "platform/runtime/log.h"

namespace sb::net {
namespace {

bool startsWith(const std::string& bytes, const char* magic, std::size_t n) {
  return bytes.size() >= n && std::memcmp(bytes.data(), magic, n) == 0;
}

// Carries the decode from the worker to the completion; a non-empty why marks a failed decode.
struct Decoded {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
  std::string why;
};

}  // namespace

// Writes width, height and rgba only after every check has passed; a failure sets nothing but why.
bool decodePicture(const std::string& bytes, int maxSide, int& width, int& height, std::vector<std::uint8_t>& rgba,
                   std::string& why) {
  const bool png = startsWith(bytes, "\x89PNG\r\n\x1a\n", 8);
  const bool jpeg = startsWith(bytes, "\xff\xd8\xff", 3);
  if (!png && !jpeg) {
    why = "not a PNG or JPEG picture";
    return false;
  }
  // Reads bytes in place without a copy, so bytes must outlive rw. The decoded surface has its own
  // pixels, so rw can be closed before the surface is used.
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> raw(png ? IMG_LoadPNG_RW(rw) : IMG_LoadJPG_RW(rw),
                                                            SDL_FreeSurface);
  SDL_RWclose(rw);
  if (!raw) {
    why = std::string("cannot be decoded: ") + IMG_GetError();
    return false;
  }
  if (raw->w <= 0 || raw->h <= 0 || raw->w > maxSide || raw->h > maxSide) {
    why = "its size " + std::to_string(raw->w) + " x " + std::to_string(raw->h) + " is out of bounds";
    return false;
  }
  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> rgbaSurface(
      SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  if (!rgbaSurface) {
    why = std::string("cannot be converted: ") + SDL_GetError();
    return false;
  }
  width = rgbaSurface->w;
  height = rgbaSurface->h;
  rgba.resize(static_cast<std::size_t>(width) * height * 4);
  const auto* src = static_cast<const std::uint8_t*>(rgbaSurface->pixels);
  // Rows are copied one by one because pitch, the surface's bytes per row, may exceed width * 4.
  for (int y = 0; y < height; ++y)
    std::memcpy(rgba.data() + static_cast<std::size_t>(y) * width * 4, src + static_cast<std::size_t>(y) * rgbaSurface->pitch,
                static_cast<std::size_t>(width) * 4);
  return true;
}

void fetchPicture(const std::string& url, const std::string& textureName, std::function<void(bool)> done,
                  const PictureLimits& limits) {
  auto decoded = std::make_shared<Decoded>();
  // Copied because limits is a reference that may be gone when the worker runs.
  const int maxSide = limits.maxSide;
  fetchAsync(
      url, limits.fetch,
      [url, textureName, decoded, done = std::move(done)](FetchResult r) {
        bool ok = false;
        // The fetch is checked first: a failed one is never decoded and leaves why empty.
        if (!r.ok) {
          log::warn("picture " + url + ": " + r.error);
        } else if (!decoded->why.empty()) {
          log::warn("picture " + url + ": " + decoded->why);
        } else {
          ok = setTexture(textureName, decoded->width, decoded->height, std::move(decoded->rgba));
          if (!ok) log::warn("picture " + url + ": cannot be kept as " + textureName);
        }
        if (done) done(ok);
      },
      [decoded, maxSide](FetchResult& r) {
        if (r.ok && !decodePicture(r.body, maxSide, decoded->width, decoded->height, decoded->rgba, decoded->why))
          r.body.clear();
        SDL_TLSCleanup();  // SDL's per-thread error text dies with this worker thread, not after it
      });
}

}  // namespace sb::net
