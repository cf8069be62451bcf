#pragma once
// Rendered text as textures, least recently used first out. Text is rendered white and tinted when drawn,
// so a fading or flashing label reuses one texture.
#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>

#include "platform/render/sdl_handles.h"

namespace sb {

struct TextTexture {
  SDL_Texture* texture = nullptr;  // owned by the cache
  int width = 0;
  int height = 0;
};

class TextCache {
 public:
  explicit TextCache(SDL_Renderer* renderer, std::size_t capacity = 384) : renderer_(renderer), capacity_(capacity) {}
  // Null texture when the text cannot be rendered (no font, empty text).
  TextTexture get(const std::string& text, int pixelSize, bool bold);
  std::size_t size() const { return entries_.size(); }
  void clear();

 private:
  struct Entry {
    std::string key;
    TextureHandle texture;
    int width = 0;
    int height = 0;
  };
  static std::string keyOf(const std::string& text, int pixelSize, bool bold);

  SDL_Renderer* renderer_;
  std::size_t capacity_;
  std::list<Entry> entries_;  // most recently used first
  std::unordered_map<std::string, std::list<Entry>::iterator> index_;
};

}  // namespace sb
