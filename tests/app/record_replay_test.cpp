// --record and --replay: a recorded run plays again to the same report, a changed one names the frame where it
// first differs, and a damaged recording is a clear error.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/input/input_recording.h"
#include "support/temp_dir.h"

namespace {

// One finished run: its exit code, or -1 when it did not exit normally, and the whole text of both
// streams.
struct GameRun {
  int code = -1;
  std::string out, err;
};

// The streams go to out.txt and err.txt in the given folder and are read back once the program has
// ended. Every call overwrites them, so runs that share a folder must follow one another.
// STICKBRAWL_DATA is cleared so that the caller's environment cannot change the run.
GameRun runGame(const std::string& args, const sbtest::TempDir& dir) {
  const std::string out = dir.file("out.txt"), err = dir.file("err.txt");
  const int status = std::system(("env -u DISPLAY -u WAYLAND_DISPLAY -u STICKBRAWL_DATA \"" + std::string(SB_BINARY_DIR) +
                                  "/stickbrawl\" " + args + " >\"" + out + "\" 2>\"" + err + "\"")
                                     .c_str());
  // Stream buffer iterators keep blanks and line ends as they are; a file that cannot be opened
  // gives an empty string.
  const auto slurp = [](const std::string& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  };
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, slurp(out), slurp(err)};
}

// The report's lines that the game decides: all but the frame cost, which is the machine's.
std::string outcome(const std::string& report) {
  // rfind with position 0 tests for a prefix, so "frame_ms_" drops both the mean and the p99 line.
  // The "replay:" line goes too, since only a replay prints it and the two reports could never
  // match with it.
  std::istringstream in(report);
  std::string kept;
  for (std::string line; std::getline(in, line);)
    if (line.rfind("frame_ms_", 0) != 0 && line.rfind("wall_over_frames", 0) != 0 && line.rfind("replay:", 0) != 0)
      kept += line + '\n';
  return kept;
}

// One recording is made for the whole suite and shared by its tests, since playing it takes long.
// They must treat it as read-only: altered copies go into each test's own folder.
class RecordReplay : public ::testing::Test {
 protected:
  // A campaign from the first level: the bot wins, goes on, loses, retries.
  static void SetUpTestSuite() {
    // The folder has to exist first, because file() builds the recording's path from it.
    dir_ = new sbtest::TempDir();
    recorded_ = new GameRun(runGame("--headless --scene Classic_1 --bot --campaign --bot-boosters --seconds 120 --seed 4 "
                                "--report --record \"" + file() + "\"",
                                *dir_));
  }
  static void TearDownTestSuite() {
    delete recorded_;
    delete dir_;
  }
  static std::string file() { return dir_->file("campaign.rec"); }

  static inline sbtest::TempDir* dir_ = nullptr;
  static inline GameRun* recorded_ = nullptr;
};

TEST_F(RecordReplay, ARecordedCampaignOfSeveralLevelsReplaysToTheSameReport) {
  // The suite's set-up does not check its run, so each test starts by making sure there is a
  // recording to work with.
  ASSERT_EQ(recorded_->code, 0) << recorded_->err;
  const std::string report = outcome(recorded_->out);
  // These checks give the comparison its worth: a recording that never won a level or used a
  // booster would replay equally without testing either.
  EXPECT_EQ(report.find("scene: Classic_1\n"), std::string::npos) << "the campaign never left its first level:\n"
                                                                   << report;
  EXPECT_EQ(report.find("levels_won: 0"), std::string::npos) << report;
  EXPECT_EQ(report.find("boosters_used: 0"), std::string::npos) << report;

  sbtest::TempDir dir;
  // The command names no scene, seed or bot; the recording has to supply them.
  const GameRun replayed = runGame("--headless --replay \"" + file() + "\" --report", dir);
  ASSERT_EQ(replayed.code, 0) << replayed.err;
  EXPECT_EQ(outcome(replayed.out), report);
  // 120 seconds at 60 frames a second make the 7200 frames.
  EXPECT_NE(replayed.out.find("replay: 7200 frames, the same world at every frame"), std::string::npos) << replayed.out;
}

TEST_F(RecordReplay, AReplayThatDiffersFromTheRecordingNamesTheFirstFrame) {
  ASSERT_EQ(recorded_->code, 0) << recorded_->err;
  sbtest::TempDir dir;
  // As a changed build would see it: from frame 3000 on the recorded world is not the one the game reaches.
  sb::Recording r = sb::readRecording(file());
  ASSERT_GT(r.frames.size(), 3100u);
  // The list counts from 0 and the message from 1, so index 2999 is frame 3000. Flipping the
  // lowest bit is certain to change a checksum, whatever its value.
  for (std::size_t i = 2999; i < r.frames.size(); ++i) r.frames[i].checksum ^= 1;
  sb::writeRecording(dir.file("altered.rec"), r);
  const GameRun altered = runGame("--headless --replay \"" + dir.file("altered.rec") + "\"", dir);
  // 1 means the replay ran and differed; a recording that is refused gives 2.
  EXPECT_EQ(altered.code, 1);
  EXPECT_NE(altered.err.find("first diverged at frame 3000 of 7200"), std::string::npos) << altered.err;

  // Another seed plays another game from its first random number on: the world and the report both differ.
  r = sb::readRecording(file());
  // The recording was read afresh, so the altered checksums are gone and only the seed, 4 when
  // recorded, can cause the difference.
  for (auto& [key, value] : r.header)
    if (key == "seed") value = "5";
  sb::writeRecording(dir.file("seed.rec"), r);
  const GameRun reseeded = runGame("--headless --replay \"" + dir.file("seed.rec") + "\"", dir);
  EXPECT_EQ(reseeded.code, 1);
  EXPECT_NE(reseeded.err.find("first diverged at frame"), std::string::npos) << reseeded.err;
}

