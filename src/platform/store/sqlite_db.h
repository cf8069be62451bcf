#pragma once
// A thin RAII layer over the SQLite C API: a connection, prepared statements with bound parameters.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace sb::sql {

// A failed SQLite call; code() is the primary SQLite result code.
class Error : public std::runtime_error {
 public:
  Error(int code, const std::string& what) : std::runtime_error(what), code_(code) {}
  int code() const { return code_; }
  // The file is not a database or its contents are malformed.
  bool meansDamage() const;

 private:
  int code_;
};

class Statement;

class Db {
 public:
  // Opens or creates the file. Throws Error.
  static Db open(const std::string& path);
  Db(Db&&) noexcept = default;
  Db& operator=(Db&&) noexcept = default;

  // Statements without parameters and without interest in their rows (schema, pragmas, transactions).
  void exec(const std::string& sql);
  // The first column of the first row as text ("" when there is no row): pragmas that answer.
  std::string text(const std::string& sql);
  Statement prepare(const std::string& sql);
  sqlite3* handle() const { return db_.get(); }

 private:
  struct Closer {
    void operator()(sqlite3* db) const;
  };
  explicit Db(sqlite3* db) : db_(db) {}
  std::unique_ptr<sqlite3, Closer> db_;
};

class Statement {
 public:
  Statement(Statement&&) noexcept = default;
  Statement& operator=(Statement&&) noexcept = default;

  // Parameters count from 1.
  Statement& bind(int i, std::string_view text);
  Statement& bind(int i, std::int64_t v);
  Statement& bind(int i, double v);
  // True while there is a row to read; false once done. Throws Error.
  bool step();
  // Ready to run again with new parameters.
  void reset();

  int columnType(int i) const;  // SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT, SQLITE_BLOB or SQLITE_NULL
  std::int64_t columnInt(int i) const;
  double columnDouble(int i) const;
  std::string columnText(int i) const;

 private:
  friend class Db;
  struct Finalizer {
    void operator()(sqlite3_stmt* s) const;
  };
  Statement(sqlite3* db, sqlite3_stmt* s) : db_(db), stmt_(s) {}
  void check(int rc) const;
  sqlite3* db_;
  std::unique_ptr<sqlite3_stmt, Finalizer> stmt_;
};

}  // namespace sb::sql
