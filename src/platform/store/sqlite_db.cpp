/*
 * Wraps a SQLite connection and its prepared statements in move-only owners and turns failed calls
 * into Error. Db::open yields the connection, prepare makes a Statement from it, and the caller
 * binds, steps and reads columns, with reset between runs. Failures meet in fail(), which reads
 * the connection's last message, so it has to run before another call on that connection replaces
 * the message.
 */
#include "platform/store/sqlite_db.h"

#include <sqlite3.h>

namespace sb::sql {
namespace {

[[noreturn]] void fail(sqlite3* db, int rc, const std::string& context) {
  const char* msg = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  // The low byte is the primary code: SQLITE_IOERR_READ, 266, becomes 10, SQLITE_IOERR.
  // meansDamage() compares with primary codes and relies on this.
  throw Error(rc & 0xff, context + ": " + (msg ? msg : sqlite3_errstr(rc)));
}

}  // namespace

bool Error::meansDamage() const { return code_ == SQLITE_NOTADB || code_ == SQLITE_CORRUPT; }

// sqlite3_close_v2 delays the real close until the last statement is finalized, so a Statement may
// be destroyed after its Db.
void Db::Closer::operator()(sqlite3* db) const { sqlite3_close_v2(db); }
void Statement::Finalizer::operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }

Db Db::open(const std::string& path) {
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  Db db(raw);  // owns the handle even when the open failed
  if (rc != SQLITE_OK) fail(raw, rc, "cannot open " + path);
  sqlite3_extended_result_codes(raw, 0);
  // Another copy of the game may hold a lock for a moment; wait rather than call it damage.
  sqlite3_busy_timeout(raw, 2000);
  return db;
}

void Db::exec(const std::string& sql) {
  const int rc = sqlite3_exec(db_.get(), sql.c_str(), nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) fail(db_.get(), rc, sql);
}

std::string Db::text(const std::string& sql) {
  Statement s = prepare(sql);
  return s.step() ? s.columnText(0) : std::string();
}

Statement Db::prepare(const std::string& sql) {
  sqlite3_stmt* raw = nullptr;
  const int rc = sqlite3_prepare_v2(db_.get(), sql.c_str(), -1, &raw, nullptr);
  // On an error raw is null; finalizing a null statement does nothing, so wrapping it before the
  // check is harmless.
  Statement s(db_.get(), raw);
  if (rc != SQLITE_OK) fail(db_.get(), rc, sql);
  return s;
}

void Statement::check(int rc) const {
  // sqlite3_sql gives the text with its placeholders, so bound values do not end up in the error
  // message.
  if (rc != SQLITE_OK) fail(db_, rc, sqlite3_sql(stmt_.get()));
}

Statement& Statement::bind(int i, std::string_view text) {
  // SQLITE_TRANSIENT makes SQLite copy the bytes during the call, so the view need not outlive it.
  check(sqlite3_bind_text64(stmt_.get(), i, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
  return *this;
}

Statement& Statement::bind(int i, std::int64_t v) {
  check(sqlite3_bind_int64(stmt_.get(), i, v));
  return *this;
}

Statement& Statement::bind(int i, double v) {
  check(sqlite3_bind_double(stmt_.get(), i, v));
  return *this;
}

bool Statement::step() {
  const int rc = sqlite3_step(stmt_.get());
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  fail(db_, rc, sqlite3_sql(stmt_.get()));
}

void Statement::reset() {
  // The result is ignored because sqlite3_reset only repeats the error of the last step, which
  // step() has already thrown. Clearing the bindings turns every parameter back to NULL, so no
  // value leaks into the next run.
  sqlite3_reset(stmt_.get());
  sqlite3_clear_bindings(stmt_.get());
}

int Statement::columnType(int i) const { return sqlite3_column_type(stmt_.get(), i); }
std::int64_t Statement::columnInt(int i) const { return sqlite3_column_int64(stmt_.get(), i); }
double Statement::columnDouble(int i) const { return sqlite3_column_double(stmt_.get(), i); }

std::string Statement::columnText(int i) const {
  // The text must be fetched before its length: sqlite3_column_text may convert the value to
  // UTF-8, and sqlite3_column_bytes then counts the converted bytes. Using that length keeps
  // embedded zero bytes; NULL becomes "".
  const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_.get(), i));
  return p ? std::string(p, static_cast<std::size_t>(sqlite3_column_bytes(stmt_.get(), i))) : std::string();
}

}  // namespace sb::sql
