#include "platform/device/directory.h"

#include <filesystem>
#include <system_error>

#include "platform/runtime/log.h"

namespace sb::device {

bool createDirectory(const std::string& path) {
  std::error_code ec;
  std::filesystem::create_directories(path, ec);
  if (std::filesystem::is_directory(path)) return true;
  log::warn("cannot create directory " + path + ": " +
            (ec ? ec.message() : "a file of that name is in the way"));
  return false;
}

}  // namespace sb::device
