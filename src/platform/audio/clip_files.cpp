#include "platform/audio/clip_files.h"

#include <filesystem>
#include <map>

#include "platform/audio/wav_info.h"
#include "platform/runtime/runtime.h"

namespace sb {

std::string clipFile(const std::string& clipPath) {
  const std::string assets = Runtime::hasCurrent() ? Runtime::current().assetsDir() : std::string(SB_ASSETS_DIR);
  return (std::filesystem::path(assets) / clipPath).string();
}

std::optional<float> clipSeconds(const std::string& clipPath, std::string* why) {
  // Sources ask every frame; a header is read once. Unreadable files are not remembered, so a file that
  // appears later is found.
  static std::map<std::string, float> known;
  const std::string file = clipFile(clipPath);
  if (const auto it = known.find(file); it != known.end()) return it->second;
  const std::optional<WavInfo> info = readWavInfo(file, why);
  if (!info) return std::nullopt;
  return known[file] = static_cast<float>(info->seconds());
}

}  // namespace sb
