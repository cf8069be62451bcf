// Where the user's data lives: --data-dir over STICKBRAWL_DATA over XDG, and the folder is created.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "platform/store/data_dir.h"
#include "support/temp_dir.h"

namespace {

// Checks which folder is chosen from a set of sources, then that dataDir makes that folder on
// disk. The choice runs as a table, one test per row, comparing the returned path as text. The
// later tests call dataDir below a temporary folder, once with missing parents and once with a
// file in the way.
struct Case {
  const char* name;
  sb::DataDirSources sources;
  const char* expected;
};

// An empty string stands for a source that is not set. The name stickbrawl is added only below XDG
// and home: /xdg becomes /xdg/stickbrawl, while /opt/d stays as given.
const Case kCases[] = {
    {"OptionWinsOverEverything", {"/opt/d", "/env/d", "/xdg", "/home/u"}, "/opt/d"},
    {"EnvironmentWinsOverXdg", {"", "/env/d", "/xdg", "/home/u"}, "/env/d"},
    {"XdgDataHome", {"", "", "/xdg", "/home/u"}, "/xdg/stickbrawl"},
    {"RelativeXdgIsIgnored", {"", "", "rel/xdg", "/home/u"}, "/home/u/.local/share/stickbrawl"},
    {"HomeFallback", {"", "", "", "/home/u"}, "/home/u/.local/share/stickbrawl"},
    {"RelativeOptionIsTakenAsGiven", {"data", "", "", "/home/u"}, "data"},
    {"NothingKnown", {"", "", "", ""}, ""},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Case.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

struct DataDirChoice : ::testing::TestWithParam<Case> {};

TEST_P(DataDirChoice, FollowsThePrecedence) {
  EXPECT_EQ(sb::chooseDataDir(GetParam().sources), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Sources, DataDirChoice, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DataDir, CreatesTheFolderWithItsParents) {
  sbtest::TempDir tmp;
  const std::string dir = tmp.file("a/b/stickbrawl");
  EXPECT_EQ(sb::dataDir(dir), dir);
  EXPECT_TRUE(std::filesystem::is_directory(dir));
  EXPECT_EQ(sb::dataDir(dir), dir);  // an existing folder is fine
}

TEST(DataDir, AFolderThatCannotBeMadeIsAClearError) {
  sbtest::TempDir tmp;
  const std::string blocker = tmp.file("file");
  // The temporary stream closes at the semicolon, so a regular file already stands where a parent
  // folder is needed.
  std::ofstream(blocker) << "x";
  try {
    sb::dataDir(blocker + "/sub");
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find(blocker + "/sub"), std::string::npos) << e.what();
  }
}

}  // namespace
