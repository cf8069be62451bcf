/*
 * Holds run-time pictures in one map by name and stamps each accepted picture with a new version
 * number.
 */
#include "platform/render/texture_registry.h"

#include <map>

namespace sb {

namespace {
std::map<std::string, RuntimeTexture>& registry() {
  static std::map<std::string, RuntimeTexture> textures;
  return textures;
}
// Shared by all names and not reset on removal, so a name removed and set again cannot repeat an
// earlier version.
std::uint64_t gNextVersion = 0;
}  // namespace

bool setTexture(const std::string& name, int width, int height, std::vector<std::uint8_t> rgba) {
  if (width <= 0 || height <= 0 ||
      rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)
    return false;
  registry()[name] = {width, height, std::move(rgba), ++gNextVersion};
  return true;
}

void removeTexture(const std::string& name) { registry().erase(name); }

const RuntimeTexture* findTexture(const std::string& name) {
  const auto it = registry().find(name);
  return it == registry().end() ? nullptr : &it->second;
}

}  // namespace sb
