// A damaged store file is kept aside under a new name, the log says so, and a fresh store starts.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "platform/runtime/log.h"
#include "platform/store/store.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// '#' in the pattern stands for any digit; everything else must match as it is.
bool fits(const std::string& s, const std::string& pattern) {
  // Equal lengths are what make indexing pattern with i valid in the loop.
  if (s.size() != pattern.size()) return false;
  // isdigit is undefined for negative values, so each character is cast to unsigned char before
  // the call.
  for (std::size_t i = 0; i < s.size(); ++i)
    if (pattern[i] == '#' ? !std::isdigit(static_cast<unsigned char>(s[i])) : s[i] != pattern[i]) return false;
  return true;
}

// Binary mode keeps the bytes exact for comparison. A file that cannot be opened gives an empty
// string, not an error.
std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Opening for both reading and writing keeps the existing content, so only the bytes from "at"
// onwards are replaced. The file must already exist.
void overwrite(const std::string& path, std::size_t at, const std::string& bytes) {
  std::fstream f(path, std::ios::binary | std::ios::in | std::ios::out);
  f.seekp(static_cast<std::streamoff>(at));
  f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The seed is fixed, so every run damages the file with the same bytes. Unsigned overflow wraps by
// definition, and the shift skips the low bits, which repeat quickly in this kind of generator.
std::string garbage(std::size_t n) {
  std::string g(n, '\0');
  unsigned x = 12345;
  for (char& c : g) c = static_cast<char>((x = x * 1103515245u + 12345u) >> 16);
  return g;
}

// Goes to SQLite directly, past the store, which gives a sound database whose schema or version is
// not the store's. It is closed before the test reads the file's bytes.
void runSql(const std::string& file, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// A store with enough values to fill several pages, closed cleanly.
void writeHealthyStore(const std::string& file) {
  // The 200 values alone hold 20,000 bytes. The damage table relies on this, because it subtracts
  // 100 and 3000 from the unsigned file size, which would wrap on a smaller file.
  auto s = sb::Store::openFile(file);
  s->setInt("COIN", 777);
  for (int i = 0; i < 200; ++i) s->setString("level" + std::to_string(i), std::string(100, 'v'));
}

// The name also becomes the end of the test's name, so it may hold only letters, digits and
// underscores.
struct Damage {
  const char* name;
  std::function<void(const std::string& file)> apply;
};

// The cases go from unreadable bytes to valid databases of the wrong shape. An SQLite file begins
// with a 100-byte header, so the second case leaves that intact and spoils what follows; the
// schema cases contain no broken bytes at all.
const Damage kDamages[] = {
    {"GarbageOverTheWholeFile",
     [](const std::string& f) {
       const auto size = fs::file_size(f);
       overwrite(f, 0, garbage(size));
     }},
    {"GarbageAfterAnIntactHeader", [](const std::string& f) { overwrite(f, 100, garbage(fs::file_size(f) - 100)); }},
    {"GarbageInTheLastPage", [](const std::string& f) { overwrite(f, fs::file_size(f) - 3000, garbage(3000)); }},
    {"TruncatedToHalf", [](const std::string& f) { fs::resize_file(f, fs::file_size(f) / 2); }},
    {"AnotherSchema", [](const std::string& f) { runSql(f, "DROP TABLE prefs; CREATE TABLE other (x);"); }},
    {"AnotherSchemaVersion", [](const std::string& f) { runSql(f, "PRAGMA user_version = 7;"); }},
    {"NotADatabaseAtAll", [](const std::string& f) { std::ofstream(f, std::ios::trunc) << "COIN=26200\n"; }},
};

// Found by GoogleTest through the argument's namespace; without it a failure would print the
// struct as raw bytes.
void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }

struct StoreDamage : ::testing::TestWithParam<Damage> {
  sbtest::TempDir dir;
  // Uses dir, so it has to be declared after it.
  std::string file = dir.file("store.db");
};

TEST_P(StoreDamage, IsKeptAsideLoggedAndAFreshStoreStarts) {
  writeHealthyStore(file);
  GetParam().apply(file);
  // Must be read before the store is opened, because opening moves the damaged file away and puts
  // a new one in its place.
  const std::string damaged = readAll(file);
  sb::log::clearCaptured();

  auto s = sb::Store::openFile(file);

  ASSERT_NE(s->damagedCopy(), "");
  EXPECT_TRUE(fits(s->damagedCopy(), file + ".damaged-########-######")) << s->damagedCopy();
  EXPECT_EQ(readAll(s->damagedCopy()), damaged);  // kept byte for byte
  const std::string& log = sb::log::captured();
  EXPECT_NE(log.find("warning: store: " + file + " is damaged"), std::string::npos) << log;
  EXPECT_NE(log.find("kept aside as " + s->damagedCopy()), std::string::npos) << log;
  EXPECT_TRUE(s->onDisk());
  // Nothing is salvaged: the 777 written earlier must not show up in the fresh store.
  EXPECT_FALSE(s->hasKey("COIN"));

  s->setInt("COIN", 1);
  ASSERT_TRUE(s->flush());
  // Closes the store first, so the second open reads what is on disk. No damaged copy this time
  // means the replacement is itself a sound file.
  s.reset();
  auto again = sb::Store::openFile(file);
  EXPECT_EQ(again->damagedCopy(), "");
  EXPECT_EQ(again->getInt("COIN"), 1);
}

INSTANTIATE_TEST_SUITE_P(Kinds, StoreDamage, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StoreDamageTwice, NeverOverwritesAnEarlierDamagedCopy) {
  sbtest::TempDir dir;
  const std::string file = dir.file("store.db");
  std::string copies[2];
  for (int round = 0; round < 2; ++round) {
    // Each round writes its own number, so the contents checked at the end show whether one copy
    // replaced the other.
    std::ofstream(file, std::ios::trunc) << "garbage " << round;
    // The store is a temporary and closes at the end of this statement, leaving the path free for
    // the next round.
    copies[round] = sb::Store::openFile(file)->damagedCopy();
  }
  ASSERT_NE(copies[0], "");
  ASSERT_NE(copies[1], "");
  EXPECT_NE(copies[0], copies[1]);
  EXPECT_EQ(readAll(copies[0]), "garbage 0");
  EXPECT_EQ(readAll(copies[1]), "garbage 1");
}

TEST(StoreDamageTwice, AnEmptyFileIsAFreshStoreNotDamage) {
  sbtest::TempDir dir;
  const std::string file = dir.file("store.db");
  // SQLite treats a file of zero bytes as a new, empty database, so there is nothing to put aside.
  std::ofstream(file, std::ios::trunc).flush();
  auto s = sb::Store::openFile(file);
  EXPECT_EQ(s->damagedCopy(), "");
  EXPECT_TRUE(s->onDisk());
}

}  // namespace

