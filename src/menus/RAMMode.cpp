/*
 * Records which mode and level is being played, either from values the caller already has or from
 * a level scene's name. enterLevelByName splits the name, finds the mode through _MODEINFO, reads
 * the level's stored state and passes everything to enterLevel. Name lookups fail until MODEINFOS
 * has been registered.
 */
#include "menus/RAMMode.h"

#include <charconv>

#include "platform/store/store.h"

std::string RAMMode::nameMode = "Classic";
std::string RAMMode::nameLevel = "1";
std::string RAMMode::nameUI = "Classic";
std::string RAMMode::keyModeNext;
std::int32_t RAMMode::maxlevel = 0;
bool RAMMode::replay = true;
bool RAMMode::replayLevel = false;
std::shared_ptr<ModeCatalogue> RAMMode::MODEINFOS;
const MODEINFO* RAMMode::CURMODEINFO = nullptr;

const MODEINFO* RAMMode::_MODEINFO(const std::string& key) {
  if (!MODEINFOS) return nullptr;
  // The result points into the catalogue itself, so it must not be used after the catalogue is
  // released.
  for (const MODEINFO& m : *MODEINFOS)
    if (m.keyMode == key) return CURMODEINFO = &m;
  return nullptr;
}

bool RAMMode::enterLevelByName(const std::string& sceneName) {
  // Cut at the last underscore, so a mode key may contain underscores itself: "Classic_3" gives
  // "Classic" and 3.
  const auto cut = sceneName.rfind('_');
  if (cut == std::string::npos || cut == 0 || cut + 1 == sceneName.size()) return false;
  int level = 0;
  const char* first = sceneName.data() + cut + 1;
  const char* last = sceneName.data() + sceneName.size();
  const auto [end, ec] = std::from_chars(first, last, level);
  // The number must fill the rest of the name: "Classic_3b" and "Classic_0" are refused.
  if (ec != std::errc() || end != last || level < 1) return false;
  const MODEINFO* mode = _MODEINFO(sceneName.substr(0, cut));
  if (!mode) return false;
  const std::int32_t state = sb::store().getInt(mode->keyMode + std::to_string(level));
  enterLevel(mode->keyMode, *mode, level, state != 0 && state != 4);
  return true;
}

void RAMMode::enterLevel(const std::string& key, const MODEINFO& mode, std::int32_t level, bool replayed) {
  nameMode = key;
  nameLevel = std::to_string(level);
  nameUI = mode.nameUI;
  maxlevel = mode.maxLevel;
  keyModeNext = mode.keyNext;
  replay = replayed;
}

void RAMMode::reset() {
  nameMode = "Classic";
  nameLevel = "1";
  nameUI = "Classic";
  keyModeNext.clear();
  maxlevel = 0;
  replay = true;
  replayLevel = false;
  MODEINFOS.reset();
  CURMODEINFO = nullptr;
}
