#pragma once
// The store's SQLite file: its schema, the checks made when it is opened, reading and committing values.
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/store/sqlite_db.h"

namespace sb {

// One stored value; the alternative is the key's type.
using StoreValue = std::variant<std::int32_t, float, std::string>;
using StoreValues = std::map<std::string, StoreValue>;

// The file is there but is not a healthy store: not a database, malformed, or of another schema.
class StoreDamaged : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class StoreFile {
 public:
  // Opens or creates the file, checks it and reads every value into out. Throws StoreDamaged for a file
  // that is not a healthy store, sql::Error for anything else (no permission, no space, locked).
  static StoreFile open(const std::string& path, StoreValues& out);

  // Writes the rows in one durable transaction: all of them or, on failure (sql::Error), none.
  void commit(const std::vector<std::pair<std::string, StoreValue>>& rows);
  // The file could only be opened for reading (its permissions, a read-only disk): every commit will fail.
  bool readOnly() const;

 private:
  explicit StoreFile(sql::Db db) : db_(std::move(db)) {}
  sql::Db db_;
};

}  // namespace sb
