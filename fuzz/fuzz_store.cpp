// The store's reading of a file it did not write: any bytes as store.db (a damaged file goes aside), or, when the
// input starts with 'R', a real store file whose rows the rest of the input describes (values of the wrong kind,
// unknown kinds, blobs, nulls, odd keys), written with bound parameters. Every key is then read as every type,
// written and flushed.
#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <filesystem>
#include <string>

#include "fuzz_assets.h"
#include "platform/runtime/log.h"
#include "platform/store/store.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  sb::log::setQuiet(true);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::path(sbfuzz::assetsDir()) / "store";
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string file = (dir / "store.db").string();
  const std::string input(reinterpret_cast<const char*>(data), size);
  if (!input.empty() && input[0] == 'R') {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_exec(db,
                 "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value);"
                 "PRAGMA user_version = 1;",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* put = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs VALUES (?1, ?2, ?3)", -1, &put, nullptr);
    // Each row: kind, value type, key length, key, value length, value.
    std::size_t at = 1;
    const auto take = [&](std::size_t n) {
      const std::string piece = input.substr(std::min(at, input.size()), n);
      at += n;
      return piece;
    };
    while (at + 3 <= input.size()) {
      const int kind = static_cast<signed char>(input[at++]);
      const int valueType = input[at++] % 5;
      const std::string key = take(static_cast<unsigned char>(input[at++]) % 32);
      const std::string value = take(at < input.size() ? static_cast<unsigned char>(input[at++]) % 64 : 0);
      sqlite3_bind_text(put, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
      sqlite3_bind_int(put, 2, kind);
      switch (valueType) {
        case 0: sqlite3_bind_int64(put, 3, static_cast<sqlite3_int64>(std::hash<std::string>{}(value))); break;
        case 1: sqlite3_bind_double(put, 3, value.empty() ? 0.0 : static_cast<double>(value[0]) * 1e300); break;
        case 2: sqlite3_bind_text(put, 3, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT); break;
        case 3: sqlite3_bind_blob(put, 3, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT); break;
        default: sqlite3_bind_null(put, 3); break;
      }
      sqlite3_step(put);
      sqlite3_reset(put);
    }
    sqlite3_finalize(put);
    sqlite3_close(db);
  } else {
    sbfuzz::writeFile(file, data, size);
  }
  auto store = sb::Store::openFile(file);
  for (const char* key : {"COIN", "GAMESPEED", "MODE_CONTINUE", "Classic1", ""}) {
    (void)store->getInt(key), (void)store->getFloat(key), (void)store->getString(key);
    store->setInt(key, 1);
  }
  store->flush();
  return 0;
}