TEST_F(RecordReplay, ADamagedOrCutRecordingIsAClearErrorAndNothingPlays) {
  ASSERT_EQ(recorded_->code, 0) << recorded_->err;
  std::ifstream in(file(), std::ios::binary);
  // The extra brackets round the first iterator keep the line from being read as a function
  // declaration.
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string version2 = bytes;
  // The byte at offset 8 carries the version, which the "version 2" message below confirms.
  version2[8] = 2;
  sbtest::TempDir dir;
  const sb::Recording recording = sb::readRecording(file());
  // The header alone, then the first frame's mark damaged.
  sb::writeRecording(dir.file("header.rec"), {recording.header, {}, ""});
  // A recording without frames is the header and a 3-byte end record, so its size less 3 is where
  // the first frame starts in the full file. If header.rec had 200 bytes, that would be offset
  // 197.
  const std::size_t firstFrame = std::filesystem::file_size(dir.file("header.rec")) - 3;  // less the end record
  // Proves the offset before a byte is damaged there; a wrong one would test some other error.
  ASSERT_EQ(bytes[firstFrame], 'F');
  std::string notAFrame = bytes;
  notAFrame[firstFrame] = 'Z';
  // Every frame but no end: a run that crashed or was killed.
  {
    // The writer is given every frame but never told to finish. The block ends its life before the
    // file is read back.
    sb::RecordingWriter cut(dir.file("noend.rec"), recording.header);
    for (const auto& f : recording.frames) cut.frame(f);
  }
  std::ifstream noEndFile(dir.file("noend.rec"), std::ios::binary);
  const std::string noEnd((std::istreambuf_iterator<char>(noEndFile)), std::istreambuf_iterator<char>());
  const struct {
    const char* name;
    std::string bytes;
    const char* says;
  } cases[] = {
      {"empty", "", "not a recording of this game"},
      {"text", "scene: Classic_1\n", "not a recording of this game"},
      {"another version", version2, "a recording of version 2; this build reads version 1"},
      {"cut in the header", bytes.substr(0, 40), "cut short"},
      {"cut in a frame", bytes.substr(0, bytes.size() / 2), "cut short"},
      {"cut before its end", noEnd, "it has no end"},
      {"bytes after the end", bytes + "x", "bytes after the end"},
      {"not a frame", notAFrame, "damaged: not a frame (at byte"},
  };
  for (const auto& c : cases) {
    const std::string path = dir.file("bad.rec");
    // The stream is a temporary that closes at the end of this statement, so the bytes are in the
    // file before it is read. Every case replaces the last one's file.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << c.bytes;
    try {
      sb::readRecording(path);
      // Reached only when nothing was thrown; an exception of another type leaves the test and
      // fails it as well.
      ADD_FAILURE() << c.name << ": read without an error";
    } catch (const sb::RecordingError& e) {
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << c.name << ": " << e.what();
      // A result of 0 means the message begins with the path.
      EXPECT_EQ(std::string(e.what()).rfind(path, 0), 0u) << c.name << ": the message names the file";
    }
    // The same file goes through the real program, which must refuse it before any report is
    // printed.
    const GameRun run = runGame("--headless --replay \"" + path + "\" --report", dir);
    EXPECT_EQ(run.code, 2) << c.name;
    EXPECT_EQ(run.out.find("scene:"), std::string::npos) << c.name << ": a report from a recording that was refused";
  }
}

TEST(RecordReplayOptions, ARecordingIsOneRunAndAReplayHasNoBot) {
  sbtest::TempDir dir;
  for (const char* args : {"--headless --soak 2 --record x.rec", "--headless --replay x.rec --bot",
                           "--headless --replay x.rec --record y.rec", "--headless --replay x.rec --scene TestArena",
                           "--headless --record", "--headless --replay"})
    EXPECT_EQ(runGame(args, dir).code, 2) << args;
  // The options are valid here; the folder is what does not exist, and that ends in the same exit
  // code.
  EXPECT_EQ(runGame("--headless --scene TestArena --seconds 1 --record \"" + dir.path() + "/no/such/folder/x.rec\"", dir).code,
            2);
}

}  // namespace
