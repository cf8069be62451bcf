#pragma once
// The game's fonts through SDL2_ttf, opened once per pixel size. Needs no display, so text can be measured
// headless; without any font file text measures by a rough estimate and draws nothing.
#include <map>
#include <string>
#include <utility>

#include "platform/core/math.h"

typedef struct _TTF_Font TTF_Font;

namespace sb {

class FontLibrary {
 public:
  static FontLibrary& get();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;
  ~FontLibrary();

  // Null when no font can be had (logged once).
  TTF_Font* font(int pixelSize, bool bold);
  Vec2 measure(const std::string& text, float pixelSize, bool bold);
  static int roundSize(float pixelSize);

 private:
  FontLibrary() = default;
  bool ensureInit();
  bool initTried_ = false;
  bool ready_ = false;
  std::string paths_[2];  // regular, bold
  std::map<std::pair<int, bool>, TTF_Font*> fonts_;
};

// Text size in pixels (the painter's measure, available headless too).
Vec2 measureText(const std::string& text, float pixelSize, bool bold);

}  // namespace sb
