#pragma once
// Moving a damaged file out of the way without losing it.
#include <string>

namespace sb {

// Renames path to "<path>.damaged-YYYYMMDD-HHMMSS" (with "-2", "-3"... when that name is taken, so an
// earlier copy is never overwritten), together with its SQLite companions "-wal" and "-shm".
// Returns the new name. Throws std::runtime_error when the file cannot be moved.
std::string keepAside(const std::string& path);

// The companions "-wal" and "-shm" of a file as they are before SQLite opens it: closing a connection
// checkpoints and deletes them, so a damaged file found on opening would otherwise go aside without them.
class CompanionSnapshot {
 public:
  explicit CompanionSnapshot(const std::string& path);
  // Writes the snapshot beside the kept-aside file wherever SQLite removed a companion meanwhile.
  void restoreBeside(const std::string& aside) const;

 private:
  std::string wal_, shm_;
  bool hadWal_ = false, hadShm_ = false;
};

}  // namespace sb
