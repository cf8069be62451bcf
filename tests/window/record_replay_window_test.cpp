// A window run on the real clock, recorded, plays again headless on the recorded frame times and in a window,
// to the same world at every frame and the same report.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "app/window_app.h"
#include "platform/input/input_recording.h"
#include "support/temp_dir.h"

namespace {

struct GameRun {
  int code = -1;
  std::string out, err;
};

// Blocks until the game ends. Each run overwrites out.txt and err.txt in `dir`, so both are read
// back before returning.
GameRun runGame(const std::string& args, const sbtest::TempDir& dir) {
  const std::string out = dir.file("out.txt"), err = dir.file("err.txt");
  const int status = std::system(("\"" + std::string(SB_BINARY_DIR) + "/stickbrawl\" " + args + " >\"" + out + "\" 2>\"" +
                                  err + "\"")
                                     .c_str());
  const auto slurp = [](const std::string& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  };
  // system() gives a wait status, not an exit code. A game killed by a signal reports -1, which
  // fails the checks for 0.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, slurp(out), slurp(err)};
}

// Keeps the report lines that must match between runs. Timings differ from run to run, and the
// "replay:" line appears for replays, so these are dropped. rfind with position 0 tests for a
// prefix.
std::string outcome(const std::string& report) {
  std::istringstream in(report);
  std::string kept;
  for (std::string line; std::getline(in, line);)
    if (line.rfind("frame_ms_", 0) != 0 && line.rfind("wall_over_frames", 0) != 0 && line.rfind("replay:", 0) != 0)
      kept += line + '\n';
  return kept;
}

TEST(WindowRecordReplay, ARunOnTheRealClockReplaysHeadlessAndInAWindow) {
  std::string why;
  if (!sb::windowAvailable(&why)) {
    if (std::getenv("SB_REQUIRE_DISPLAY")) FAIL() << "no display: " << why;
    GTEST_SKIP() << "no display: " << why;
  }
  sbtest::TempDir dir;
  const std::string file = dir.file("window.rec");
  const GameRun recorded =
      runGame("--scene Classic_1 --bot --frames 300 --report --record \"" + file + "\" --data-dir \"" + dir.file("data") + "\"", dir);
  ASSERT_EQ(recorded.code, 0) << recorded.err;
  ASSERT_NE(recorded.out.find("frames: 300"), std::string::npos) << recorded.out;
  // The real clock's frames are not all 1/60 s: the replay must take the recorded ones.
  const sb::Recording r = sb::readRecording(file);
  // If the frames were all equally long, a replay that ignored the recorded times could pass as
  // well, and the test would prove nothing.
  bool uneven = false;
  for (const auto& f : r.frames) uneven = uneven || f.seconds != r.frames.front().seconds;
  EXPECT_TRUE(uneven);

  // The empty string leaves out --headless, so the second replay opens a window.
  for (const char* where : {"--headless", ""}) {
    const GameRun replayed = runGame(std::string(where) + " --replay \"" + file + "\" --report", dir);
    ASSERT_EQ(replayed.code, 0) << where << replayed.err;
    EXPECT_EQ(outcome(replayed.out), outcome(recorded.out)) << where;
    // outcome() has removed this line, so it is checked on its own.
    EXPECT_NE(replayed.out.find("replay: 300 frames, the same world at every frame"), std::string::npos) << where;
  }
}

}  // namespace
