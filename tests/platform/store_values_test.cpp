// The store's values: defaults of absent keys, one type per key, exact round trips, what a flush commits.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <limits>

#include "platform/runtime/log.h"
#include "platform/store/store.h"
#include "support/temp_dir.h"

namespace {

// Writes values through one store and reads them back through another on the same file, which
// shows what was really committed rather than what the writer remembers. Tests of the fixture
// share one temporary folder and path per test, and reopen gives a new store on that path. The
// last test covers the single store behind sb::store(), which openStore and closeStore swap
// between disk and memory.
struct StoreValues : ::testing::Test {
  sbtest::TempDir dir;
  // Must be declared after dir, because members are initialised in order and this one calls dir.
  std::string file = dir.file("store.db");
  std::unique_ptr<sb::Store> reopen() { return sb::Store::openFile(file); }
};

TEST_F(StoreValues, AbsentKeysReadAsZeroOfTheirTypeOnDiskAndInMemory) {
  std::unique_ptr<sb::Store> stores[] = {reopen(), sb::Store::inMemory()};
  for (auto& s : stores) {
    EXPECT_EQ(s->getInt("COIN"), 0);
    EXPECT_EQ(s->getFloat("GAMESPEED"), 0.0f);
    EXPECT_EQ(s->getString("MODE_CONTINUE"), "");
    // COIN was read just above, so this also shows that reading an absent key does not create it.
    EXPECT_FALSE(s->hasKey("COIN"));
  }
}

TEST_F(StoreValues, AKeyAnswersOnlyReadsOfItsOwnType) {
  auto s = reopen();
  s->setInt("I", 7);
  s->setFloat("F", 1.5f);
  s->setString("S", "12");
  // The flush must come first: in the assignment below, the new store opens before the old one is
  // destroyed, so the commit on close would come too late.
  s->flush();
  s = reopen();
  EXPECT_EQ(s->getInt("I"), 7);
  EXPECT_EQ(s->getFloat("I"), 0.0f);
  EXPECT_EQ(s->getString("I"), "");
  EXPECT_EQ(s->getFloat("F"), 1.5f);
  EXPECT_EQ(s->getInt("F"), 0);
  EXPECT_EQ(s->getString("S"), "12");
  EXPECT_EQ(s->getInt("S"), 0);  // no parsing of strings into numbers
  EXPECT_TRUE(s->hasKey("S"));

  s->setString("I", "now a string");  // the last write decides the type
  s->flush();
  s = reopen();
  // The earlier 7 is replaced along with its type, not kept beside the string.
  EXPECT_EQ(s->getInt("I"), 0);
  EXPECT_EQ(s->getString("I"), "now a string");
}

TEST_F(StoreValues, KeysAreCaseSensitive) {
  auto s = reopen();
  s->setInt("Key", 5);
  s->setInt("key", 40);
  s->flush();
  s = reopen();
  EXPECT_EQ(s->getInt("Key"), 5);
  EXPECT_EQ(s->getInt("key"), 40);
  EXPECT_FALSE(s->hasKey("KEY"));
}

// Compares bytes because == calls -0.0f and 0.0f equal and would miss a lost sign.
bool sameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST_F(StoreValues, ValuesAndAwkwardKeysSurviveAReopenExactly) {
  const std::string nasty = "x'); DROP TABLE prefs; --";
  // The length is given because a string built from the literal alone would stop at the NUL and
  // hold just "a".
  const std::string withNul("a\0b", 3);
  // 0.1f and 1/3 have no exact binary form, and 1e-38f lies below the smallest normal float, so a
  // rounded text form or a flush to zero would show up.
  const float floats[] = {0.1f, -0.0f, 1e-38f, std::numeric_limits<float>::max(), 1.0f / 3.0f};
  {
    auto s = reopen();
    s->setInt("min", std::numeric_limits<std::int32_t>::min());
    s->setInt("max", std::numeric_limits<std::int32_t>::max());
    for (int i = 0; i < 5; ++i) s->setFloat("f" + std::to_string(i), floats[i]);
    s->setString(nasty, nasty);
    s->setString("", "empty key");
    s->setString(withNul, withNul);
    s->setString("unicode", "Khong du tien \xc3\xa9\xe2\x82\xac");
    ASSERT_TRUE(s->flush());
  }
  auto s = reopen();
  EXPECT_EQ(s->getInt("min"), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(s->getInt("max"), std::numeric_limits<std::int32_t>::max());
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(sameBits(s->getFloat("f" + std::to_string(i)), floats[i])) << i;
  EXPECT_EQ(s->getString(nasty), nasty);
  EXPECT_EQ(s->getString(""), "empty key");
  EXPECT_EQ(s->getString(withNul), withNul);
  // A key cut at its NUL would have been stored as "a".
  EXPECT_FALSE(s->hasKey("a"));
  EXPECT_EQ(s->getString("unicode"), "Khong du tien \xc3\xa9\xe2\x82\xac");
}

TEST_F(StoreValues, OnlyAFlushCommitsWhileACleanCloseCommitsTheRest) {
  auto writer = reopen();
  writer->setInt("COIN", 1);
  EXPECT_EQ(writer->getInt("COIN"), 1);  // the writer reads its own pending write
  // This second store lives only until the end of the statement, while the writer still has the
  // file open.
  EXPECT_FALSE(reopen()->hasKey("COIN"));
  ASSERT_TRUE(writer->flush());
  EXPECT_EQ(reopen()->getInt("COIN"), 1);

  writer->setInt("COIN", 2);
  EXPECT_EQ(reopen()->getInt("COIN"), 1);
  // Destroying the writer is the clean close; the line above still read 1 from the file.
  writer.reset();
  EXPECT_EQ(reopen()->getInt("COIN"), 2);
}

TEST_F(StoreValues, AFileThatCannotBeOpenedGivesAStoreInMemoryWhoseFlushesFail) {
  // Captured log text outlives a single test, so it is cleared to make the search below match only
  // this open.
  sb::log::clearCaptured();
  auto s = sb::Store::openFile(dir.file("no/such/folder/store.db"));
  EXPECT_FALSE(s->onDisk());
  EXPECT_NE(sb::log::captured().find("error: store: cannot use"), std::string::npos) << sb::log::captured();
  s->setInt("COIN", 3);
  EXPECT_EQ(s->getInt("COIN"), 3);
  EXPECT_FALSE(s->flush());
  EXPECT_TRUE(sb::Store::inMemory()->flush());  // a store in memory by choice is not a failure
}

TEST(GameStore, IsInMemoryUntilOpenedAndBackInMemoryWhenClosed) {
  // The game store is shared by the whole process, so an earlier test may have left it open.
  sb::closeStore();
  EXPECT_FALSE(sb::store().onDisk());
  sbtest::TempDir dir;
  sb::Store& opened = sb::openStore(dir.path());
  EXPECT_EQ(&opened, &sb::store());
  EXPECT_EQ(opened.path(), dir.file("store.db"));
  sb::store().setInt("BESTKILL", 12);  // not flushed: closing commits it
  sb::closeStore();
  EXPECT_FALSE(sb::store().onDisk());
  EXPECT_FALSE(sb::store().hasKey("BESTKILL"));
  EXPECT_EQ(sb::openStore(dir.path()).getInt("BESTKILL"), 12);
  // Closes the file before the temporary folder goes out of scope and leaves later tests a store
  // in memory.
  sb::closeStore();
}

}  // namespace
