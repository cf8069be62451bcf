// The desktop window's settings kept in the store: full screen and the last window size.
#include "app/window_settings.h"

#include <gtest/gtest.h>

#include "app/window_app.h"
#include "platform/store/store.h"
#include "support/temp_dir.h"

namespace {

TEST(WindowSettings, ARunOpensWithWhatTheLastOneLeft) {
  sbtest::TempDir dir;
  sb::openStore(dir.path());
  sb::app::storeFullScreen(true);
  sb::app::storeWindowSize(1500, 900);
  // Closing and reopening makes the values below come from the folder and not from memory.
  sb::closeStore();  // the window flushes as it closes

  sb::openStore(dir.path());
  sb::WindowOptions o;
  sb::app::readWindowSettings(o);
  EXPECT_TRUE(o.fullscreen);
  EXPECT_EQ(o.width, 1500);
  EXPECT_EQ(o.height, 900);
  // Off is stored here, yet a flag already set must survive the reading.
  sb::app::storeFullScreen(false);
  sb::WindowOptions again;
  again.fullscreen = true;  // --fullscreen stays
  sb::app::readWindowSettings(again);
  EXPECT_TRUE(again.fullscreen);
  sb::closeStore();
}

TEST(WindowSettings, NothingOrNonsenseStoredKeepsTheDefaultsOrSaneBounds) {
  // Closes a store that an earlier test may have left open, so that its settings do not reach the
  // defaults checked here.
  sb::closeStore();
  sb::WindowOptions fresh;
  sb::app::readWindowSettings(fresh);
  EXPECT_FALSE(fresh.fullscreen);
  EXPECT_EQ(fresh.width, 1280);
  EXPECT_EQ(fresh.height, 720);

  // A positive size is brought within bounds: 10 rises to the minimum and 999999 drops to the
  // maximum.
  sb::store().setInt(sb::app::kWindowWidthKey, 10);
  sb::store().setInt(sb::app::kWindowHeightKey, 999999);
  sb::store().setInt(sb::app::kFullScreenKey, 2);
  sb::WindowOptions odd;
  sb::app::readWindowSettings(odd);
  EXPECT_EQ(odd.width, sb::app::kMinWindowWidth);
  EXPECT_EQ(odd.height, sb::app::kMaxWindowSide);
  EXPECT_FALSE(odd.fullscreen) << "only 1 is on";

  // A negative width counts as nothing stored and gives the default 1280, not the minimum that 10
  // gave.
  sb::store().setInt(sb::app::kWindowWidthKey, -5);
  sb::WindowOptions negative;
  sb::app::readWindowSettings(negative);
  EXPECT_EQ(negative.width, 1280);
  sb::app::storeWindowSize(0, 700);  // a minimised window's size is not kept
  // The height of 700 was usable, but the pair is refused as a whole, so the earlier 999999
  // remains.
  EXPECT_EQ(sb::store().getInt(sb::app::kWindowHeightKey), 999999);
  sb::closeStore();
}

}  // namespace
