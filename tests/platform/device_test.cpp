// Device services: the browser opener, the local date, quitting, directories.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "platform/device/app_quit.h"
#include "platform/device/browser.h"
#include "platform/device/directory.h"
#include "platform/device/display_mode.h"
#include "platform/device/local_date.h"
#include "platform/runtime/log.h"

namespace {

namespace fs = std::filesystem;

// Exercises the device services one by one: which addresses count as web addresses, how an address
// reaches the opener program, reading and pinning dates, full-screen wishes, the quit flag and
// creating directories. Opener tests swap in a small shell script that records its arguments in a
// file, which the test then waits for. The opener, pinned date, full-screen handler and quit flag
// are state of the whole process, so the tests that change them put them back before they end.
struct AddressCase {
  const char* url;
  bool opened;
};

class WebAddresses : public ::testing::TestWithParam<AddressCase> {};

TEST_P(WebAddresses, OnlyHttpAndHttpsWithAHostAreOpened) {
  EXPECT_EQ(sb::device::isWebAddress(GetParam().url), GetParam().opened) << GetParam().url;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WebAddresses,
    ::testing::Values(AddressCase{"https://play.example.com/store?id=1&ref=a", true},
                      AddressCase{"http://example.com", true}, AddressCase{"HTTPS://EXAMPLE.COM/", true},
                      AddressCase{"file:///etc/passwd", false}, AddressCase{"javascript:alert(1)", false},
                      AddressCase{"ftp://example.com", false}, AddressCase{"https://", false},
                      AddressCase{"https:///path", false}, AddressCase{"", false},
                      AddressCase{"example.com", false}, AddressCase{"https://example.com/a b", false},
                      AddressCase{"https://example.com/\n--new-window", false},
                      AddressCase{"-https://example.com", false}));

// An opener that writes down how many arguments it got and the first one.
struct RecordingOpener : ::testing::Test {
  void SetUp() override {
    // CTest runs tests side by side: each gets a folder of its own.
    dir = fs::path(SB_BINARY_DIR) /
          ("opener_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // A run that was cut short may have left its argv.txt behind, and recorded() would take that
    // for the new answer.
    fs::remove_all(dir);
    fs::create_directories(dir);
    out = dir / "argv.txt";
    const fs::path script = dir / "opener.sh";
    // The script writes the argument count and the first argument to argv.tmp and then renames it.
    // recorded() waits for argv.txt to exist, so it never reads a half-written file.
    std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" << (dir / "argv.tmp").string()
                          << "'\nmv '" << (dir / "argv.tmp").string() << "' '" << out.string() << "'\n";
    // The opener is started as a program, so the script needs its execute permission.
    fs::permissions(script, fs::perms::owner_all);
    sb::device::setUrlOpener(script.string());
  }
  void TearDown() override {
    sb::device::setUrlOpener("xdg-open");
    fs::remove_all(dir);
  }
  // The opener runs detached: wait for its file (bounded), this is not a timing check.
  std::string recorded() {
    // Waits at most 500 times 10 ms, about 5 s. If the file never appears, the result is an empty
    // string and the caller's comparison fails.
    for (int i = 0; i < 500 && !fs::exists(out); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(out);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  fs::path dir, out;
};

TEST_F(RecordingOpener, TheAddressReachesTheOpenerAsOneArgumentUntouchedByAnyShell) {
  // Full of characters that a shell would act on. If one saw the address, touch would create a
  // file named pwned, in the working directory or beside the script.
  const std::string url = "https://example.com/x?a=1;touch${IFS}pwned&b=$(id)|c`id`'\"";
  ASSERT_TRUE(sb::device::openUrl(url));
  // The leading 1 is the argument count: the address was not split at its blanks, semicolons or
  // quotes.
  EXPECT_EQ(recorded(), "1\n" + url + "\n");
  EXPECT_FALSE(fs::exists("pwned"));
  EXPECT_FALSE(fs::exists(dir / "pwned"));
}

TEST_F(RecordingOpener, AnotherSchemeIsRefusedAndTheOpenerNeverRuns) {
  sb::log::clearCaptured();
  EXPECT_FALSE(sb::device::openUrl("file:///etc/passwd"));
  EXPECT_NE(sb::log::captured().find("refused to open"), std::string::npos);
  // That something does not happen cannot be waited for, so this gives a wrongly started opener a
  // moment to leave its file.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_FALSE(fs::exists(out));
}

TEST(Device, AMissingOpenerIsAFailureNotASuccess) {
  sb::device::setUrlOpener("no-such-opener-anywhere");
  EXPECT_FALSE(sb::device::openUrl("https://example.com"));
  sb::device::setUrlOpener("xdg-open");
}

TEST(Device, TheLocalDateCanBePinnedForTests) {
  const auto today = sb::device::localDate();
  EXPECT_GE(today.day, 1);
  EXPECT_LE(today.day, 31);
  EXPECT_GE(today.month, 1);
  EXPECT_LE(today.month, 12);
  // LocalDate is ordered day, month, year. While pinned, localDate() returns exactly this value;
  // nullopt brings the real date back.
  sb::device::pinLocalDate(sb::device::LocalDate{31, 12, 2025});
  EXPECT_EQ(sb::device::localDate(), (sb::device::LocalDate{31, 12, 2025}));
  sb::device::pinLocalDate(std::nullopt);
  // Compares just the month, so a midnight passing during the test matters only at the end of a
  // month.
  EXPECT_EQ(sb::device::localDate().month, today.month);
}

TEST(Device, DatesAreReadAsRealCalendarDays) {
  using sb::device::LocalDate;
  EXPECT_EQ(sb::device::parseDate("2026-12-31"), (LocalDate{31, 12, 2026}));
  EXPECT_EQ(sb::device::parseDate("2024-02-29"), (LocalDate{29, 2, 2024}));
  EXPECT_EQ(sb::device::parseDate("2000-02-29"), (LocalDate{29, 2, 2000}));
  EXPECT_EQ(sb::device::parseDate("0001-01-01"), (LocalDate{1, 1, 1}));
  // Covers wrong days as well as wrong shapes. 1900 is no leap year, being divisible by 100 but
  // not by 400, whereas 2000 above is one. Month and day need two digits and the year four,
  // nothing may stand before or after them, and year 0 is refused.
  for (const char* bad : {"2026-02-29", "1900-02-29", "2026-04-31", "2026-13-01", "2026-00-10", "2026-01-00",
                          "2026-1-01", "26-01-01", "2026/01/01", "2026-01-01x", "", "abcd-ef-gh", "0000-01-01",
                          " 2026-01-01"})
    EXPECT_FALSE(sb::device::parseDate(bad)) << bad;
}

TEST(Device, AFullScreenWishReachesTheWindowWhenThereIsOne) {
  std::vector<bool> seen;
  sb::device::requestFullScreen(true);  // no window: only noted
  EXPECT_TRUE(sb::device::fullScreenRequested());
  sb::device::setFullScreenHandler([&seen](bool on) { seen.push_back(on); });
  sb::device::requestFullScreen(false);
  // The handler refers to the local vector, so it has to be removed before the test returns.
  sb::device::setFullScreenHandler({});
  // Exactly one entry: setting the handler does not replay the earlier wish for full screen, and
  // just the request made afterwards reaches it.
  EXPECT_EQ(seen, std::vector<bool>{false});
  EXPECT_FALSE(sb::device::fullScreenRequested());
}

TEST(Device, QuittingIsAFlagTheFrontEndPolls) {
  EXPECT_FALSE(sb::device::quitRequested());
  sb::device::requestQuit();
  EXPECT_TRUE(sb::device::quitRequested());
  sb::device::clearQuitRequest();
  EXPECT_FALSE(sb::device::quitRequested());
}

TEST(Device, CreateDirectoryMakesParentsAndSaysWhenAFileIsInTheWay) {
  const fs::path base = fs::path(SB_BINARY_DIR) / "device_dirs";
  fs::remove_all(base);
  EXPECT_TRUE(sb::device::createDirectory((base / "a/b/ScreenshotFolder").string()));
  EXPECT_TRUE(fs::is_directory(base / "a/b/ScreenshotFolder"));
  EXPECT_TRUE(sb::device::createDirectory((base / "a").string()));  // already there
  // Puts a plain file where a directory is wanted next; the temporary stream closes it at once.
  std::ofstream(base / "file") << "x";
  sb::log::clearCaptured();
  EXPECT_FALSE(sb::device::createDirectory((base / "file").string()));
  EXPECT_NE(sb::log::captured().find("cannot create directory"), std::string::npos);
  fs::remove_all(base);
}

}  // namespace
