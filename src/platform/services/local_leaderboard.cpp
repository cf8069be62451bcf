/*
 * Keeps scores in one SQLite table, a row per board and player, and answers the leaderboard calls
 * from it. Reads and writes go through db(), which opens a connection of its own on demand and
 * yields null when that fails. Scores are written at once, but completion handlers wait in later_
 * until beginFrame(). Reporting needs a sign-in that has already taken effect, while reading does
 * not.
 */
#include "platform/services/local_leaderboard.h"

#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <utility>

#include "platform/runtime/log.h"
#include "platform/runtime/runtime.h"
#include "platform/store/sqlite_db.h"
#include "platform/store/store.h"

namespace sb {

LocalLeaderboard::LocalLeaderboard(Runtime& rt) : rt_(rt) {}
LocalLeaderboard::~LocalLeaderboard() = default;

sql::Db* LocalLeaderboard::db() const {
  // The store is opened first and owns the file's schema check; our table sits beside its own.
  const std::string path = store().path().empty() ? ":memory:" : store().path();
  // The connection is reused while the store's path stays the same. If the store moves from memory
  // to a file, the next call opens that file, and the scores held in memory go with the old
  // connection.
  if (db_ && dbPath_ == path) return db_.get();
  db_.reset();
  dbPath_ = path;
  try {
    auto db = std::make_unique<sql::Db>(sql::Db::open(path));
    // The store may hold a lock on the same file, so a statement waits up to 250 ms for it before
    // failing as busy.
    sqlite3_busy_timeout(db->handle(), 250);
    db->exec(
        "CREATE TABLE IF NOT EXISTS leaderboard (board TEXT NOT NULL, player TEXT NOT NULL, "
        "score INTEGER NOT NULL, PRIMARY KEY (board, player))");
    // db_ is set only after the table exists. After a failure it stays null, so the next call
    // tries to open again.
    db_ = std::move(db);
  } catch (const std::exception& e) {
    log::warn(std::string("leaderboard: cannot use ") + path + ": " + e.what());
  }
  return db_.get();
}

void LocalLeaderboard::authenticate(std::function<void(bool)> done) {
  // signedIn_ changes when the queue runs, not here: a score reported in the same frame as the
  // first authenticate() is refused with ok = false.
  later_.push_back([this, done = std::move(done)] {
    signedIn_ = true;
    if (done) done(true);
  });
}

std::string LocalLeaderboard::playerName() const {
  const char* user = std::getenv("USER");
  return user && *user ? user : "Player";
}

void LocalLeaderboard::reportScore(const std::string& board, std::int64_t score, std::function<void(bool)> done) {
  bool ok = false;
  if (signedIn_) {
    if (auto* d = db()) {
      try {
        // One row per board and player keeps the maximum: with 120 stored, reporting 90 leaves 120
        // and still counts as ok, since the statement succeeded.
        d->prepare(
             "INSERT INTO leaderboard (board, player, score) VALUES (?1, ?2, ?3) "
             "ON CONFLICT (board, player) DO UPDATE SET score = max(score, excluded.score)")
            .bind(1, board)
            .bind(2, playerName())
            .bind(3, score)
            .step();
        ok = true;
      } catch (const std::exception& e) {
        log::warn(std::string("leaderboard: score not kept: ") + e.what());
      }
    }
  }
  later_.push_back([done = std::move(done), ok] {
    if (done) done(ok);
  });
}

std::vector<LeaderboardEntry> LocalLeaderboard::bestEntries(const std::string& board, int count) const {
  std::vector<LeaderboardEntry> out;
  auto* d = db();
  if (!d) return out;
  try {
    // Equal scores are ordered by player name, so the list is stable between reads. SQLite takes a
    // negative LIMIT as no limit, and 0 gives an empty list.
    auto s = d->prepare("SELECT player, score FROM leaderboard WHERE board = ?1 ORDER BY score DESC, player LIMIT ?2");
    s.bind(1, board).bind(2, static_cast<std::int64_t>(count));
    while (s.step()) out.push_back({s.columnText(0), s.columnInt(1)});
  } catch (const std::exception& e) {
    log::warn(std::string("leaderboard: cannot read ") + board + ": " + e.what());
  }
  return out;
}

void LocalLeaderboard::showBoards() {
  const auto file = std::filesystem::path(rt_.assetsDir()) / "templates" / (std::string(kScreenTemplate) + ".json");
  // Without the screen's template file the request is just logged, so no instantiation is
  // attempted.
  if (!std::filesystem::exists(file)) {
    log::info("leaderboards");
    return;
  }
  try {
    rt_.instantiate(kScreenTemplate);
  } catch (const std::exception& e) {
    log::warn(std::string("leaderboard screen: ") + e.what());
  }
}

void LocalLeaderboard::beginFrame() {
  auto now = std::exchange(later_, {});
  for (auto& fn : now) fn();
}

}  // namespace sb
