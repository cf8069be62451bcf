#pragma once
// Rendered text as textures, least recently used first out. Text is rendered white and tinted when drawn,
// so a fading or flashing label reuses one texture; a label asked for at a size close to one it already has (a
// popping or zooming label changes size every frame) reuses that texture scaled, so it makes a few textures
// over its animation instead of one for every pixel size it passes.
#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/sdl_handles.h"

namespace sb {

struct TextTexture {
  SDL_Texture* texture = nullptr;  // owned by the cache
  int width = 0;
  int height = 0;
  int pixelSize = 0;  // the size it was rendered at: draw it scaled by asked / pixelSize
};

class TextCache {
 public:
  // A texture serves sizes within this share of its own.
  static constexpr float kSizeTolerance = 0.07f;

  explicit TextCache(SDL_Renderer* renderer, std::size_t capacity = 384) : renderer_(renderer), capacity_(capacity) {}
  // Null texture when the text cannot be rendered (no font, empty text).
  TextTexture get(const std::string& text, int pixelSize, bool bold);
  std::size_t size() const { return entries_.size(); }
  std::size_t bytes() const { return bytes_; }  // of the textures' pixels
  void clear();

 private:
  struct Entry {
    std::string key;
    int pixelSize = 0;
    TextureHandle texture;
    int width = 0;
    int height = 0;
  };
  using Slot = std::list<Entry>::iterator;
  static std::string keyOf(const std::string& text, bool bold);
  // The entry of this text nearest the size and within the tolerance, or entries_.end().
  Slot closest(const std::vector<Slot>& sizes, int pixelSize);
  void evictOldest();

  SDL_Renderer* renderer_;
  std::size_t capacity_;
  std::list<Entry> entries_;  // most recently used first
  std::unordered_map<std::string, std::vector<Slot>> index_;  // by text and weight: its sizes
  std::size_t bytes_ = 0;
};

}  // namespace sb
