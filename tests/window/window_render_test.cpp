#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "app/window_app.h"
#include "platform/device/app_quit.h"
#include "platform/render/camera.h"
#include "platform/render/sdl_handles.h"
#include "platform/render/texture_registry.h"
#include "platform/runtime/runtime.h"
#include "support/test_world.h"
#include "support/window_test.h"

namespace {

struct Rgb {
  int r, g, b;
};

using sbtest::WindowTest;

class Picture {
 public:
  explicit Picture(const std::string& path) {
    const sb::SurfaceHandle loaded(IMG_Load(path.c_str()));
    if (loaded) surface_.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  explicit operator bool() const { return surface_ != nullptr; }
  int width() const { return surface_->w; }
  int height() const { return surface_->h; }
  Rgb at(float x, float y) const {
    const int px = static_cast<int>(x), py = static_cast<int>(y);
    const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + py * surface_->pitch;
    const std::uint8_t* p = row + px * 4;
    return {p[0], p[1], p[2]};
  }
  // Pixel where the camera says a world point lands.
  Rgb atWorld(const sb::Camera& cam, sb::Vec2 world) const {
    const sb::Vec3 v = cam.worldToViewport(world);
    return at(v.x * static_cast<float>(width()), (1.0f - v.y) * static_cast<float>(height()));
  }

 private:
  sb::SurfaceHandle surface_;
};

bool isRed(Rgb c) { return c.r > 200 && c.g < 40 && c.b < 40; }
bool isBlue(Rgb c) { return c.b > 200 && c.r < 40 && c.g < 40; }
bool isGreen(Rgb c) { return c.g > 150 && c.r < 40 && c.b < 100; }
bool isBackground(Rgb c) { return std::abs(c.r - 26) < 6 && std::abs(c.g - 26) < 6 && std::abs(c.b - 31) < 6; }

TEST_F(WindowTest, FixtureSceneIsDrawnWhereTheCameraSays) {
  // Left half red, right half blue: drawn mirrored, blue shows on the left.
  ASSERT_TRUE(sb::setTexture("test/twotone", 4, 1,
                             {255, 0, 0, 255, 255, 0, 0, 255, 0, 0, 255, 255, 0, 0, 255, 255}));
  sbtest::TestWorld world(sbtest::fixtureAssets("render"));
  world.rt().loadSceneNow("RedBox");
  sb::WindowOptions opts;
  opts.title = "window test";
  opts.sound = false;
  opts.width = 960;
  opts.height = 540;
  opts.frames = 3;
  opts.screenshotPath = (shots / "redbox.png").string();
  ASSERT_EQ(sb::runWindowApp(world.rt(), opts), 0);

  const Picture shot(opts.screenshotPath);
  ASSERT_TRUE(shot) << IMG_GetError();
  EXPECT_EQ(shot.width(), sb::Screen::width());
  EXPECT_EQ(shot.height(), sb::Screen::height());
  const sb::Camera* cam = sb::Camera::main();
  ASSERT_NE(cam, nullptr);

  // The red box at (2, 1), one unit wide, drawn over the blue one at (2.4, 1).
  EXPECT_TRUE(isRed(shot.atWorld(*cam, {2, 1})));
  EXPECT_TRUE(isRed(shot.atWorld(*cam, {1.6f, 1.4f})));
  EXPECT_TRUE(isBlue(shot.atWorld(*cam, {2.7f, 1})));
  EXPECT_TRUE(isBackground(shot.atWorld(*cam, {1.3f, 1})));
  EXPECT_TRUE(isBackground(shot.atWorld(*cam, {2, 1.7f})));
  // The camera's viewport, checked by hand: ortho 5 on a 16:9 window.
  const float halfWidth = 5.0f * static_cast<float>(shot.width()) / static_cast<float>(shot.height());
  EXPECT_TRUE(isRed(shot.at((2 + halfWidth) / (2 * halfWidth) * static_cast<float>(shot.width()),
                            (5 - 1) / 10.0f * static_cast<float>(shot.height()))));

  EXPECT_TRUE(isGreen(shot.atWorld(*cam, {-3, -1})));
  EXPECT_TRUE(isBackground(shot.atWorld(*cam, {-3, 2})));  // hidden sprite
  EXPECT_TRUE(isBackground(shot.atWorld(*cam, {0, 2})));   // inactive object
  EXPECT_TRUE(isBlue(shot.atWorld(*cam, {-1.5f, -2.5f})));
  EXPECT_TRUE(isRed(shot.atWorld(*cam, {-0.5f, -2.5f})));

  // The title's letters: white pixels around (0, 3.5), none without a font.
  const sb::Vec2 title = cam->worldToScreen({0, 3.5f});
  int white = 0;
  for (int dx = -150; dx <= 150; ++dx)
    for (int dy = -15; dy <= 15; ++dy) {
      const Rgb c = shot.at(title.x + static_cast<float>(dx), title.y + static_cast<float>(dy));
      white += c.r > 200 && c.g > 200 && c.b > 200;
    }
  EXPECT_GT(white, 200);
  sb::removeTexture("test/twotone");
}

TEST_F(WindowTest, ScreenshotThatCannotBeWrittenFailsTheRun) {
  sbtest::TestWorld world(sbtest::fixtureAssets("render"));
  world.rt().loadSceneNow("RedBox");
  std::filesystem::create_directories(dir);
  sb::WindowOptions opts;
  opts.sound = false;
  opts.frames = 1;
  opts.screenshotPath = dir.string();  // a folder, not a file
  EXPECT_EQ(sb::runWindowApp(world.rt(), opts), 1);
}

}  // namespace

namespace {

// Acts from inside the game loop: at frame 2 it tells the window it lost the focus, and asks SDL to close
// the window a little later. Frames that run in between would count up.
class FocusProbe : public sb::Behavior {
 public:
  std::int64_t lastFrame = 0;
  void onFrame() override {
    lastFrame = sb::gameTime().frameCount();
    if (lastFrame != 2) return;
    SDL_Event lost{};
    lost.type = SDL_WINDOWEVENT;
    lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&lost);
    SDL_AddTimer(300, [](Uint32, void*) -> Uint32 {
      SDL_Event quit{};
      quit.type = SDL_QUIT;
      SDL_PushEvent(&quit);
      return 0;
    }, nullptr);
  }
};

TEST_F(WindowTest, NoFrameRunsWhileTheWindowHasLostTheFocus) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_TIMER), 0);
  sbtest::TestWorld world(sbtest::fixtureAssets("render"));
  world.rt().loadSceneNow("RedBox");
  FocusProbe& probe = world.rt().createObject("Probe").addComponent<FocusProbe>();
  sb::WindowOptions opts;  // runs until the window is closed
  opts.sound = false;
  EXPECT_EQ(sb::runWindowApp(world.rt(), opts), 0);
  EXPECT_EQ(probe.lastFrame, 2);
  SDL_QuitSubSystem(SDL_INIT_TIMER);
}

}  // namespace

