#pragma once
// Moving a damaged file out of the way without losing it.
#include <string>

namespace sb {

// Renames path to "<path>.damaged-YYYYMMDD-HHMMSS" (with "-2", "-3"... when that name is taken, so an
// earlier copy is never overwritten), together with its SQLite companions "-wal" and "-shm".
// Returns the new name. Throws std::runtime_error when the file cannot be moved.
std::string keepAside(const std::string& path);

}  // namespace sb
