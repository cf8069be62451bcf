/*
 * Checks small interface helpers one by one: a background fitted to the camera view, a recorder
 * that takes timed screenshots, two lists that settle by themselves, and components that keep or
 * hide objects. Each world is built in code, with the component's fields set by hand. The tests
 * then run frames of a known length, so positions, scales and shot times can be compared with
 * values worked out from that step. The screenshot sink and folder outlive a single world, so the
 * fixture that sets them also resets them.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "menus/BackgroundAutoScale.h"
#include "menus/Cmh.h"
#include "platform/render/camera.h"
#include "platform/device/screen_capture.h"
#include "platform/render/screenshot.h"
#include "platform/render/sprite.h"
#include "platform/runtime/runtime.h"
#include "support/screen_guard.h"
#include "support/temp_dir.h"
#include "support/test_world.h"

namespace {

using sbtest::ScreenGuard;

// Steps 1/32 s a frame on a 1920 x 1080 screen, which gives the 16:9 view behind the expected
// widths. The camera is made in the constructor so that it exists before a background is switched
// on.
struct BackgroundTest : ::testing::Test {
  sbtest::TestWorld world{sbtest::fixtureAssets("render"), 1.0 / 32};
  ScreenGuard screen{1920, 1080};
  sb::Camera* cam = nullptr;

  BackgroundTest() { cam = &world.rt().createObject("Cam").addComponent<sb::Camera>(); }
  // A background sprite 10 x 4 units, with the component switched on last, as a scene would build it.
  BackgroundAutoScale& background(bool noneX = false, bool noneY = false, bool update = false) {
    auto& o = world.rt().createObject("Background");
    o.setActive(false);
    // Starts at 3 so that an axis set to 1 can be told from one that was never touched.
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
  // The orthographic size is half the view's height, so 5 means a view 10 units high.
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
  // A switched-off axis ends at 1 and not at the starting 3, so the flag skips the fitting but not
  // the reset. The camera keeps its default size here, and the 2.5 expected for the height needs a
  // view 10 units high.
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
  // With no sprite there is no size to divide by, and the scale is not even reset to 1.
  o.addComponent<BackgroundAutoScale>().autoScale();
  EXPECT_EQ(o.localScale(), (sb::Vec3{3, 3, 1}));
}

TEST_F(BackgroundTest, RescalesOnceMoreAfterAMomentAndEveryFrameWhenAsked) {
  cam->orthographicSize = 5;
  const BackgroundAutoScale& once = background();
  const BackgroundAutoScale& always = background(false, false, true);
  world.frames(1);  // first frame: the delayed rescale is set for 0.05 s of real time later
  // The view is now 20 units high, so a rescaled background has a y scale of 20 / 4 = 5, while one
  // not yet rescaled keeps 2.5.
  cam->orthographicSize = 10;
  world.frames(1);  // 1/32 s after the start: not yet
  EXPECT_NEAR(once.object().localScale().y, 2.5f, 1e-5f);
  EXPECT_NEAR(always.object().localScale().y, 5, 1e-5f);
  world.frames(1);  // 2/32 s: due
  EXPECT_NEAR(once.object().localScale().y, 5, 1e-5f);
  // A view 4 units high gives 4 / 4 = 1. Only the background with _update set follows, because the
  // single delayed rescale has already been spent.
  cam->orthographicSize = 2;
  world.frames(3);
  EXPECT_NEAR(once.object().localScale().y, 5, 1e-5f);
  EXPECT_NEAR(always.object().localScale().y, 1, 1e-5f);
}

// The counter is padded to at least four digits, and longer numbers are written in full, not cut.
TEST(Cmh, ShotFileNamesCarryTheFrameCounter) {
  EXPECT_EQ(Cmh::shotPath("ScreenshotFolder", 312), "ScreenshotFolder/0312 shot.png");
  EXPECT_EQ(Cmh::shotPath("ScreenshotFolder", 0), "ScreenshotFolder/0000 shot.png");
  EXPECT_EQ(Cmh::shotPath("ScreenshotFolder", 123456), "ScreenshotFolder/123456 shot.png");
}

// Empty, "." and ".." parts are dropped, and a backslash separates parts just like a slash. A ".."
// is not resolved against the part before it, so "a/./b/../c" becomes "a/b/c" and not "a/c". When
// no part is left, the default folder name is used.
TEST(Cmh, FolderNeverLeavesTheWorkingFolder) {
  const std::pair<const char*, const char*> cases[] = {
      {"ScreenshotFolder", "ScreenshotFolder"}, {"../../etc", "etc"},   {"/tmp/shots", "tmp/shots"},
      {"a/./b/../c", "a/b/c"},                  {"..\\..\\x", "x"},     {"", "ScreenshotFolder"},
      {"../..", "ScreenshotFolder"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(Cmh::safeFolder(in), out) << in;
}

// Steps 1/8 s a frame, so half a second of game time is four frames at normal speed.
struct CmhTest : ::testing::Test {
  sbtest::TestWorld world{sbtest::fixtureAssets("render"), 0.125};
  sbtest::TempDir data;
  std::vector<std::pair<std::string, std::int64_t>> shots;  // path, frame counter when asked
  const std::string folder = "cmh_test_shots";

  CmhTest() {
    sb::device::setScreenshotsFolder(data.file("screenshots"));
    // The sink stands in for the real capture: it notes the path and the frame counter at that
    // moment, then reports success. Tests can so compare the number in the file name with the
    // frame it was asked in.
    sb::setScreenshotSink([this](const std::string& path) {
      shots.emplace_back(path, world.rt().time().frameCount());
      return true;
    });
  }
  ~CmhTest() override {
    // The sink holds this fixture's address, so it has to be removed before the fixture goes away.
    sb::setScreenshotSink({});
    sb::device::setScreenshotsFolder({});
  }
  Cmh& recorder(bool snap, const std::string& name) {
    auto& o = world.rt().createObject("Recorder");
    // Hidden until folder and snap are set, because the component would otherwise start with its
    // defaults.
    o.setActive(false);
    auto& c = o.addComponent<Cmh>();
    c.folder = name;
    c.snap = snap;
    o.setActive(true);
    return c;
  }
  Cmh& recorder(bool snap) { return recorder(snap, folder); }
};

TEST_F(CmhTest, CreatesItsFolderInTheScreenshotsFolderAndShootsEveryHalfSecondOfGameTime) {
  const Cmh& cmh = recorder(true);
  world.frames(1);
  EXPECT_TRUE(std::filesystem::is_directory(data.file("screenshots/" + folder)));
  world.frames(8);  // 9 frames of 1/8 s: shots on the 4th and the 8th
  ASSERT_EQ(shots.size(), 2u);
  EXPECT_EQ(shots[1].second - shots[0].second, 4);
  for (const auto& [path, frame] : shots) EXPECT_EQ(path, data.file("screenshots/" + Cmh::shotPath(folder, frame)));
  // The ninth frame is the first of the next interval, so one step of 0.125 s has been counted.
  EXPECT_FLOAT_EQ(cmh.timecheck, 0.125f);
}

TEST_F(CmhTest, AFolderThatClimbsOutStaysInTheScreenshotsFolder) {
  recorder(true, "../../outside");
  // Four frames of 1/8 s reach the first half second, hence one shot with 0004 in its name.
  world.frames(4);
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(shots[0].first, data.file("screenshots/outside/0004 shot.png"));
  EXPECT_FALSE(std::filesystem::exists(data.path() + "/../outside"));
}

TEST_F(CmhTest, SlowMotionStretchesTheIntervalAndSnapOffTakesNone) {
  const Cmh& off = recorder(false);
  // At half speed a frame adds 1/16 s, so the eight frames further down make 0.5 s and one shot,
  // where normal speed would give two.
  world.rt().time().setTimeScale(0.5f);
  world.frames(8);
  EXPECT_TRUE(shots.empty());
  EXPECT_FLOAT_EQ(off.timecheck, 0);
  recorder(true);
  world.frames(8);
  EXPECT_EQ(shots.size(), 1u);
}

TEST_F(CmhTest, TheDeviceRefusesPathsOutsideTheScreenshotsFolder) {
  // A path is refused if it is empty, absolute or climbs above the folder, even when the ".."
  // comes after a valid part. A refused path never reaches the sink.
  for (const char* bad : {"../x.png", "/tmp/x.png", "a/../../x.png", ""}) EXPECT_FALSE(sb::device::saveScreenCapture(bad)) << bad;
  EXPECT_TRUE(shots.empty());
  EXPECT_TRUE(sb::device::saveScreenCapture("a/b/0001 shot.png"));
  EXPECT_TRUE(std::filesystem::is_directory(data.file("screenshots/a/b")));
}

TEST_F(CmhTest, HeadlessSaveSaysSoAndReportsFailure) {
  // Removes the fixture's sink, so nothing is left to take the picture and the save returns false.
  sb::setScreenshotSink({});
  EXPECT_FALSE(sb::saveScreenshot("cmh_test_shots/x.png"));
}

}  // namespace

#include "menus/AutoDisableObject.h"
#include "menus/EventAnimBasic.h"
#include "menus/ScrolViewByTavo.h"
#include "menus/ScrollRectSnap_CS.h"
#include "menus/StayAcrossScenesScript.h"
#include "platform/runtime/log.h"
#include "platform/ui/ui_actions.h"
#include "platform/ui/ui_button.h"
#include "support/ui_world.h"

namespace {

// A horizontal list of items 200 apart whose snap point sits over the content's origin.
struct SnapList : ::testing::Test {
  sbtest::UiWorld w;
  ScrollRectSnap_CS* snap = nullptr;
  sb::UiRect* content = nullptr;
  SnapList() {
    sb::SceneObject& view = w.box("View", nullptr, {1200, 400});
    sb::SceneObject& c = w.box("Content", &view, {0, 0});
    content = c.getComponent<sb::UiRect>();
    snap = &view.addComponent<ScrollRectSnap_CS>();
    snap->panel = content;
    snap->center = w.box("Center", &view, {10, 10}).getComponent<sb::UiRect>();
    // Item i sits at 200 * i, so it lies over the snap point when the content's x is -200 * i.
    for (int i = 0; i < 5; ++i)
      snap->bttn.emplace_back(&w.box("Item" + std::to_string(i), &c, {180, 180}, {200.0f * i, 0}).addComponent<sb::UiButton>());
  }
};

TEST_F(SnapList, MeasuresTheSpacingAndGlidesToTheNearestItemOnceLetGo) {
  w.frames(1);
  EXPECT_EQ(snap->bttnDistance, 200);
  EXPECT_EQ(snap->distance.size(), 5u);
  snap->StartDrag();
  // Item 2 is then at 400 - 380 = 20 from the snap point and item 1 at -180, so the glide's target
  // is -400.
  content->setAnchoredPosition({-380, 0});  // the third item (index 2) is nearest the snap point
  w.frames(5);
  EXPECT_EQ(snap->minButtonNum, 2);
  EXPECT_FLOAT_EQ(content->anchoredPosition().x, -380) << "it does not move during a drag";
  snap->EndDrag();
  w.frames(1);
  // One frame of 1/60 s closes a sixth of the gap towards -400.
  EXPECT_NEAR(content->anchoredPosition().x, -380 + (-400 + 380) / 6.0f, 1e-3f);
  // Each frame leaves five sixths of the gap, so after about 120 frames the remaining distance is
  // far below the tolerance.
  w.seconds(2);
  EXPECT_NEAR(content->anchoredPosition().x, -400, 0.01f);
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0);
}

TEST_F(SnapList, ATieGoesToTheLaterItemAndTheListsDragEventsDriveIt) {
  // Scene events refer to handlers by these names, so both must be registered for a drag to reach
  // the list.
  ASSERT_TRUE(sb::UiActions::known("ScrollRectSnap_CS.StartDrag"));
  ASSERT_TRUE(sb::UiActions::known("ScrollRectSnap_CS.EndDrag"));
  // Both items are 100 away from the snap point, and the higher index wins.
  content->setAnchoredPosition({-100, 0});  // halfway between items 0 and 1
  w.frames(1);
  EXPECT_EQ(snap->minButtonNum, 1);
}

// The spacing comes from two items, so with one it stays 0 and the log says why.
TEST(ScrollRectSnap_CS, FewerThanTwoItemsMeasureNoSpacing) {
  sbtest::UiWorld w;
  auto& s = w.box("View", nullptr, {100, 100}).addComponent<ScrollRectSnap_CS>();
  s.panel = w.box("Content", &s.object(), {0, 0}).getComponent<sb::UiRect>();
  s.center = s.panel;
  s.bttn.emplace_back(&w.box("Only", &s.panel->object(), {50, 50}).addComponent<sb::UiButton>());
  sb::log::clearCaptured();
  w.frames(3);
  EXPECT_EQ(s.bttnDistance, 0);
  EXPECT_NE(sb::log::captured().find("needs two items"), std::string::npos);
}

// The content may move between -100 and 1000, and its only rest position is 0.
struct SnapBackList : ::testing::Test {
  sbtest::UiWorld w;
  ScrolViewByTavo* view = nullptr;
  sb::UiRect* content = nullptr;
  SnapBackList() {
    sb::SceneObject& v = w.box("View", nullptr, {800, 800});
    content = w.box("Content", &v, {800, 3000}).getComponent<sb::UiRect>();
    view = &v.addComponent<ScrolViewByTavo>();
    view->rectContainer = content;
    view->distance = {0};
    view->minY = -100;
    view->maxY = 1000;
  }
  // Puts the content at y, runs a single frame and returns the new y. The position is set afresh
  // on each call, so the checks don't build on one another, and the x of 7 shows that sideways
  // placement is left alone.
  float after(float y, bool dragging) {
    content->setAnchoredPosition({7, y});
    view->dragging = dragging;
    w.frames(1);
    return content->anchoredPosition().y;
  }
};

TEST_F(SnapBackList, FarOutItIsPulledIntoRangeEvenDuringADragCloseInItReturnsToRestOnceLetGo) {
  const float k = 20.0f / 60.0f;  // a third of the gap a frame at 60 Hz
  // The pull aims one unit inside the limit, at -99 or 999, so that the content ends within the
  // range. From -300 the gap is 201, and a third of it leads to -233.
  EXPECT_NEAR(after(-300, true), -300 + (-99 + 300) * k, 1e-3f);
  EXPECT_NEAR(after(1500, false), 1500 + (999 - 1500) * k, 1e-3f);
  EXPECT_FLOAT_EQ(after(500, false), 500) << "far out but inside the range: left alone";
  EXPECT_FLOAT_EQ(after(200, true), 200) << "close in during a drag: left alone";
  EXPECT_NEAR(after(200, false), 200 - 200 * k, 1e-3f);
  EXPECT_FLOAT_EQ(content->anchoredPosition().x, 7);
}

TEST_F(SnapBackList, WithoutARestPositionNothingMoves) {
  // Even -300, which is outside the range, is not pulled back when the list of rest positions is
  // empty.
  view->distance.clear();
  EXPECT_FLOAT_EQ(after(-300, false), -300);
}

TEST(ObjectKeepers, StayAcrossScenesMarksItsObjectAndTheHidersHideWhatTheySay) {
  sbtest::TestWorld world;
  auto& parent = world.rt().createObject("Parent");
  auto& child = world.rt().createObject("Child", &parent);
  auto& kept = world.rt().createObject("Kept", &parent);
  // Being kept detaches the object from Parent, so it isn't affected when Parent is hidden further
  // down.
  kept.addComponent<StayAcrossScenesScript>();
  EXPECT_TRUE(kept.keptAcrossLoads());
  EXPECT_EQ(kept.parent(), nullptr) << "kept objects are roots";

  auto& basic = child.addComponent<EventAnimBasic>();
  basic.disableGo();
  EXPECT_FALSE(child.activeSelf());
  EXPECT_TRUE(parent.activeSelf());
  // Shown again so that the next call's effect on the parent can be seen on its own.
  child.setActive(true);
  basic.disableGoParent();
  EXPECT_FALSE(parent.activeSelf());
  parent.setActive(true);
  child.addComponent<AutoDisableObject>().disableSceneObjectParent();
  EXPECT_FALSE(parent.activeSelf());
  parent.addComponent<AutoDisableObject>().disableSceneObjectParent();  // a root has no parent: nothing
  for (const char* call : {"EventAnimBasic.disableGo", "EventAnimBasic.disableGoParent",
                           "AutoDisableObject.disableSceneObjectParent"})
    EXPECT_TRUE(sb::UiActions::known(call)) << call;
}

}  // namespace
