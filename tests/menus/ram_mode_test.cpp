// The current-mode record: catalogue lookups that find nothing, and a level entered by its scene name.
#include <gtest/gtest.h>

#include <fstream>

#include "menus/RAMMode.h"
#include "platform/store/store.h"
#include "support/temp_dir.h"
#include "support/test_world.h"

namespace {

// Tests the static RAMMode record without any scene, then the catalogue loader on real files. The
// fixture installs a catalogue of two modes that name each other as next; lookups and scene names
// are resolved against it, and the store decides whether a level counts as a replay. RAMMode and
// the store are global, so the record is reset before and after each fixture test and the store is
// closed at the end.
struct CurrentMode : ::testing::Test {
  void SetUp() override {
    RAMMode::reset();
    RAMMode::MODEINFOS = std::make_shared<ModeCatalogue>(ModeCatalogue{
        {"Classic", "Classic", 10, 0, "", "Ninja"}, {"Ninja", "Ninja Road", 10, 5000, "", "Classic"}});
  }
  void TearDown() override {
    RAMMode::reset();
    sb::closeStore();
  }
};

TEST_F(CurrentMode, ALookupThatFindsNothingIsNotFoundAndKeepsTheLastFoundEntry) {
  const MODEINFO* ninja = RAMMode::_MODEINFO("Ninja");
  ASSERT_NE(ninja, nullptr);
  EXPECT_EQ(ninja->nameUI, "Ninja Road");
  EXPECT_EQ(RAMMode::_MODEINFO("ninja"), nullptr);  // keys are case-sensitive
  EXPECT_EQ(RAMMode::_MODEINFO(""), nullptr);
  // Two misses came in between, so a failed lookup must not clear the current entry.
  EXPECT_EQ(RAMMode::CURMODEINFO, ninja);
}

TEST_F(CurrentMode, ALevelSceneNameFillsTheRecordAsTheLevelListWould) {
  // The store key is mode and level run together, while the scene name puts an underscore between
  // them.
  sb::store().setInt("Ninja3", 2);  // won before: a replay
  ASSERT_TRUE(RAMMode::enterLevelByName("Ninja_3"));
  EXPECT_EQ(RAMMode::nameMode, "Ninja");
  EXPECT_EQ(RAMMode::nameLevel, "3");
  EXPECT_EQ(RAMMode::nameUI, "Ninja Road");
  EXPECT_EQ(RAMMode::maxlevel, 10);
  EXPECT_EQ(RAMMode::keyModeNext, "Classic");
  EXPECT_TRUE(RAMMode::replay);
  ASSERT_TRUE(RAMMode::enterLevelByName("Classic_1"));
  EXPECT_FALSE(RAMMode::replay);  // absent: locked, never won

  // These have no mode and level parts, no level, a level that is no number, level 0, a mode not
  // in the catalogue, or an empty mode.
  for (const char* other : {"EndlessMode", "2 Player", "Classic_", "Classic_x", "Classic_0", "Unknown_2", "_4"})
    EXPECT_FALSE(RAMMode::enterLevelByName(other)) << other;
  // Refused names change nothing: the record still holds Classic from the last accepted name.
  EXPECT_EQ(RAMMode::nameMode, "Classic");
}

TEST(ModeCatalogueFile, TheShippedCatalogueStartsWithClassicAndBadFilesNameThemselves) {
  const auto shipped = loadModeCatalogue(sbtest::gameAssets());
  ASSERT_FALSE(shipped->empty());
  EXPECT_EQ(shipped->front().keyMode, "Classic");

  sbtest::TempDir dir;
  const auto write = [&](const std::string& text) { std::ofstream(dir.path() + "/modes.json") << text; };
  // In order: not an object, an entry without keyMode, a fractional maxLevel, an unknown field,
  // and text that breaks off.
  for (const std::string bad : {"[1]", "{\"modes\": [{\"nameUI\": \"x\"}]}", "{\"modes\": [{\"keyMode\": \"A\", \"maxLevel\": 1.5}]}",
                                "{\"modes\": [{\"keyMode\": \"A\", \"colour\": 1}]}", "{\"modes\": ["}) {
    write(bad);
    try {
      loadModeCatalogue(dir.path());
      // Reached only when the loader throws nothing.
      ADD_FAILURE() << "accepted " << bad;
    } catch (const sb::LoadError& e) {
      EXPECT_NE(std::string(e.what()).find("modes.json"), std::string::npos) << e.what();
    }
  }
}

}  // namespace
