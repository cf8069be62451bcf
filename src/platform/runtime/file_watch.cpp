#include "platform/runtime/file_watch.h"

#include <filesystem>
#include <system_error>
#include <utility>

namespace sb {

namespace fs = std::filesystem;

FileWatch::FileWatch(std::string folder) : folder_(std::move(folder)), last_(snapshot()) {}

std::map<std::string, FileWatch::Stamp> FileWatch::snapshot() const {
  std::map<std::string, Stamp> out;
  std::error_code ec;
  // A file that goes away during the walk (an editor saving through a temporary) is simply not listed.
  for (fs::recursive_directory_iterator it(folder_, fs::directory_options::skip_permission_denied, ec), end;
       !ec && it != end; it.increment(ec)) {
    std::error_code fileEc;
    if (!it->is_regular_file(fileEc) || fileEc) continue;
    const auto time = it->last_write_time(fileEc);
    const auto size = it->file_size(fileEc);
    if (fileEc) continue;
    out[it->path().string()] = Stamp{static_cast<std::int64_t>(time.time_since_epoch().count()), size};
  }
  return out;
}

bool FileWatch::changed() {
  auto now = snapshot();
  if (now == last_) return false;
  last_ = std::move(now);
  return true;
}

}  // namespace sb
