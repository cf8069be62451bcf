#pragma once
// FileWatch: notices when any file under a folder is added, removed or rewritten, by comparing the files'
// sizes and modification times with the last look. A look walks the folder (a few hundred files: well under
// a millisecond), so callers look a few times a second at most.
#include <cstdint>
#include <map>
#include <string>

namespace sb {

class FileWatch {
 public:
  explicit FileWatch(std::string folder);
  // True when something changed since the last call (or since construction).
  bool changed();
  const std::string& folder() const { return folder_; }

 private:
  struct Stamp {
    std::int64_t mtime = 0;
    std::uintmax_t size = 0;
    bool operator==(const Stamp&) const = default;
  };
  std::map<std::string, Stamp> snapshot() const;

  std::string folder_;
  std::map<std::string, Stamp> last_;
};

}  // namespace sb
