/*
 * Checks the conversions between world, viewport and screen-pixel coordinates, and which camera
 * counts as the main one. The tests place cameras in a fresh world on a 1280 x 720 screen, so the
 * expected values can be worked out by hand. Viewport y rises from the bottom edge while screen y
 * grows downwards from the top, and both directions are covered.
 */
#include <gtest/gtest.h>

#include "platform/render/camera.h"
#include "platform/runtime/runtime.h"
#include "support/screen_guard.h"
#include "support/test_world.h"

namespace {

using sb::Camera;
using sb::Vec2;
using sb::Vec3;

struct CameraTest : ::testing::Test {
  sbtest::TestWorld world{sbtest::fixtureAssets("render")};
  sbtest::ScreenGuard screen{1280, 720};

  Camera& makeCamera(Vec3 at, float ortho, const char* name = "Cam") {
    auto& o = world.rt().createObject(name);
    o.setPosition(at);
    auto& cam = o.addComponent<Camera>();
    cam.orthographicSize = ortho;
    return cam;
  }
};

TEST_F(CameraTest, ViewportRunsFromBottomLeftToTopRightOfTheView) {
  const Camera& cam = makeCamera({2, 1, -10}, 5);
  // The orthographic size is half the view's height, so half the width is 5 * 16 / 9, about 8.89
  // units.
  const float halfWidth = 5.0f * 1280.0f / 720.0f;
  struct Case {
    Vec3 world;
    Vec3 viewport;
  };
  // Viewport z is the distance in front of the camera: from z = -10, a point at 0 is 10 away and
  // one at 3 is 13 away. In the last case half of the half width gives 0.5 + 0.25, and 2.5 units
  // down gives 0.5 - 0.25.
  const Case cases[] = {
      {{2, 1, 0}, {0.5f, 0.5f, 10}},
      {{2 - halfWidth, 1 - 5, 0}, {0, 0, 10}},
      {{2 + halfWidth, 1 + 5, 0}, {1, 1, 10}},
      {{2 + halfWidth / 2, 1 - 2.5f, 3}, {0.75f, 0.25f, 13}},
  };
  for (const Case& c : cases) {
    const Vec3 v = cam.worldToViewport(c.world);
    EXPECT_NEAR(v.x, c.viewport.x, 1e-5f);
    EXPECT_NEAR(v.y, c.viewport.y, 1e-5f);
    EXPECT_NEAR(v.z, c.viewport.z, 1e-5f);
    // The way back needs the z from the first conversion, since it restores the world depth.
    const Vec3 back = cam.viewportToWorld(v);
    EXPECT_NEAR(back.x, c.world.x, 1e-4f);
    EXPECT_NEAR(back.y, c.world.y, 1e-4f);
    EXPECT_NEAR(back.z, c.world.z, 1e-4f);
  }
}

TEST_F(CameraTest, ScreenPixelsStartTopLeftAndFollowTheScreenSize) {
  const Camera& cam = makeCamera({0, 0, -10}, 5);
  EXPECT_FLOAT_EQ(cam.aspect(), 1280.0f / 720.0f);
  // 720 pixels over 10 world units: 72 pixels a unit.
  const Vec2 p = cam.worldToScreen({1, 2});
  EXPECT_NEAR(p.x, 640 + 72, 1e-3f);
  EXPECT_NEAR(p.y, 360 - 144, 1e-3f);
  const Vec2 w = cam.screenToWorld({0, 0});
  EXPECT_NEAR(w.x, -5.0f * 1280 / 720, 1e-4f);
  EXPECT_NEAR(w.y, 5, 1e-4f);

  sb::Screen::setSize(1080, 1920);  // a phone held upright: same height in units, narrower view
  // The same camera follows the new size without a frame being run. Half the width is now 5 * 1080
  // / 1920, or 2.8125 units, while the top edge stays at y = 5.
  EXPECT_NEAR(cam.worldToViewport({5.0f * 1080 / 1920, 0, 0}).x, 1.0f, 1e-5f);
  EXPECT_NEAR(cam.worldToScreen({0, 5}).y, 0, 1e-3f);
}

TEST_F(CameraTest, ZeroScreenSizeIsIgnored) {
  sb::Screen::setSize(0, 0);  // a minimised window
  // The previous size stays in force, which also keeps a zero height out of the aspect ratio.
  EXPECT_EQ(sb::Screen::width(), 1280);
  EXPECT_EQ(sb::Screen::height(), 720);
}

TEST_F(CameraTest, MainIsTheFirstActiveEnabledCamera) {
  EXPECT_EQ(Camera::main(), nullptr);
  Camera& off = makeCamera({}, 5, "Off");
  Camera& hidden = makeCamera({}, 5, "Hidden");
  Camera& live = makeCamera({}, 5, "Live");
  makeCamera({}, 5, "Later");
  // Two ways of being passed over: the component is disabled here, while the next camera's object
  // is inactive. "Later" shows that creation order decides between usable cameras.
  off.setEnabled(false);
  hidden.object().setActive(false);
  EXPECT_EQ(Camera::main(), &live);
  // The choice is not remembered: the oldest camera takes over again as soon as it is enabled.
  off.setEnabled(true);
  EXPECT_EQ(Camera::main(), &off);
}

}  // namespace
