// The menu's panels drawn in a real window at the three screen shapes a phone comes in (16:9, 19.5:9, 4:3),
// driven through the finger path like a player. SB_KEEP_SHOTS=docs/screenshots keeps the pictures.
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>

#include "app/window_app.h"
#include "menus/menu_world.h"
#include "platform/device/app_quit.h"
#include "platform/render/render_service.h"
#include "platform/render/sdl_handles.h"
#include "platform/ui/ui_layout.h"
#include "support/window_test.h"

namespace {

namespace fs = std::filesystem;

// Walks the panels a player would, asking for a picture of each: one step every 0.3 s of real time.
class MenuTour : public sb::Behavior {
 public:
  MenuTour(sbtest::MenuWorld& w, fs::path dir, std::string shape) : w_(w), dir_(std::move(dir)), shape_(std::move(shape)) {}
  std::vector<std::string> taken;

  void onFrame() override {
    // A finger pressed by an earlier step is lifted at the start of the next frame, so a tap spans
    // two frames and is over before another step runs.
    if (held_) {
      w_.input().releaseFinger(1, *held_);
      held_.reset();
    }
    // Unscaled time keeps the steps coming when the game slows or stops its own clock.
    clock_ += sb::gameTime().unscaledDeltaTime();
    if (clock_ < next_) return;
    // Counted from now, not from the time the step was due, so a slow frame does not make later
    // steps bunch up.
    next_ = clock_ + 0.3;
    // Reached one interval after the last step, which leaves the last requested picture time to be
    // drawn.
    if (step_ >= kSteps.size()) return sb::device::requestQuit();
    // The step is used up even when its tap finds no object. A name that matches nothing is
    // therefore a plain 0.3 s pause: the four at the start put the first picture about 1.2 s after
    // the first frame.
    const auto& [what, arg] = kSteps[step_++];
    if (what == 's') return shot(arg);
    if (what == 'k') return w_.input().navKey(sb::NavKey::Down);
    if (sb::SceneObject* o = w_.find(arg)) {
      held_ = sb::ui::placementOf(*o)->screenBox().center();
      w_.input().pressFinger(1, *held_);
    }
  }

 private:
  // 's' a picture, 't' a tap, 'k' a focus key.
  inline static const std::vector<std::pair<char, std::string>> kSteps = {
      {'t', "none"}, {'t', "none"}, {'t', "none"}, {'t', "none"}, {'s', "daily"}, {'t', "btnCloseDaily"}, {'s', "start"}, {'k', ""},
      {'s', "start_focus"}, {'t', "btnBoosters"}, {'s', "boosters"}, {'t', "btnBuyHealth"}, {'s', "boosters_bought"},
      {'t', "btnBackBoosters"}, {'t', "btnOptions"}, {'s', "options"}, {'t', "btnJoystick"}, {'s', "joystick"},
      {'t', "btnBackJoy"}, {'t', "btnBackOptions"},
      {'t', "btnOnePlayer"}, {'s', "one_player"}, {'t', "btnModes"}, {'s', "modes"},
      {'t', "btnMode_Classic"}, {'s', "levels"}, {'t', "btnBackLevels"}, {'t', "btnBackModes"},
      {'t', "btnBackContinue"}, {'t', "btnExit"}, {'s', "exit"}, {'t', "btnNoExit"},
      {'t', "btnTwoPlayer"}, {'s', "two_players"}, {'t', "btnVersus"}, {'s', "versus"}};
  void shot(const std::string& panel) {
    const std::string path = (dir_ / ("menu_" + panel + "_" + shape_ + ".png")).string();
    sb::rt().service<sb::RenderService>()->requestScreenshot(path);
    // Noted when the picture is asked for, not when it is written. The test looks for the files
    // after the run.
    taken.push_back(path);
  }
  sbtest::MenuWorld& w_;
  fs::path dir_;
  std::string shape_;
  double clock_ = 0, next_ = 0;
  std::size_t step_ = 0;
  // Where the finger is down, or empty between taps. The release uses this stored point, so it
  // matches the press even if the button has moved since.
  std::optional<sb::Vec2> held_;
};

using MenuShots = sbtest::WindowTest;

// Distinct colours in a coarse grid: a blank or single-colour frame has a handful.
std::size_t colours(const std::string& path) {
  const sb::SurfaceHandle loaded(IMG_Load(path.c_str()));
  // A picture that cannot be loaded counts as zero colours, which fails the caller's check.
  if (!loaded) return 0;
  const sb::SurfaceHandle s(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  std::set<std::uint32_t> seen;
  for (int y = 0; y < s->h; y += 7)
    for (int x = 0; x < s->w; x += 7)
      seen.insert(*reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch + x * 4));
  return seen.size();
}

TEST_F(MenuShots, EveryPanelIsDrawnAtEveryScreenShape) {
  // Widths for a height of 720: 1280/720 is 16:9, 1560/720 is 19.5:9 and 960/720 is 4:3.
  const std::pair<const char*, int> shapes[] = {{"16x9", 1280}, {"19.5x9", 1560}, {"4x3", 960}};
  for (const auto& [shape, width] : shapes) {
    sbtest::MenuWorld w;
    sb::device::clearQuitRequest();
    sb::Store& s = sb::store();
    // Progress is stored before the scene loads, so the menu's scripts find it when they start.
    s.setInt("FirstTimePlayGame", 1);
    s.setInt("Classicunlocked", 1);
    s.setInt("Classic1", 3);
    s.setInt("Classic2", 1);
    s.setInt("Classic3", 4);
    s.setInt("COIN", 800);
    s.setString("MODE_CONTINUE", "Classic");
    s.setInt("LEVEL_CONTINUE", 2);
    s.setInt("BESTKILL", 17);
    s.setInt("DAYCOUNT", 2);  // a new day: the daily window shows day 3
    w.rt().loadSceneNow("Menu");
    auto& tour = w.rt().createObject("Tour").addComponent<MenuTour>(w, shots, shape);
    sb::WindowOptions opts;
    opts.sound = false;
    opts.width = width;
    opts.height = 720;
    ASSERT_EQ(sb::runWindowApp(w.rt(), opts), 0) << shape;
    // Cleared again after the run, so the quit that ended this shape does not carry over to the
    // next one.
    sb::device::clearQuitRequest();
    // Thirteen is the number of 's' entries in kSteps, so adding a picture there means changing
    // this too. A tap that misses does not alter the count, because the pictures after it are
    // still requested.
    ASSERT_EQ(tour.taken.size(), 13u) << shape;
    for (const auto& p : tour.taken) {
      ASSERT_TRUE(fs::exists(p)) << p;
      EXPECT_GT(colours(p), 20u) << p;
    }
  }
}

}  // namespace
