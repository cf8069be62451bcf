#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/render/font_locator.h"
#include "platform/render/fonts.h"
#include "platform/render/text_cache.h"
#include "platform/render/texture_registry.h"
#include <SDL.h>
#include <memory>

namespace {

std::string fileName(const std::string& path) { return std::filesystem::path(path).filename().string(); }

TEST(RenderText, DejaVuComesThroughFontconfig) {
  EXPECT_EQ(fileName(sb::fontconfigMatch("DejaVu Sans:style=Book")), "DejaVuSans.ttf");
  EXPECT_EQ(fileName(sb::fontconfigMatch("DejaVu Sans:style=Bold")), "DejaVuSans-Bold.ttf");
  EXPECT_EQ(fileName(sb::findFontFile(true)), "DejaVuSans-Bold.ttf");
}

TEST(RenderText, SettingOverridesTheFontAndAMissingFileIsIgnored) {
  const std::string mono = sb::fontconfigMatch("DejaVu Sans Mono");
  ASSERT_FALSE(mono.empty());
  ::setenv("STICKBRAWL_FONT", mono.c_str(), 1);
  EXPECT_EQ(sb::findFontFile(false), mono);
  EXPECT_EQ(sb::findFontFile(true), mono);  // one file for both when no bold one is set
  ::setenv("STICKBRAWL_FONT", "/nonexistent/font.ttf", 1);
  EXPECT_EQ(fileName(sb::findFontFile(false)), "DejaVuSans.ttf");
  ::unsetenv("STICKBRAWL_FONT");
}

TEST(RenderText, MeasuresWithoutADisplay) {
  const sb::Vec2 small = sb::measureText("HEAD KICK", 20, true);
  const sb::Vec2 big = sb::measureText("HEAD KICK", 40, true);
  EXPECT_GT(small.x, 20);
  EXPECT_NEAR(big.x / small.x, 2, 0.15);
  EXPECT_GT(sb::measureText("HEAD KICK!!", 20, true).x, small.x);
  const sb::Vec2 twoLines = sb::measureText("HEAD\nKICK", 20, true);
  EXPECT_LT(twoLines.x, small.x);
  EXPECT_GT(twoLines.y, 1.8f * small.y);
}

TEST(RenderText, RuntimeTexturesKeepTheirPixelsAndRefuseBadSizes) {
  EXPECT_FALSE(sb::setTexture("avatar", 2, 2, std::vector<std::uint8_t>(15)));
  EXPECT_EQ(sb::findTexture("avatar"), nullptr);
  ASSERT_TRUE(sb::setTexture("avatar", 2, 1, {255, 0, 0, 255, 0, 255, 0, 255}));
  const sb::RuntimeTexture* t = sb::findTexture("avatar");
  ASSERT_NE(t, nullptr);
  const auto firstVersion = t->version;
  EXPECT_EQ(t->rgba[4 + 1], 255);
  ASSERT_TRUE(sb::setTexture("avatar", 1, 1, {1, 2, 3, 4}));
  EXPECT_GT(sb::findTexture("avatar")->version, firstVersion);
  sb::removeTexture("avatar");
  EXPECT_EQ(sb::findTexture("avatar"), nullptr);
}

// A label that pops or zooms asks for a new pixel size every frame: nearby sizes share a texture (drawn scaled),
// so its animation makes a few textures rather than one for each size, while a steady label keeps its own size.
TEST(RenderText, APoppingLabelMakesAFewTexturesAndASteadyOneKeepsItsSize) {
  const auto surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>(
      SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
  ASSERT_TRUE(surface);
  const auto renderer = std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)>(
      SDL_CreateSoftwareRenderer(surface.get()), SDL_DestroyRenderer);
  ASSERT_TRUE(renderer);
  sb::TextCache cache(renderer.get());
  const sb::TextTexture steady = cache.get("READY", 48, true);
  if (!steady.texture) GTEST_SKIP() << "no font";
  EXPECT_EQ(steady.pixelSize, 48);
  for (int size = 30; size <= 90; ++size) {
    const sb::TextTexture t = cache.get("PUNCH", size, true);
    ASSERT_NE(t.texture, nullptr);
    EXPECT_LE(std::abs(t.pixelSize - size), sb::TextCache::kSizeTolerance * static_cast<float>(size)) << size;
  }
  EXPECT_LE(cache.size(), 1u + 17u);  // 61 sizes asked for: about a quarter as many textures
  EXPECT_EQ(cache.get("READY", 48, true).texture, steady.texture);
  EXPECT_EQ(cache.get("READY", 48, false).pixelSize, 48);  // another weight is another texture
  EXPECT_GT(cache.bytes(), 0u);
  cache.clear();
  EXPECT_EQ(cache.bytes(), 0u);
}

// Past its capacity the cache lets the least recently used text go, and the bytes it counts follow.
TEST(RenderText, TheTextCacheDropsTheLeastRecentlyUsedBeyondItsCapacity) {
  const auto surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>(
      SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
  const auto renderer = std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)>(
      SDL_CreateSoftwareRenderer(surface.get()), SDL_DestroyRenderer);
  ASSERT_TRUE(renderer);
  sb::TextCache cache(renderer.get(), 3);
  if (!cache.get("a", 20, false).texture) GTEST_SKIP() << "no font";
  const sb::TextTexture b = cache.get("b", 20, false);
  cache.get("c", 20, false);
  cache.get("a", 20, false);  // used again: "b" is now the oldest
  const std::size_t before = cache.bytes();
  cache.get("d", 20, false);
  EXPECT_EQ(cache.size(), 3u);
  EXPECT_NE(cache.get("b", 20, false).texture, nullptr);  // made again
  EXPECT_EQ(cache.size(), 3u);
  EXPECT_GT(before, 0u);
  (void)b;
}

}  // namespace
