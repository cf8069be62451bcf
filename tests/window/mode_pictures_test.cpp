// The mode list of the shipped game in a real window: every mode's card shows its own picture.
// SB_KEEP_SHOTS=docs/screenshots keeps the picture.
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <algorithm>
#include <map>
#include <set>

#include "app/window_app.h"
#include "menus/ButtonMode.h"
#include "platform/input/input_service.h"
#include "platform/render/camera.h"
#include "platform/render/sdl_handles.h"
#include "platform/store/store.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_layout.h"
#include "support/test_world.h"

namespace {

namespace fs = std::filesystem;

struct ModePictures : ::testing::Test {
  fs::path dir = fs::temp_directory_path() / ("sb_mode_pictures_" + std::to_string(::getpid()));
  void SetUp() override {
    std::string why;
    if (!sb::windowAvailable(&why)) {
      // Both branches return from SetUp. TearDown still runs after them, which is why it asks
      // whether the folder exists before copying.
      if (std::getenv("SB_REQUIRE_DISPLAY")) FAIL() << "no display: " << why;
      GTEST_SKIP() << "no display: " << why;
    }
    sb::closeStore();
  }
  void TearDown() override {
    // The copy has to come before the folder is removed.
    if (const char* keep = std::getenv("SB_KEEP_SHOTS"); keep && fs::exists(dir))
      fs::copy(dir, keep, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    fs::remove_all(dir);
    sb::closeStore();
    // The screen size is shared by the whole process, so the test's 1560 x 720 is undone here.
    sb::Screen::setSize(1280, 720);
  }
};

// Depth first: a child's whole subtree is searched before its next sibling, and the first match
// wins. `o` itself is not compared, so find() checks the roots by name.
sb::SceneObject* findUnder(sb::SceneObject& o, const std::string& name) {
  for (sb::SceneObject* ch : o.children()) {
    if (ch->name() == name) return ch;
    if (sb::SceneObject* f = findUnder(*ch, name)) return f;
  }
  return nullptr;
}

// Does not ask whether the object is active; callers check that themselves.
sb::SceneObject* find(sb::Runtime& rt, const std::string& name) {
  for (sb::SceneObject* r : rt.rootObjects())
    if (sb::SceneObject* o = r->name() == name ? r : findUnder(*r, name)) return o;
  return nullptr;
}

void tap(sbtest::TestWorld& w, const std::string& name) {
  sb::SceneObject* o = find(w.rt(), name);
  // A failed assertion here returns from tap() alone, and the test goes on after the call.
  ASSERT_TRUE(o && o->activeInHierarchy()) << name;
  const sb::Vec2 c = sb::ui::placementOf(*o)->screenBox().center();
  w.rt().service<sb::InputService>()->pressFinger(1, c);
  // Press and release get a frame each, so the game sees the finger down before it goes up. The
  // 0.3 s afterwards gives the panel time to open.
  w.frames(1);
  w.rt().service<sb::InputService>()->releaseFinger(1, c);
  w.frames(1);
  w.seconds(0.3);
}

TEST_F(ModePictures, EveryModeCardShowsItsOwnPicture) {
  // Same size as the window opened below, so the taps and the card boxes belong to the layout that
  // is drawn.
  sb::Screen::setSize(1560, 720);
  sbtest::TestWorld w;
  sb::store().setInt("FirstTimePlayGame", 1);
  sb::store().setInt("Classicunlocked", 1);
  w.rt().loadSceneNow("Menu");
  w.seconds(1.1);
  // Closed when it is showing and passed over otherwise, so the test does not depend on the daily
  // window.
  if (sb::SceneObject* daily = find(w.rt(), "btnCloseDaily"); daily && daily->activeInHierarchy())
    tap(w, "btnCloseDaily");
  tap(w, "btnOnePlayer");
  tap(w, "btnModes");

  sb::WindowOptions opts;
  opts.sound = false;
  opts.width = 1560;
  opts.height = 720;
  opts.frames = 3;
  opts.screenshotPath = (dir / "menu_modes_pictures_19.5x9.png").string();
  ASSERT_EQ(sb::runWindowApp(w.rt(), opts), 0);
  const sb::SurfaceHandle loaded(IMG_Load(opts.screenshotPath.c_str()));
  ASSERT_TRUE(loaded) << IMG_GetError();
  const sb::SurfaceHandle shot(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));

  const auto cards = w.rt().findObjectsOfType<ButtonMode>();
  ASSERT_GE(cards.size(), 4u);
  std::set<std::string> pictures;
  for (const ButtonMode* card : cards) {
    ASSERT_TRUE(card->imageMap) << card->object().name();
    const std::string& image = card->imageMap->image;
    EXPECT_TRUE(fs::exists(sbtest::gameAssets() + "/" + image)) << card->object().name() << ": " << image;
    pictures.insert(image);
    // Cards scrolled off screen are not in the picture; the ones in it show many colours, not a flat box.
    const auto box = sb::ui::placementOf(card->imageMap->object())->screenBox();
    // Such a card skips the colour check alone: its image file and name have already been looked
    // at above.
    if (box.min.x < 0 || box.max.x > static_cast<float>(shot->w)) continue;
    // A flat box (with its lock, if any) is nearly all one colour; a picture's gradients are not.
    std::map<std::uint32_t, int> seen;
    int samples = 0;
    // Samples every third pixel, leaving out a 4 pixel border. A 200 x 120 box at a whole pixel
    // gives 64 x 38 = 2432 samples, so its commonest colour must cover fewer than 1216 of them.
    for (int y = static_cast<int>(box.min.y) + 4; y < static_cast<int>(box.max.y) - 4; y += 3)
      for (int x = static_cast<int>(box.min.x) + 4; x < static_cast<int>(box.max.x) - 4; x += 3, ++samples)
        ++seen[*reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(shot->pixels) +
                                                        y * shot->pitch + x * 4)];
    int commonest = 0;
    for (const auto& [colour, n] : seen) commonest = std::max(commonest, n);
    // With only a few samples, the half-of-the-box test below would mean little.
    ASSERT_GT(samples, 100);
    EXPECT_LT(commonest, samples / 2) << card->object().name() << " shows no picture";
  }
  // The set drops repeated names, so the sizes match only if no two cards share an image.
  EXPECT_EQ(pictures.size(), cards.size()) << "each mode its own picture";
}

}  // namespace
