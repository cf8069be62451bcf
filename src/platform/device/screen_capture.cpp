#include "platform/device/screen_capture.h"

#include <filesystem>

#include "platform/device/directory.h"
#include "platform/render/screenshot.h"
#include "platform/runtime/log.h"

namespace sb::device {
namespace {
std::string& folder() {
  static std::string f = "screenshots";
  return f;
}

bool staysInside(const std::filesystem::path& p) {
  if (p.empty() || p.is_absolute() || p.has_root_name()) return false;
  for (const auto& part : p)
    if (part == "..") return false;
  return true;
}
}  // namespace

void setScreenshotsFolder(const std::string& f) { folder() = f.empty() ? "screenshots" : f; }

const std::string& screenshotsFolder() { return folder(); }

bool saveScreenCapture(const std::string& relativePath) {
  const std::filesystem::path rel(relativePath);
  if (!staysInside(rel)) {
    log::warn("screenshot: refused a path outside the screenshots folder: " + relativePath);
    return false;
  }
  const std::filesystem::path full = std::filesystem::path(folder()) / rel;
  if (!createDirectory(full.parent_path().string())) return false;
  return saveScreenshot(full.string());
}

}  // namespace sb::device
