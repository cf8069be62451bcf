// The command line and the headless runner: options, the match report, repeatability, errors.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>

#include "app/headless_runner.h"
#include "app/match_report.h"
#include "app/options.h"
#include "fighter/HealthScript.h"
#include "fighter/BadLogic.h"
#include "fighter/MovementScript.h"
#include "menus/GameSpeed.h"
#include "platform/store/store.h"
#include "support/temp_dir.h"
#include "support/test_world.h"

namespace {

using sb::app::parseOptions;

// Flags and flags with values are mixed in one command line, so an option that swallowed its
// neighbour would show up as a wrong value further on.
TEST(Options, ReadsEveryHeadlessOption) {
  const auto r = parseOptions({"--headless", "--scene", "TestArena", "--seconds", "12.5", "--seed", "7", "--bot",
                               "--report", "--soak", "3", "--data-dir", "/tmp/x"});
  // The assertion is fatal because the checks below dereference r.options, which is empty when
  // parsing fails.
  ASSERT_TRUE(r.options) << r.error;
  EXPECT_TRUE(r.options->headless && r.options->bot && r.options->report);
  EXPECT_EQ(r.options->scene, "TestArena");
  EXPECT_DOUBLE_EQ(r.options->seconds, 12.5);
  EXPECT_EQ(r.options->seed, 7u);
  EXPECT_EQ(r.options->soak, 3);
  EXPECT_EQ(r.options->dataDir, "/tmp/x");
}

TEST(Options, TheDateIsACalendarDayAndTheHelpSaysSo) {
  const auto r = parseOptions({"--date", "2026-12-31"});
  ASSERT_TRUE(r.options) << r.error;
  EXPECT_EQ(r.options->date, "2026-12-31");
  EXPECT_NE(sb::app::usage().find("--date YYYY-MM-DD"), std::string::npos);
  EXPECT_NE(sb::app::usage().find("STICKBRAWL_DATE"), std::string::npos);
}

TEST(Options, RefusesWhatItCannotUse) {
  // Each inner list is one command line: an unknown flag, a flag without its value, or a value
  // that is malformed or out of range. 2026-02-30 has the right shape but is no calendar day. The
  // text "nan" converts to a float that fails every comparison, so a plain check for less than
  // zero would let it through.
  const std::vector<std::vector<std::string>> bad = {
      {"--bogus"}, {"--scene"}, {"--seconds", "-1"}, {"--seconds", "ten"}, {"--seed", "1.5"}, {"--frames", "0"},
      {"--soak", "0"}, {"--date"}, {"--date", "2026-02-30"}, {"--date", "31.12.2026"}, {"--game-speed"},
      {"--game-speed", "-1"}, {"--game-speed", "fast"}, {"--game-speed", "nan"}};
  for (const auto& args : bad) {
    const auto r = parseOptions(args);
    // The label is the flag alone, so a failure for --seconds does not tell "-1" from "ten".
    EXPECT_FALSE(r.options) << args.front();
    EXPECT_FALSE(r.error.empty());
  }
}

TEST(Options, GameSpeedOverridesTheFirstRunSettingBeforeTheSceneLoads) {
  const auto given = parseOptions({"--game-speed", "0.5"});
  ASSERT_TRUE(given.options) << given.error;
  EXPECT_EQ(given.options->gameSpeed, 0.5f);
  EXPECT_NE(sb::app::usage().find("--game-speed"), std::string::npos);

  sbtest::TestWorld w;
  // The flag is applied before the scene loads, and the player's MovementScript must show the 0.5
  // once the arena is up.
  sb::app::applyGameSpeed(*given.options);
  w.rt().loadSceneNow("TestArena");
  w.frames(1);
  EXPECT_FLOAT_EQ(w.rt().findWithTag("Player")->getComponent<MovementScript>()->speedVelocity, 0.5f);

  // The pin holds through the menus' copy of the stored setting at a level load.
  sb::store().setFloat("GAMESPEED", 0.7f);
  // An unpinned copy would replace the 0.5 with the stored 0.7 here.
  game_speed::copyStoredIntoPlay();
  EXPECT_FLOAT_EQ(BadLogic::speedVelocity, 0.5f);
  // Without the flag the first-run setting 1.0 is written, and the menus' copy takes the stored one.
  sb::app::applyGameSpeed(*parseOptions({}).options);
  EXPECT_FLOAT_EQ(BadLogic::speedVelocity, 1.0f);
  game_speed::copyStoredIntoPlay();
  EXPECT_FLOAT_EQ(BadLogic::speedVelocity, 0.7f);
  // speedVelocity is static and outlives this test's world; without the reset the 0.7 would carry
  // over to the next test in the process.
  BadLogic::speedVelocity = 0;
}

// Plays one bot match in this process and turns the printed report into a map. A line is split at
// its first colon and blank, so "frames: 1800" becomes the key frames with the text 1800. Lines
// without that mark are dropped, and a repeated key keeps its last value.
std::map<std::string, std::string> report(unsigned long long seed, double seconds) {
  sb::app::AppOptions o;
  o.headless = o.bot = o.report = true;
  o.scene = "TestArena";
  o.seconds = seconds;
  std::ostringstream out, err;
  const auto r = sb::app::runMatch(o, sbtest::gameAssets(), seed, out, err);
  // A fatal assertion cannot be used in a function that returns a value, so after a failed run the
  // parsing still goes on and the map may lack keys.
  EXPECT_TRUE(r.ok) << err.str();
  std::map<std::string, std::string> keys;
  std::istringstream lines(out.str());
  for (std::string line; std::getline(lines, line);) {
    const auto colon = line.find(": ");
    if (colon != std::string::npos) keys[line.substr(0, colon)] = line.substr(colon + 2);
  }
  return keys;
}

TEST(HeadlessRunner, ReportHasEveryKeyAndRepeatsOnTheSameSeed) {
  const auto a = report(3, 30);
  for (const char* key : {"simulated_s", "frames", "physics_steps", "hits_by_player", "hits_by_enemies", "deaths",
                          "first_death_s", "max_weld_drift", "weapons_picked", "shots_fired", "frame_ms_mean",
                          "frame_ms_p99", "offscreen_frames", "revives", "max_speed_after_revive"})
    EXPECT_TRUE(a.count(key)) << key;
  auto b = report(3, 30);
  // Only results of the simulation are compared, as text and so exactly. The frame_ms_ values
  // measure the machine and may differ between two equal matches.
  for (const char* key : {"frames", "hits_by_player", "hits_by_enemies", "deaths", "first_death_s", "max_weld_drift"})
    EXPECT_EQ(a.at(key), b.at(key)) << key;
}

// The fight camera never loses a living fighter it frames, slow-motion zooms included.
TEST(HeadlessRunner, BotMatchesKeepEveryFramedFighterOnScreen) {
  for (const char* scene : {"TestArena", "WeaponArena"})
    for (unsigned long long seed : {1ull, 2ull, 3ull}) {
      // The assertions are the same lines for all six matches, so the trace is what tells a reader
      // which scene and seed failed.
      SCOPED_TRACE(std::string(scene) + " seed " + std::to_string(seed));
      sb::app::AppOptions o;
      o.headless = o.bot = o.report = true;
      o.scene = scene;
      o.seconds = 60;
      std::ostringstream out, err;
      ASSERT_TRUE(sb::app::runMatch(o, sbtest::gameAssets(), seed, out, err).ok) << err.str();
      // The match runs from the key to the end of the line, so a count of 10 does not pass for 0,
      // and a missing key fails too.
      EXPECT_NE(out.str().find("offscreen_frames: 0\n"), std::string::npos) << out.str();
    }
}

// A floor saw striking both segments of the runt's leg in one step (seeds 7, 8 and 10 of the weapon arena, a
// few seconds in) tore the rig open by a fifth of a unit; a blow may fling a part, never stretch its weld past
// the rig's limit.
TEST(HeadlessRunner, WeaponArenaBlowsKeepEveryWeldOfTheRigTogether) {
  for (unsigned long long seed : {7ull, 10ull}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    sb::app::AppOptions o;
    o.headless = o.bot = o.report = true;
    o.scene = "WeaponArena";
    o.seconds = 12;
    std::ostringstream out, err;
    ASSERT_TRUE(sb::app::runMatch(o, sbtest::gameAssets(), seed, out, err).ok) << err.str();
    const std::string text = out.str();
    const auto at = text.find("max_weld_drift: ");
    // This must be fatal: npos + 16 wraps round to 15, and the next line would then parse
    // unrelated text.
    ASSERT_NE(at, std::string::npos) << text;
    // 16 is the length of "max_weld_drift: " with its blank, so the number starts there; stof
    // stops at the end of the line.
    EXPECT_LT(std::stof(text.substr(at + 16)), 0.1f) << text;
  }
}

TEST(MatchReport, CountsRevivesAndHowFastTheRevivedFighterMovesAfterTheHold) {
  sbtest::TestWorld w;
  w.rt().loadSceneNow("TestArena");
  sbtest::takeOutCombatFeel(w.rt());
  // With the enemies gone no blow of theirs can add to the speed measured after the revive.
  for (auto* e : w.rt().findAllWithTag("Enemy")) w.rt().destroyNow(*e);
  sb::app::MatchReport report(w.rt());
  // The report learns only from what it is shown, so it has to observe after every single frame;
  // stepping the world without it would leave gaps in the record.
  auto frame = [&] {
    w.frames(1);
    report.observe(0);
  };
  auto& health = *w.rt().findWithTag("Player")->getComponent<HealthScript>();
  for (int i = 0; i < 30; ++i) frame();
  // The blow equals all the health the player has left, which gives RevivePlayer a death to undo.
  health.changeHealth(health.health);
  for (int i = 0; i < 60; ++i) frame();
  health.RevivePlayer();
  // The speed counts only after the revive's hold, so the run must last well past it and through
  // the fall to the floor.
  for (int i = 0; i < 60 * 10; ++i) frame();
  EXPECT_EQ(report.revives(), 1);
  EXPECT_GT(report.maxSpeedAfterRevive(), 0.5f) << "it drops from the origin to the floor";
  EXPECT_LT(report.maxSpeedAfterRevive(), 20.0f) << "and is not flung";
}

TEST(HeadlessRunner, UnknownSceneIsAnErrorWithExitCodeTwo) {
  sb::app::AppOptions o;
  o.headless = true;
  o.scene = "NoSuchArena";
  std::ostringstream out, err;
  // The runner is called in this process, so its return value stands for the program's exit code.
  EXPECT_EQ(sb::app::runHeadless(o, sbtest::gameAssets(), out, err), 2);
  EXPECT_NE(err.str().find("scenes/NoSuchArena.json"), std::string::npos) << err.str();
}

}  // namespace

