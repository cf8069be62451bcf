// Log lines reach the captured text and the log file, each whole and in order.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/runtime/log.h"
#include "support/temp_dir.h"

namespace {

// '#' in the pattern stands for any digit; everything else must match as it is.
bool fits(const std::string& s, const std::string& pattern) {
  // Equal lengths make this a match of the whole text and keep pattern[i] in range below.
  if (s.size() != pattern.size()) return false;
  for (std::size_t i = 0; i < s.size(); ++i)
    if (pattern[i] == '#' ? !std::isdigit(static_cast<unsigned char>(s[i])) : s[i] != pattern[i]) return false;
  return true;
}

// A file that is missing or cannot be opened reads as an empty string.
std::string readAll(const std::string& path) {
  std::ifstream in(path);
  return {std::istreambuf_iterator<char>(in), {}};
}

struct LogFile : ::testing::Test {
  sbtest::TempDir dir;
  // Built from dir, so it must stay declared after it.
  std::string file = dir.file("stickbrawl.log");
  void SetUp() override { sb::log::clearCaptured(); }
  // Runs after a failed assertion too, so the log does not keep this test's file open into the
  // next test.
  void TearDown() override { sb::log::closeFile(); }
};

TEST_F(LogFile, LinesGoToTheFileWithATimeAndToTheCapturedText) {
  sb::log::info("Khong du tien");
  sb::log::openFile(file);
  sb::log::warn("refused tag \"Nope\"");
  sb::log::error("store: flush failed");
  EXPECT_EQ(sb::log::captured(), "Khong du tien\nwarning: refused tag \"Nope\"\nerror: store: flush failed\n");
  const std::string stamp = "####-##-## ##:##:## ";
  // The file is read while the log still has it open, so lines must reach it without waiting for
  // closeFile.
  EXPECT_TRUE(fits(readAll(file), stamp + "warning: refused tag \"Nope\"\n" + stamp + "error: store: flush failed\n"))
      << readAll(file);  // lines before the file was opened stay out of it
}

TEST_F(LogFile, ReopeningAppendsAndALargeFileIsMovedAsideFirst) {
  std::ofstream(file) << "earlier run\n";
  sb::log::openFile(file);
  sb::log::info("this run");
  sb::log::closeFile();
  EXPECT_NE(readAll(file).find("earlier run\n"), std::string::npos);
  EXPECT_NE(readAll(file).find("this run\n"), std::string::npos);

  // 2u << 20 is 2097152 bytes; with the lines already there the file is larger than that before it
  // is opened again.
  std::ofstream(file, std::ios::app) << std::string(2u << 20, 'x') << "\n";
  sb::log::openFile(file);
  sb::log::info("after the move");
  sb::log::closeFile();
  EXPECT_GT(std::filesystem::file_size(file + ".old"), 2u << 20);
  // The earlier lines went with the moved file, so the new one starts without them.
  EXPECT_EQ(readAll(file).find("earlier run"), std::string::npos);
  EXPECT_NE(readAll(file).find("after the move"), std::string::npos);
}

TEST_F(LogFile, AFileThatCannotBeOpenedLeavesStandardErrorAndSaysSo) {
  sb::log::openFile(dir.file("no/such/folder/stickbrawl.log"));
  sb::log::info("still logged");
  // The warning about the file must itself reach the captured text.
  EXPECT_NE(sb::log::captured().find("warning: log: cannot open"), std::string::npos);
  EXPECT_NE(sb::log::captured().find("still logged\n"), std::string::npos);
}

TEST(LogCapture, ALongRunKeepsTheNewestLinesWithinItsLimit) {
  sb::log::clearCaptured();
  const std::string line(1000, 'a');
  // 6000 lines of 1001 bytes are 6006000 bytes, well over the limit of 4194304, so old lines must
  // be dropped.
  for (int i = 0; i < 6000; ++i) sb::log::info(line);
  sb::log::info("newest");
  const std::string& c = sb::log::captured();
  EXPECT_LE(c.size(), 4u << 20);
  EXPECT_EQ(c.substr(c.size() - 7), "newest\n");
  // The first 1001 characters must be one full line with its newline; a cut inside a line would
  // leave a shorter one.
  EXPECT_EQ(c.substr(0, 1001), line + "\n");  // cut at a line boundary
  sb::log::clearCaptured();
}

}  // namespace
