#pragma once
// The game's saved state: 32-bit integers, floats and strings by case-sensitive key, in a SQLite file.
//
// Each key has one type, the type of its last write; a read of an absent key, or of a key of another
// type, yields 0, 0.0 or "". Writes stay in memory until flush(), which commits every one of them in a
// single durable transaction, so a crash keeps the last flush whole and never half of a later one.
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "platform/store/store_file.h"

namespace sb {

class Store {
 public:
  // Opens (or creates) the file. A damaged file is kept aside under a new name (damagedCopy()) and a
  // fresh store starts; when the file cannot be used at all the store lives in memory for this run and
  // every flush reports failure. Both cases are logged.
  static std::unique_ptr<Store> openFile(const std::string& path);
  // Nothing on disk: headless tools and tests.
  static std::unique_ptr<Store> inMemory();
  ~Store();  // a clean close commits what is not flushed yet
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;

  std::int32_t getInt(const std::string& key) const;
  float getFloat(const std::string& key) const;
  std::string getString(const std::string& key) const;
  bool hasKey(const std::string& key) const;

  void setInt(const std::string& key, std::int32_t value);
  void setFloat(const std::string& key, float value);
  void setString(const std::string& key, const std::string& value);

  // Commits every write since the last flush. False (and logged) when they could not be written; they
  // stay pending then and the next flush tries again.
  bool flush();

  // Every value, by key (what a recording of a run starts from).
  const StoreValues& values() const { return values_; }
  const std::string& path() const { return path_; }  // empty in memory
  bool onDisk() const { return file_.has_value(); }
  const std::string& damagedCopy() const { return damagedCopy_; }  // "" unless a damaged file was moved

 private:
  Store() = default;
  void set(const std::string& key, StoreValue v);
  template <class T>
  T read(const std::string& key) const;

  std::optional<StoreFile> file_;
  bool failedToOpen_ = false;
  std::string path_;
  std::string damagedCopy_;
  StoreValues values_;
  std::set<std::string> pending_;
};

// The game's store. Until the app opens one it is a store in memory, so tools and tests never touch
// the user's data.
Store& store();
// Opens <dataDir>/store.db as the game's store; the previous one is flushed and closed first.
Store& openStore(const std::string& dataDir);
// Flushes and closes the game's store; store() is a fresh store in memory afterwards.
void closeStore();

}  // namespace sb
