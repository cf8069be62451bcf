#pragma once
// One entry of the mode catalogue: a mode's key, display name, level count, unlock price, picture and the key of
// the mode after it. The catalogue is data (assets/modes.json); the menu registers it in RAMMode.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/fields.h"

struct MODEINFO {
  std::string keyMode;
  std::string nameUI;
  std::int32_t maxLevel = 0;
  std::int32_t price = 0;
  std::string imageMode;  // picture under assets/, shown on the mode's button
  std::string keyNext;    // filled in by the catalogue when it starts; the last entry keeps its own
};

using ModeCatalogue = std::vector<MODEINFO>;

// {"keyMode": "Classic", "nameUI": "Classic", "maxLevel": 10, "price": 0, "imageMode": "...", "keyNext": ""}
template <>
struct sb::FieldCodec<MODEINFO> {
  static void read(MODEINFO& v, const nlohmann::json& j, sb::LoadContext& ctx);
};

// Reads a catalogue file ({"modes": [...]}) under the assets folder. Throws sb::LoadError naming the file.
std::shared_ptr<ModeCatalogue> loadModeCatalogue(const std::string& assetsDir, const std::string& file = "modes.json");
