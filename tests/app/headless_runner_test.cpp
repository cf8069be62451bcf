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
#include "app/options.h"
#include "support/temp_dir.h"
#include "support/test_world.h"

namespace {

using sb::app::parseOptions;

TEST(Options, ReadsEveryHeadlessOption) {
  const auto r = parseOptions({"--headless", "--scene", "TestArena", "--seconds", "12.5", "--seed", "7", "--bot",
                               "--report", "--soak", "3", "--data-dir", "/tmp/x"});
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
  const std::vector<std::vector<std::string>> bad = {
      {"--bogus"}, {"--scene"}, {"--seconds", "-1"}, {"--seconds", "ten"}, {"--seed", "1.5"}, {"--frames", "0"},
      {"--soak", "0"}, {"--date"}, {"--date", "2026-02-30"}, {"--date", "31.12.2026"}};
  for (const auto& args : bad) {
    const auto r = parseOptions(args);
    EXPECT_FALSE(r.options) << args.front();
    EXPECT_FALSE(r.error.empty());
  }
}

std::map<std::string, std::string> report(unsigned long long seed, double seconds) {
  sb::app::AppOptions o;
  o.headless = o.bot = o.report = true;
  o.scene = "TestArena";
  o.seconds = seconds;
  std::ostringstream out, err;
  const auto r = sb::app::runMatch(o, sbtest::gameAssets(), seed, out, err);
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
                          "frame_ms_p99"})
    EXPECT_TRUE(a.count(key)) << key;
  auto b = report(3, 30);
  for (const char* key : {"frames", "hits_by_player", "hits_by_enemies", "deaths", "first_death_s", "max_weld_drift"})
    EXPECT_EQ(a.at(key), b.at(key)) << key;
}

TEST(HeadlessRunner, UnknownSceneIsAnErrorWithExitCodeTwo) {
  sb::app::AppOptions o;
  o.headless = true;
  o.scene = "NoSuchArena";
  std::ostringstream out, err;
  EXPECT_EQ(sb::app::runHeadless(o, sbtest::gameAssets(), out, err), 2);
  EXPECT_NE(err.str().find("scenes/NoSuchArena.json"), std::string::npos) << err.str();
}

}  // namespace

namespace {

int runGame(const std::string& args) {
  const int status = std::system((std::string("env -u DISPLAY -u WAYLAND_DISPLAY \"") + SB_BINARY_DIR +
                                  "/stickbrawl\" " + args + " >/dev/null 2>&1")
                                     .c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(HeadlessRunner, AScreenshotThatCannotBeTakenIsAFailureNotASilentSuccess) {
  sbtest::TempDir dir;
  const std::string shot = dir.file("shot.png");
  EXPECT_EQ(runGame("--headless --scene TestArena --screenshot \"" + shot + "\" --frames 5"), 2);
  // No display at all: the game falls back to a headless match, which cannot take the picture either.
  EXPECT_EQ(runGame("--scene TestArena --seconds 1 --screenshot \"" + shot + "\" --frames 5"), 2);
  EXPECT_FALSE(std::filesystem::exists(shot));
}

}  // namespace

namespace {

TEST(HeadlessRunner, TerminationSignalsEndTheRunCleanlyWithTheStoreClosed) {
  for (const int sig : {SIGTERM, SIGINT}) {
    sbtest::TempDir dir;
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      const std::string bin = std::string(SB_BINARY_DIR) + "/stickbrawl";
      const int out = open("/dev/null", O_WRONLY);
      dup2(out, 1), dup2(out, 2);
      execl(bin.c_str(), bin.c_str(), "--headless", "--scene", "TestArena", "--soak", "100000", "--seconds", "60",
            "--data-dir", dir.path().c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    // Once the store is open the run is under way.
    for (int i = 0; i < 200 && !std::filesystem::exists(dir.file("store.db")); ++i) usleep(20000);
    usleep(200000);
    kill(pid, sig);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status)) << "killed by the signal instead of ending the run";
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_FALSE(std::filesystem::exists(dir.file("store.db-wal"))) << "the store was left open";
  }
}

}  // namespace