namespace {

// Runs the built program through the shell and returns its exit code, or -1 when it did not exit
// normally. Both display variables are removed, so no window can open even when the tests run on a
// desktop.
int runGame(const std::string& args) {
  const int status = std::system((std::string("env -u DISPLAY -u WAYLAND_DISPLAY \"") + SB_BINARY_DIR +
                                  "/stickbrawl\" " + args + " >/dev/null 2>&1")
                                     .c_str());
  // system() returns a wait status and not the exit code itself: on Linux an exit with 2 arrives
  // as 512, so it has to be unpacked.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(HeadlessRunner, AScreenshotThatCannotBeTakenIsAFailureNotASilentSuccess) {
  sbtest::TempDir dir;
  const std::string shot = dir.file("shot.png");
  EXPECT_EQ(runGame("--headless --scene TestArena --screenshot \"" + shot + "\" --frames 5"), 2);
  // No display at all: the game falls back to a headless match, which cannot take the picture either.
  EXPECT_EQ(runGame("--scene TestArena --seconds 1 --screenshot \"" + shot + "\" --frames 5"), 2);
  // Checked after both runs, so neither may leave even an empty picture behind.
  EXPECT_FALSE(std::filesystem::exists(shot));
}

}  // namespace

namespace {

TEST(HeadlessRunner, TerminationSignalsEndTheRunCleanlyWithTheStoreClosed) {
  for (const int sig : {SIGTERM, SIGINT}) {
    // Each signal gets a new folder. In a shared one the store.db of the first run would end the
    // wait for the second at once.
    sbtest::TempDir dir;
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      const std::string bin = std::string(SB_BINARY_DIR) + "/stickbrawl";
      const int out = open("/dev/null", O_WRONLY);
      dup2(out, 1), dup2(out, 2);
      // 100000 matches of 60 seconds cannot finish before the signal comes, so an exit code of 0
      // below is the signal's doing. The argument list is variadic and needs a null pointer of the
      // right type at its end.
      execl(bin.c_str(), bin.c_str(), "--headless", "--scene", "TestArena", "--soak", "100000", "--seconds", "60",
            "--data-dir", dir.path().c_str(), static_cast<char*>(nullptr));
      // Reached only when execl fails. _exit skips the exit handlers and buffered output that the
      // child copied from the test process.
      _exit(127);
    }
    // Once the store is open the run is under way.
    for (int i = 0; i < 200 && !std::filesystem::exists(dir.file("store.db")); ++i) usleep(20000);
    // The wait above gives up after 200 naps of 20 ms, about 4 seconds. This extra 200 ms lets the
    // run get beyond merely creating the file.
    usleep(200000);
    kill(pid, sig);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    // A process that dies of the signal's default action has no exit code, so this must hold
    // before WEXITSTATUS means anything.
    ASSERT_TRUE(WIFEXITED(status)) << "killed by the signal instead of ending the run";
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // SQLite removes the write-ahead file when the last connection closes properly, so one that
    // remains shows the store was not closed.
    EXPECT_FALSE(std::filesystem::exists(dir.file("store.db-wal"))) << "the store was left open";
  }
}

}  // namespace
