#include <gtest/gtest.h>

#include <filesystem>

#include "menus/BackgroundAutoScale.h"
#include "menus/Cmh.h"
#include "platform/render/camera.h"
#include "platform/render/screenshot.h"
#include "platform/render/sprite.h"
#include "platform/runtime/runtime.h"
#include "support/screen_guard.h"
#include "support/test_world.h"

namespace {

using sbtest::ScreenGuard;

struct BackgroundTest : ::testing::Test {
  sbtest::TestWorld world{sbtest::fixtureAssets("render"), 1.0 / 32};
  ScreenGuard screen{1920, 1080};
  sb::Camera* cam = nullptr;

  BackgroundTest() { cam = &world.rt().createObject("Cam").addComponent<sb::Camera>(); }
  // A background sprite 10 x 4 units, with the component switched on last, as a scene would build it.
  BackgroundAutoScale& background(bool noneX = false, bool noneY = false, bool update = false) {
    auto& o = world.rt().createObject("Background");
    o.setActive(false);
    o.setLocalScale({3, 3, 1});
    o.addComponent<sb::Sprite>().size = {10, 4};
    auto& b = o.addComponent<BackgroundAutoScale>();
    b.noneX = noneX;
    b.noneY = noneY;
    b._update = update;
    o.setActive(true);
    return b;
  }
};

TEST_F(BackgroundTest, SpansTheCameraViewOnEnable) {
  cam->orthographicSize = 5;
  const BackgroundAutoScale& b = background();
  const sb::Vec3 s = b.object().localScale();
  EXPECT_NEAR(s.x, 1.7778f, 1e-4f);  // ((10 / 1080) * 1920) / 10
  EXPECT_NEAR(s.y, 2.5f, 1e-5f);     // 10 / 4
  EXPECT_FLOAT_EQ(s.z, 1);
  EXPECT_NEAR(b.xWidth.x, 1.7778f, 1e-4f);
  EXPECT_FLOAT_EQ(b.xWidth.y, 1);  // remembered before the height was set
  EXPECT_EQ(b.yHeight, s);
}

TEST_F(BackgroundTest, NoneFlagsLeaveTheirAxisAtOne) {
  struct Case {
    bool noneX, noneY;
    sb::Vec3 scale;
  };
  for (const Case c : {Case{true, false, {1, 2.5f, 1}}, Case{false, true, {1.7778f, 1, 1}}, Case{true, true, {1, 1, 1}}}) {
    const BackgroundAutoScale& b = background(c.noneX, c.noneY);
    EXPECT_NEAR(b.object().localScale().x, c.scale.x, 1e-4f);
    EXPECT_NEAR(b.object().localScale().y, c.scale.y, 1e-4f);
    world.rt().destroyNow(b.object());
  }
}

TEST_F(BackgroundTest, WithoutASpriteNothingChanges) {
  auto& o = world.rt().createObject("Bare");
  o.setLocalScale({3, 3, 1});
  o.addComponent<BackgroundAutoScale>().autoScale();
  EXPECT_EQ(o.localScale(), (sb::Vec3{3, 3, 1}));
}

TEST_F(BackgroundTest, RescalesOnceMoreAfterAMomentAndEveryFrameWhenAsked) {
  cam->orthographicSize = 5;
  const BackgroundAutoScale& once = background();
  const BackgroundAutoScale& always = background(false, false, true);
  world.frames(1);  // first frame: the delayed rescale is set for 0.05 s of real time later
  cam->orthographicSize = 10;
  world.frames(1);  // 1/32 s after the start: not yet
  EXPECT_NEAR(once.object().localScale().y, 2.5f, 1e-5f);
  EXPECT_NEAR(always.object().localScale().y, 5, 1e-5f);
  world.frames(1);  // 2/32 s: due
  EXPECT_NEAR(once.object().localScale().y, 5, 1e-5f);
  cam->orthographicSize = 2;
  world.frames(3);
  EXPECT_NEAR(once.object().localScale().y, 5, 1e-5f);
  EXPECT_NEAR(always.object().localScale().y, 1, 1e-5f);
}

TEST(Cmh, ShotFileNamesCarryTheFrameCounter) {
  EXPECT_EQ(Cmh::shotPath("ScreenshotFolder", 312), "ScreenshotFolder/0312 shot.png");
  EXPECT_EQ(Cmh::shotPath("ScreenshotFolder", 0), "ScreenshotFolder/0000 shot.png");
  EXPECT_EQ(Cmh::shotPath("ScreenshotFolder", 123456), "ScreenshotFolder/123456 shot.png");
}

TEST(Cmh, FolderNeverLeavesTheWorkingFolder) {
  const std::pair<const char*, const char*> cases[] = {
      {"ScreenshotFolder", "ScreenshotFolder"}, {"../../etc", "etc"},   {"/tmp/shots", "tmp/shots"},
      {"a/./b/../c", "a/b/c"},                  {"..\\..\\x", "x"},     {"", "ScreenshotFolder"},
      {"../..", "ScreenshotFolder"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(Cmh::safeFolder(in), out) << in;
}

struct CmhTest : ::testing::Test {
  sbtest::TestWorld world{sbtest::fixtureAssets("render"), 0.125};
  std::vector<std::pair<std::string, std::int64_t>> shots;  // path, frame counter when asked
  const std::string folder = "cmh_test_shots";

  CmhTest() {
    sb::setScreenshotSink([this](const std::string& path) {
      shots.emplace_back(path, world.rt().time().frameCount());
      return true;
    });
  }
  ~CmhTest() override {
    sb::setScreenshotSink({});
    std::filesystem::remove_all(folder);
  }
  Cmh& recorder(bool snap) {
    auto& o = world.rt().createObject("Recorder");
    o.setActive(false);
    auto& c = o.addComponent<Cmh>();
    c.folder = folder;
    c.snap = snap;
    o.setActive(true);
    return c;
  }
};

TEST_F(CmhTest, CreatesItsFolderAndShootsEveryHalfSecondOfGameTime) {
  const Cmh& cmh = recorder(true);
  world.frames(1);
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  world.frames(8);  // 9 frames of 1/8 s: shots on the 4th and the 8th
  ASSERT_EQ(shots.size(), 2u);
  EXPECT_EQ(shots[1].second - shots[0].second, 4);
  for (const auto& [path, frame] : shots) EXPECT_EQ(path, Cmh::shotPath(folder, frame));
  EXPECT_FLOAT_EQ(cmh.timecheck, 0.125f);
}

TEST_F(CmhTest, SlowMotionStretchesTheIntervalAndSnapOffTakesNone) {
  const Cmh& off = recorder(false);
  world.rt().time().setTimeScale(0.5f);
  world.frames(8);
  EXPECT_TRUE(shots.empty());
  EXPECT_FLOAT_EQ(off.timecheck, 0);
  recorder(true);
  world.frames(8);
  EXPECT_EQ(shots.size(), 1u);
}

TEST_F(CmhTest, HeadlessSaveSaysSoAndReportsFailure) {
  sb::setScreenshotSink({});
  EXPECT_FALSE(sb::saveScreenshot("cmh_test_shots/x.png"));
}

}  // namespace
