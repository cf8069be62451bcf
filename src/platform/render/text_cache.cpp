/*
 * Renders strings to white textures and keeps them in a recency list, with an index from each text
 * to the list entries of its sizes. A lookup tries the index first: a hit moves to the front,
 * while a miss renders, inserts into both containers and then evicts from the back. The list, the
 * index and the byte count have to change together, because the index holds iterators into the
 * list.
 */
#include "platform/render/text_cache.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/render/fonts.h"

namespace sb {

std::string TextCache::keyOf(const std::string& text, bool bold) { return (bold ? "b|" : "r|") + text; }

TextCache::Slot TextCache::closest(const std::vector<Slot>& sizes, int pixelSize) {
  Slot best = entries_.end();
  int bestGap = 0;
  for (const Slot& s : sizes) {
    const int gap = std::abs(s->pixelSize - pixelSize);
    // The limit grows with the asked size: at 100 pixels a gap of 6 passes and 8 does not, while
    // at 10 pixels only an exact match does.
    if (static_cast<float>(gap) > kSizeTolerance * static_cast<float>(pixelSize)) continue;
    if (best == entries_.end() || gap < bestGap) {
      best = s;
      bestGap = gap;
    }
  }
  return best;
}

TextTexture TextCache::get(const std::string& text, int pixelSize, bool bold) {
  if (text.empty()) return {};
  const std::string key = keyOf(text, bold);
  if (const auto known = index_.find(key); known != index_.end())
    if (const Slot hit = closest(known->second, pixelSize); hit != entries_.end()) {
      // Splicing relinks the node without moving the entry, so hit and the iterators in index_
      // stay valid.
      entries_.splice(entries_.begin(), entries_, hit);
      return {hit->texture.get(), hit->width, hit->height, hit->pixelSize};
    }
  TTF_Font* font = FontLibrary::get().font(pixelSize, bold);
  if (!font) return {};
  const SDL_Color white{255, 255, 255, 255};
  // Only the wrapped call breaks lines, and its width of 0 breaks at newlines alone.
  SurfaceHandle surface(text.find('\n') == std::string::npos
                            ? TTF_RenderUTF8_Blended(font, text.c_str(), white)
                            : TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white, 0));
  if (!surface) return {};
  TextureHandle texture(SDL_CreateTextureFromSurface(renderer_, surface.get()));
  if (!texture) return {};
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  entries_.push_front({key, pixelSize, std::move(texture), surface->w, surface->h});
  index_[key].push_back(entries_.begin());
  bytes_ += static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h) * 4;
  while (entries_.size() > capacity_) evictOldest();
  const Entry& e = entries_.front();
  return {e.texture.get(), e.width, e.height, e.pixelSize};
}

void TextCache::evictOldest() {
  const Slot oldest = std::prev(entries_.end());
  auto it = index_.find(oldest->key);
  if (it != index_.end()) {
    // The iterator leaves the index while its node still exists; erasing the node first would
    // leave a dangling one here.
    std::erase(it->second, oldest);
    if (it->second.empty()) index_.erase(it);
  }
  bytes_ -= static_cast<std::size_t>(oldest->width) * static_cast<std::size_t>(oldest->height) * 4;
  entries_.erase(oldest);
}

void TextCache::clear() {
  index_.clear();
  entries_.clear();
  bytes_ = 0;
}

}  // namespace sb
