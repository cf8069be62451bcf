/*
 * Opens font files through SDL_ttf on first need, caches the handles and measures text with them.
 * Calls run from measure() to font() to ensureInit(), which does its setup once and remembers the
 * outcome, good or bad. The library keeps ownership of the handles, so callers must not close
 * them. Fonts are opened at whole pixel sizes, and measure() scales its result back to the
 * fractional size asked for.
 */
#include "platform/render/fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/render/font_locator.h"
#include "platform/runtime/log.h"

namespace sb {

namespace {
constexpr int kMinSize = 4;
constexpr int kMaxSize = 512;      // bigger glyphs are scaled up by the renderer instead
constexpr float kGuessAdvance = 0.6f;  // average DejaVu Sans advance per em, for the no-font estimate
}  // namespace

FontLibrary& FontLibrary::get() {
  static FontLibrary library;
  return library;
}

FontLibrary::~FontLibrary() {
  // Fonts have to be closed while SDL_ttf is still running, so TTF_Quit comes last.
  for (auto& [key, f] : fonts_)
    if (f) TTF_CloseFont(f);
  if (ready_) TTF_Quit();
}

int FontLibrary::roundSize(float pixelSize) {
  return std::clamp(static_cast<int>(std::lround(pixelSize)), kMinSize, kMaxSize);
}

bool FontLibrary::ensureInit() {
  if (initTried_) return ready_;
  initTried_ = true;
  if (TTF_Init() != 0) {
    log::warn(std::string("text: SDL_ttf cannot start: ") + TTF_GetError());
    return false;
  }
  paths_[0] = findFontFile(false);
  paths_[1] = findFontFile(true);
  // Each missing face borrows the other, so after these two lines both paths are set or both are
  // empty.
  if (paths_[1].empty()) paths_[1] = paths_[0];
  if (paths_[0].empty()) paths_[0] = paths_[1];
  if (paths_[0].empty()) {
    log::warn("text: no DejaVu font found (install fonts-dejavu-core or set STICKBRAWL_FONT); text is not drawn");
    TTF_Quit();
    return false;
  }
  ready_ = true;
  return true;
}

TTF_Font* FontLibrary::font(int pixelSize, bool bold) {
  if (!ensureInit()) return nullptr;
  const auto key = std::make_pair(std::clamp(pixelSize, kMinSize, kMaxSize), bold);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  TTF_Font* f = TTF_OpenFont(paths_[bold ? 1 : 0].c_str(), key.first);
  if (!f) log::warn("text: cannot open " + paths_[bold ? 1 : 0] + ": " + TTF_GetError());
  fonts_[key] = f;  // a failure is remembered too, so it is reported once
  return f;
}

Vec2 FontLibrary::measure(const std::string& text, float pixelSize, bool bold) {
  const int size = roundSize(pixelSize);
  // This also makes up for the clamp: 600 is measured at 512 and multiplied by about 1.17.
  const float zoom = pixelSize / static_cast<float>(size);
  TTF_Font* f = font(size, bold);
  if (!f) return {static_cast<float>(text.size()) * pixelSize * kGuessAdvance, pixelSize};
  int widest = 0, lines = 0;
  // The <= counts the empty line after a trailing newline: an "a" and a newline give starts 0 and
  // 2, then 3 ends the loop with two lines.
  for (std::size_t start = 0; start <= text.size(); ++lines) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    int w = 0, h = 0;
    if (TTF_SizeUTF8(f, text.substr(start, end - start).c_str(), &w, &h) == 0) widest = std::max(widest, w);
    start = end + 1;
  }
  const int height = lines <= 1 ? TTF_FontHeight(f) : lines * TTF_FontLineSkip(f);
  return {static_cast<float>(widest) * zoom, static_cast<float>(height) * zoom};
}

Vec2 measureText(const std::string& text, float pixelSize, bool bold) {
  return FontLibrary::get().measure(text, pixelSize, bold);
}

}  // namespace sb
