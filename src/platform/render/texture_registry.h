#pragma once
// Pictures made at run time (fetched images, generated textures), by name. Kept as pixels so headless runs
// can set and read them; the renderer uploads a picture when it is first drawn and again after it changes.
// Painter::image() looks a name up here before it looks for a file under assets/.
#include <cstdint>
#include <string>
#include <vector>

namespace sb {

struct RuntimeTexture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // width * height * 4 bytes, rows from the top
  std::uint64_t version = 0;       // grows at every change
};

// Replaces the picture under name. Returns false (and keeps the old one) when the sizes do not match.
bool setTexture(const std::string& name, int width, int height, std::vector<std::uint8_t> rgba);
void removeTexture(const std::string& name);
const RuntimeTexture* findTexture(const std::string& name);

}  // namespace sb
