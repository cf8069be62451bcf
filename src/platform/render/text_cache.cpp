#include "platform/render/text_cache.h"

#include <SDL_ttf.h>

#include "platform/render/fonts.h"

namespace sb {

std::string TextCache::keyOf(const std::string& text, int pixelSize, bool bold) {
  return std::to_string(pixelSize) + (bold ? "b|" : "r|") + text;
}

TextTexture TextCache::get(const std::string& text, int pixelSize, bool bold) {
  if (text.empty()) return {};
  const std::string key = keyOf(text, pixelSize, bold);
  if (auto it = index_.find(key); it != index_.end()) {
    entries_.splice(entries_.begin(), entries_, it->second);
    const Entry& e = *it->second;
    return {e.texture.get(), e.width, e.height};
  }
  TTF_Font* font = FontLibrary::get().font(pixelSize, bold);
  if (!font) return {};
  const SDL_Color white{255, 255, 255, 255};
  SurfaceHandle surface(text.find('\n') == std::string::npos
                            ? TTF_RenderUTF8_Blended(font, text.c_str(), white)
                            : TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white, 0));
  if (!surface) return {};
  TextureHandle texture(SDL_CreateTextureFromSurface(renderer_, surface.get()));
  if (!texture) return {};
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  entries_.push_front({key, std::move(texture), surface->w, surface->h});
  index_[key] = entries_.begin();
  while (entries_.size() > capacity_) {
    index_.erase(entries_.back().key);
    entries_.pop_back();
  }
  const Entry& e = entries_.front();
  return {e.texture.get(), e.width, e.height};
}

void TextCache::clear() {
  index_.clear();
  entries_.clear();
}

}  // namespace sb