namespace {

// What a process killed in the middle of a session leaves: the file and its journal companions.
TEST(StoreDamageCompanions, GoAsideWithTheDamagedFile) {
  sbtest::TempDir dir;
  const std::string file = dir.file("store.db");
  writeHealthyStore(file);
  // SQLite keeps its write-ahead log and shared-memory index under these two suffixes. The lengths
  // differ, so swapped companions would be noticed.
  const std::string wal = garbage(5000), shm = garbage(32768);
  std::ofstream(file + "-wal", std::ios::binary) << wal;
  std::ofstream(file + "-shm", std::ios::binary) << shm;
  overwrite(file, 0, garbage(fs::file_size(file)));

  auto s = sb::Store::openFile(file);
  ASSERT_FALSE(s->damagedCopy().empty());
  EXPECT_EQ(readAll(s->damagedCopy() + "-wal"), wal);
  EXPECT_EQ(readAll(s->damagedCopy() + "-shm"), shm);
  // A missing key reads as 0, so the old 777 is gone and the stale log did not leak into the new
  // store.
  EXPECT_EQ(s->getInt("COIN"), 0);
}

// Opened by a user who may only read the file: the game says so at once, still reads what was saved, and keeps
// every flush failing visibly rather than pretending. Runs as an unprivileged user, since root writes anyway.
TEST(StoreReadOnly, IsSaidAtOpenAndTheSavedValuesStillRead) {
  sbtest::TempDir dir;
  const std::string file = dir.file("store.db");
  {
    // The inner scope closes the store before the permissions change.
    auto s = sb::Store::openFile(file);
    s->setInt("COIN", 4242);
    ASSERT_TRUE(s->flush());
  }
  fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  fs::permissions(dir.path(), fs::perms::all);  // the folder stays writable: SQLite keeps its companions there
  // The unprivileged part runs in a child because a process that gives up root this way cannot
  // take it back, and the parent still has to go on with its own rights.
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    // The group goes first: once the user id is dropped, the process may no longer change its
    // group. A process that is not root skips both calls.
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(10);
    sb::log::setQuiet(true);
    sb::log::clearCaptured();
    auto s = sb::Store::openFile(file);
    // A failed GoogleTest check here would be recorded only in the child's memory, so each step
    // reports through its own exit code.
    if (s->getInt("COIN") != 4242) _exit(11);
    if (sb::log::captured().find("can only be read") == std::string::npos) _exit(12);
    s->setInt("COIN", 1);
    if (s->flush()) _exit(13);
    // Leaves without running destructors or exit handlers, so the child does not clean up objects
    // it shares with the parent, such as the temporary folder.
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "10: cannot drop root, 11: values lost, 12: not said at open, 13: flush claimed success";
  // The parent reads the file anew: the child's refused write of 1 must not have replaced 4242.
  auto again = sb::Store::openFile(file);
  EXPECT_EQ(again->getInt("COIN"), 4242);
}

}  // namespace
