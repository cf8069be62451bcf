#pragma once
// Tests that open a real window. Under CTest they run in a virtual X server and must not skip
// (SB_REQUIRE_DISPLAY); run by hand without a display they skip. Each has a scratch folder; the pictures it
// writes under `shots` are kept in the folder SB_KEEP_SHOTS names, for a person to look at.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/window_app.h"

namespace sbtest {

class WindowTest : public ::testing::Test {
 protected:
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("sb_window_test_" + std::to_string(::getpid()));
  std::filesystem::path shots = dir / "shots";

  void SetUp() override {
    std::string why;
    if (!sb::windowAvailable(&why)) {
      if (std::getenv("SB_REQUIRE_DISPLAY")) FAIL() << "no display: " << why;
      GTEST_SKIP() << "no display: " << why;
    }
    std::filesystem::create_directories(shots);
  }
  void TearDown() override {
    namespace fs = std::filesystem;
    if (const char* keep = std::getenv("SB_KEEP_SHOTS"); keep && fs::exists(shots))
      fs::copy(shots, keep, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    fs::remove_all(dir);
  }
};

}  // namespace sbtest
