/*
 * Wraps SDL pointers in unique_ptr types whose deleter is chosen at compile time, so each object
 * is released by its matching SDL function.
 */
#pragma once
// Owning handles for SDL objects.
#include <SDL.h>

#include <memory>

namespace sb {

template <auto Free>
struct SdlFree {
  template <class T>
  void operator()(T* p) const {
    if (p) Free(p);
  }
};

using WindowHandle = std::unique_ptr<SDL_Window, SdlFree<SDL_DestroyWindow>>;
using RendererHandle = std::unique_ptr<SDL_Renderer, SdlFree<SDL_DestroyRenderer>>;
using TextureHandle = std::unique_ptr<SDL_Texture, SdlFree<SDL_DestroyTexture>>;
using SurfaceHandle = std::unique_ptr<SDL_Surface, SdlFree<SDL_FreeSurface>>;

}  // namespace sb
