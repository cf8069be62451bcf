// The widget root fits any screen: anchored rectangles land where their anchors say at every aspect.
#include <gtest/gtest.h>

#include <cmath>

#include "support/ui_world.h"

namespace {

using sb::Vec2;

// Compares the pixel boxes of placed widgets with values worked out by hand. Widgets are laid out
// in reference units with y pointing up, while screen boxes are in pixels with y pointing down, so
// expected values are multiplied by the root's scale and heights are taken from the bottom edge.
// One set of widgets runs on each listed screen; the other tests cover the scale itself, nested
// and scaled parents, and placing a pivot at a given pixel.
struct Screen {
  const char* name;
  Vec2 size;
};

class AnyAspect : public ::testing::TestWithParam<Screen> {};

// The label is needed because a failure reports the line in this helper, not the caller's.
void expectNear(Vec2 actual, Vec2 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
  EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
}

TEST_P(AnyAspect, AnchoredRectanglesFollowTheirAnchors) {
  const Vec2 screen = GetParam().size;
  sbtest::UiWorld w{screen};
  // Halfway between matching width and height: the geometric mean of the two ratios.
  const float s = std::sqrt(screen.x * screen.y / (1920.0f * 1080.0f));
  // An assertion, since the expectations below all build on s. For example, 1280 x 720 gives 2/3,
  // and 1080 x 1920 gives 1 because its area equals the reference area.
  ASSERT_NEAR(w.root->pixelsPerUnit(screen), s, 1e-4f);

  auto& full = w.fullScreen("Full");
  auto& topRight = w.widget("TopRight", nullptr, {1, 1}, {1, 1}, {200, 100}, {-20, -20}, {1, 1});
  auto& bottomLeft = w.widget("BottomLeft", nullptr, {0, 0}, {0, 0}, {300, 80}, {10, 10}, {0, 0});
  auto& centre = w.box("Centre", nullptr, {400, 200});
  // On a stretched axis the size is added to the span between the anchors: on a 1920 wide screen,
  // -40 leaves 1880, and the middle pivot splits the loss into 20 on each side.
  auto& bar =
      w.widget("TopBar", nullptr, {0, 1}, {1, 1}, {-40, 120}, {0, 0}, {0.5f, 1});  // stretched, 20 margin

  auto boxOf = [](sb::SceneObject& o) { return sb::ui::placementOf(o)->screenBox(); };
  expectNear(boxOf(full).min, {0, 0}, "full min");
  expectNear(boxOf(full).max, screen, "full max");
  // At 1920 x 1080 the pivot corner is at x 1900 and 20 below the top, so the box runs from (1700,
  // 20) to (1900, 120).
  expectNear(boxOf(topRight).min, {screen.x - 220 * s, 20 * s}, "top right min");
  expectNear(boxOf(topRight).max, {screen.x - 20 * s, 120 * s}, "top right max");
  expectNear(boxOf(bottomLeft).min, {10 * s, screen.y - 90 * s}, "bottom left min");
  expectNear(boxOf(bottomLeft).max, {310 * s, screen.y - 10 * s}, "bottom left max");
  expectNear(boxOf(centre).center(), screen * 0.5f, "centre");
  expectNear(boxOf(centre).size(), Vec2{400, 200} * s, "centre size");
  expectNear(boxOf(bar).min, {20 * s, 0}, "bar min");
  expectNear(boxOf(bar).max, {screen.x - 20 * s, 120 * s}, "bar max");
}

INSTANTIATE_TEST_SUITE_P(Screens, AnyAspect,
                         ::testing::Values(Screen{"Wide16x9", {1920, 1080}}, Screen{"Small16x9", {1280, 720}},
                                           Screen{"Classic4x3", {1024, 768}},
                                           Screen{"Portrait9x16", {1080, 1920}},
                                           Screen{"UltraWide", {2560, 1080}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(UiRoot, MatchHeightPicksWhichReferenceSideFillsTheScreen) {
  sb::UiRoot root;
  root.matchHeight = 0;
  EXPECT_FLOAT_EQ(root.pixelsPerUnit({1080, 1920}), 1080.0f / 1920.0f);
  root.matchHeight = 1;
  EXPECT_FLOAT_EQ(root.pixelsPerUnit({1080, 1920}), 1920.0f / 1080.0f);
  // The scale is 1920 / 1080 here, so 1920 pixels of height are again 1080 units.
  EXPECT_FLOAT_EQ(root.sizeOn({1080, 1920}).y, 1080.0f);
  EXPECT_FLOAT_EQ(root.pixelsPerUnit({0, 0}), 1.0f);  // a minimised window does not divide by zero
}

TEST(UiRect, ChildrenLayOutInsideTheirParentAndScaleAboutItsPivot) {
  sbtest::UiWorld w;
  auto& panel = w.widget("Panel", nullptr, {0, 0}, {0, 0}, {400, 400}, {100, 100}, {0, 0});
  auto& corner = w.widget("Corner", &panel, {1, 1}, {1, 1}, {50, 50}, {0, 0}, {1, 1});
  auto at = sb::ui::placementOf(corner)->screenBox();
  // The panel spans 100 to 500 units both ways, so the 50 unit corner starts at x 450 and its top
  // is 500 above the bottom edge.
  expectNear(at.min, {450, 1080 - 500}, "corner in panel");
  // A pop animation scales the panel about its pivot (its bottom left corner): the child moves with it.
  panel.setLocalScale({2, 2, 1});
  // The box is held by value, so it must be fetched again after the scale changes.
  at = sb::ui::placementOf(corner)->screenBox();
  // Doubled about (100, 100), the panel ends at 900. The corner is now 100 wide, so it starts at x
  // 800, with its top at 1080 - 900 = 180.
  expectNear(at.min, {100 + 700, 1080 - 100 - 800}, "corner in scaled panel");
  expectNear(at.size(), {100, 100}, "child scaled too");
}

TEST(UiRect, ScreenPositionPutsThePivotUnderAPixel) {
  for (const Vec2 screen : {Vec2{1920, 1080}, Vec2{1024, 768}, Vec2{1080, 1920}}) {
    sbtest::UiWorld w{screen};
    auto& zone = w.widget("Zone", nullptr, {0, 0}, {0.5f, 1}, {0, 0});
    auto& base = w.widget("Base", &zone, {0.5f, 0.5f}, {0.5f, 0.5f}, {240, 240});
    // The half scale makes the conversion from pixels undo the parent's scale as well as its
    // offset.
    zone.setLocalScale({0.5f, 0.5f, 1});
    auto* rect = base.getComponent<sb::UiRect>();
    rect->setScreenPosition({123, 456});
    expectNear(rect->screenPosition(), {123, 456}, "pivot at the pixel");
    expectNear(sb::ui::placementOf(base)->screenBox().center(), {123, 456}, "box centred there");
  }
}

}  // namespace
