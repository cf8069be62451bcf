/*
 * Keeps the saved values in a map and writes the changed ones to a StoreFile on flush. A setter
 * updates values_ and notes the key in pending_; getters read only the map, so they see writes
 * that are not yet on disk. openFile has three outcomes: the file as it is, a fresh file after a
 * damaged one was moved aside, or no file with failedToOpen_ set. One process-wide store sits
 * behind store(), openStore() and closeStore(); the last two destroy the current object, so
 * references to it must not be kept across them.
 */
#include "platform/store/store.h"

#include <filesystem>
#include <utility>
#include <vector>

#include "platform/runtime/log.h"
#include "platform/store/keep_aside.h"

namespace sb {

std::unique_ptr<Store> Store::inMemory() { return std::unique_ptr<Store>(new Store()); }

std::unique_ptr<Store> Store::openFile(const std::string& path) {
  std::unique_ptr<Store> s(new Store());
  s->path_ = path;
  try {
    const CompanionSnapshot companions(path);
    try {
      s->file_.emplace(StoreFile::open(path, s->values_));
    } catch (const StoreDamaged& damage) {
      // StoreFile::open may have read some rows before it failed; they must not mix with the fresh
      // store.
      s->values_.clear();
      s->damagedCopy_ = keepAside(path);
      companions.restoreBeside(s->damagedCopy_);
      log::warn("store: " + path + " is damaged (" + damage.what() + "); kept aside as " + s->damagedCopy_ +
                "; starting a fresh store");
      // A failure of this second open, whatever its type, leaves the inner handler and ends in the
      // outer one, which falls back to memory.
      s->file_.emplace(StoreFile::open(path, s->values_));
    }
    if (s->file_->readOnly())
      log::error("store: " + path + " can only be read; the game plays on, but nothing will be saved in this run");
  } catch (const std::exception& e) {
    s->file_.reset();
    s->values_.clear();
    s->failedToOpen_ = true;
    log::error("store: cannot use " + path + " (" + e.what() + "); nothing will be saved in this run");
  }
  return s;
}

Store::~Store() {
  if (!pending_.empty()) flush();
}

template <class T>
T Store::read(const std::string& key) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return T{};
  // get_if gives null when the key holds another type: getInt on a key last set with setFloat
  // returns 0, without conversion.
  const T* v = std::get_if<T>(&it->second);
  return v ? *v : T{};
}

std::int32_t Store::getInt(const std::string& key) const { return read<std::int32_t>(key); }
float Store::getFloat(const std::string& key) const { return read<float>(key); }
std::string Store::getString(const std::string& key) const { return read<std::string>(key); }
bool Store::hasKey(const std::string& key) const { return values_.count(key) != 0; }

void Store::set(const std::string& key, StoreValue v) {
  values_[key] = std::move(v);
  // Only the key is noted, so ten writes to one key before a flush commit one row with the last
  // value.
  pending_.insert(key);
}

void Store::setInt(const std::string& key, std::int32_t value) { set(key, value); }
void Store::setFloat(const std::string& key, float value) { set(key, value); }
void Store::setString(const std::string& key, const std::string& value) { set(key, value); }

bool Store::flush() {
  if (!file_) {
    // Without a file there are two cases. A store meant to live in memory drops its pending keys
    // and reports success; one whose file failed to open keeps them and reports failure.
    if (!failedToOpen_) pending_.clear();
    return !failedToOpen_;
  }
  if (pending_.empty()) return true;
  std::vector<std::pair<std::string, StoreValue>> rows;
  rows.reserve(pending_.size());
  // at() finds each key, because set() stores the value before it adds the key and nothing erases
  // values once the store is open.
  for (const std::string& key : pending_) rows.emplace_back(key, values_.at(key));
  try {
    file_->commit(rows);
  } catch (const sql::Error& e) {
    log::error(std::string("store: flush failed, the changes are kept for the next one: ") + e.what());
    return false;
  }
  pending_.clear();
  return true;
}

namespace {
std::unique_ptr<Store>& current() {
  static std::unique_ptr<Store> s;
  return s;
}
}  // namespace

Store& store() {
  if (!current()) current() = Store::inMemory();
  return *current();
}

Store& openStore(const std::string& dataDir) {
  current().reset();  // flushes the old one before the new file is opened
  current() = Store::openFile((std::filesystem::path(dataDir) / "store.db").string());
  return *current();
}

void closeStore() { current().reset(); }

}  // namespace sb
