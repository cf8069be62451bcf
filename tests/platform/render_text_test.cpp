#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/render/font_locator.h"
#include "platform/render/fonts.h"
#include "platform/render/texture_registry.h"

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

}  // namespace