namespace {

// A crate dropped from y = 3 onto ground whose top is at y = -3: after two seconds it rests with its centre
// at y = -2.5, and the picture shows it there, not where the scene put it.
TEST_F(WindowTest, BodiesAreDrawnWherePhysicsLeavesThem) {
  sbtest::TestWorld world(sbtest::fixtureAssets("render"));
  world.rt().loadSceneNow("Fall");
  sb::WindowOptions opts;
  opts.sound = false;
  opts.width = 960;
  opts.height = 540;
  opts.frames = 120;
  opts.debugPhysics = true;
  opts.screenshotPath = (shots / "fall.png").string();
  ASSERT_EQ(sb::runWindowApp(world.rt(), opts), 0);
  const Picture shot(opts.screenshotPath);
  ASSERT_TRUE(shot);
  const sb::Camera* cam = sb::Camera::main();
  ASSERT_NE(cam, nullptr);
  EXPECT_NEAR(world.rt().findByName("Crate")->position().y, -2.5f, 0.05f);
  EXPECT_TRUE(isRed(shot.atWorld(*cam, {1, -2.5f})));
  EXPECT_TRUE(isBackground(shot.atWorld(*cam, {1, 2.5f})));
}

}  // namespace

namespace {

class QuitAtThirdFrame : public sb::Behavior {
 public:
  void onFrame() override {
    if (sb::gameTime().frameCount() == 3) sb::device::requestQuit();
  }
};

TEST_F(WindowTest, GameAskingToQuitEndsTheRunAfterThatFrame) {
  sbtest::TestWorld world(sbtest::fixtureAssets("render"));
  world.rt().loadSceneNow("RedBox");
  world.rt().createObject("Quitter").addComponent<QuitAtThirdFrame>();
  sb::WindowOptions opts;  // until closed, or until the game quits
  opts.sound = false;
  EXPECT_EQ(sb::runWindowApp(world.rt(), opts), 0);
  EXPECT_EQ(world.rt().time().frameCount(), 3);
  EXPECT_FALSE(sb::device::quitRequested());  // a later run starts afresh
}

}  // namespace
