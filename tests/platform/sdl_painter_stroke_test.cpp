// A stroked circle stays on its rim, whatever radius and thickness (the two rims pair point for point).
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "platform/render/sdl_painter.h"

namespace {

TEST(SdlPainterStroke, CircleOutlineDrawsNothingAwayFromItsRim) {
  const auto surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>(
      SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
  ASSERT_TRUE(surface);
  const auto renderer = std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)>(
      SDL_CreateSoftwareRenderer(surface.get()), SDL_DestroyRenderer);
  ASSERT_TRUE(renderer);
  sb::SdlPainter painter(renderer.get(), ".");
  // Radii whose inner and outer rims would get different point counts.
  for (const float radius : {3.0f, 3.7f, 15.4f, 20.0f}) {
    SCOPED_TRACE(radius);
    SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer.get());
    painter.strokeCircle({32, 32}, radius, {1, 1, 1, 1}, 1.5f);
    SDL_RenderPresent(renderer.get());
    const auto* px = static_cast<const Uint32*>(surface->pixels);
    int lit = 0, astray = 0;
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x) {
        if ((px[y * (surface->pitch / 4) + x] & 0xffffffu) == 0) continue;
        ++lit;
        const float d = std::hypot(x + 0.5f - 32, y + 0.5f - 32);
        astray += std::fabs(d - radius) > 2.0f;
      }
    EXPECT_GT(lit, 0);
    EXPECT_EQ(astray, 0);
  }
}

}  // namespace
