/*
 * Opens the store's SQLite file, proves that it has the expected form, loads its rows into a map
 * and commits changed rows. open runs its steps in a fixed order: integrity, journal mode, schema,
 * values. Each step assumes that the one before it passed. Damage leaves as StoreDamaged, on which
 * Store::openFile moves the file aside; other SQLite failures stay sql::Error and leave the file
 * in place. The variant index of a value doubles as its kind column, so the order of alternatives
 * in StoreValue is part of the file format.
 */
#include "platform/store/store_file.h"

#include <set>

#include <sqlite3.h>

#include "platform/runtime/log.h"

namespace sb {
namespace {

// Has to match the user_version set in kCreateSchema; otherwise a file created here would be
// refused at its next open.
constexpr int kSchemaVersion = 1;
// kind: 0 integer, 1 float, 2 string (the index of the StoreValue alternative).
constexpr const char* kCreateSchema =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL CHECK (kind IN (0, 1, 2)), value);"
    "PRAGMA user_version = 1;";

void checkIntegrity(sql::Db& db) {
  // The argument 1 stops the check at the first problem found; a sound file answers with the
  // single row "ok".
  const std::string verdict = db.text("PRAGMA integrity_check(1)");
  if (verdict != "ok") throw StoreDamaged("integrity check failed: " + verdict);
}

// WAL keeps the last commit whole across a crash; FULL makes each commit durable before it returns.
void makeCommitsDurable(sql::Db& db) {
  if (db.text("PRAGMA journal_mode = WAL") != "wal" && db.text("PRAGMA journal_mode = DELETE") != "delete")
    throw sql::Error(0, "no crash-safe journal mode available");
  db.exec("PRAGMA synchronous = FULL");
}

std::set<std::string> tableNames(sql::Db& db) {
  std::set<std::string> names;
  sql::Statement s = db.prepare("SELECT name FROM sqlite_master WHERE type = 'table'");
  while (s.step()) names.insert(s.columnText(0));
  return names;
}

std::set<std::string> prefsColumns(sql::Db& db) {
  std::set<std::string> names;
  // Column 1 of table_info is the column's name; column 0 is its position.
  sql::Statement s = db.prepare("PRAGMA table_info(prefs)");
  while (s.step()) names.insert(s.columnText(1));
  return names;
}

void checkOrCreateSchema(sql::Db& db) {
  const int version = std::stoi(db.text("PRAGMA user_version"));
  const std::set<std::string> tables = tableNames(db);
  // Version 0 without tables is a file just created or still empty. The table and the version are
  // committed together, so a crash between them cannot leave a prefs table at version 0, which the
  // next open would reject as damaged.
  if (version == 0 && tables.empty()) {
    db.exec(std::string("BEGIN IMMEDIATE;") + kCreateSchema + "COMMIT;");
    return;
  }
  if (version != kSchemaVersion)
    throw StoreDamaged("schema version " + std::to_string(version) + ", expected " +
                       std::to_string(kSchemaVersion));
  if (!tables.count("prefs")) throw StoreDamaged("no prefs table");
  if (prefsColumns(db) != std::set<std::string>{"key", "kind", "value"})
    throw StoreDamaged("the prefs table has other columns");
}

void readValues(sql::Db& db, StoreValues& out) {
  sql::Statement s = db.prepare("SELECT key, kind, value FROM prefs");
  while (s.step()) {
    const std::string key = s.columnText(0);
    switch (s.columnInt(1)) {
      case 0: out[key] = static_cast<std::int32_t>(s.columnInt(2)); break;
      // bindValue widened the float to a double, which is exact, so narrowing it here gives back
      // the same float.
      case 1: out[key] = static_cast<float>(s.columnDouble(2)); break;
      case 2: out[key] = s.columnText(2); break;
      default: log::warn("store: key \"" + key + "\" has an unknown kind; ignored"); break;
    }
  }
}

void bindValue(sql::Statement& s, int index, const StoreValue& v) {
  // The cast is needed: a plain int32_t would be ambiguous between the int64_t and double
  // overloads of bind.
  if (const auto* i = std::get_if<std::int32_t>(&v)) s.bind(index, static_cast<std::int64_t>(*i));
  else if (const auto* f = std::get_if<float>(&v)) s.bind(index, static_cast<double>(*f));
  else s.bind(index, std::get<std::string>(v));
}

}  // namespace

StoreFile StoreFile::open(const std::string& path, StoreValues& out) {
  sql::Db db = sql::Db::open(path);
  try {
    checkIntegrity(db);
    makeCommitsDurable(db);
    checkOrCreateSchema(db);
    readValues(db, out);
  } catch (const sql::Error& e) {
    // The local db is destroyed as the exception leaves, so the connection is closed before
    // openFile renames the file.
    if (e.meansDamage()) throw StoreDamaged(e.what());
    throw;
  }
  return StoreFile(std::move(db));
}

bool StoreFile::readOnly() const { return sqlite3_db_readonly(db_.handle(), "main") == 1; }

void StoreFile::commit(const std::vector<std::pair<std::string, StoreValue>>& rows) {
  // IMMEDIATE takes the write lock now rather than at the first insert. It stands outside the try
  // because there is nothing to roll back if it fails.
  db_.exec("BEGIN IMMEDIATE");
  try {
    sql::Statement put = db_.prepare("INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)");
    for (const auto& [key, value] : rows) {
      // The key "volume" with 0.5f has variant index 1, so its row is ("volume", 1, 0.5).
      put.bind(1, key).bind(2, static_cast<std::int64_t>(value.index()));
      bindValue(put, 3, value);
      put.step();
      put.reset();
    }
    db_.exec("COMMIT");
  } catch (const sql::Error&) {
    try {
      // put was declared inside the try and is already finalized here. A failing rollback is
      // swallowed so that the throw below passes on the error that caused it.
      db_.exec("ROLLBACK");
    } catch (const sql::Error&) {
      // SQLite may have rolled back by itself already.
    }
    throw;
  }
}

}  // namespace sb
