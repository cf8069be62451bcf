#pragma once
// The current mode and level: static, alive for the whole run, written by the level list, Continue and the match
// controller's next-level path, and read by the match scenes.
#include <cstdint>
#include <memory>
#include <string>

#include "menus/MODEINFO.h"

class RAMMode {
 public:
  RAMMode() = delete;

  static std::string nameMode;     // key of the current mode
  static std::string nameLevel;    // current level number as decimal text
  static std::string nameUI;       // display name of the current mode
  static std::string keyModeNext;  // key of the mode after the current one
  static std::int32_t maxlevel;    // level count of the current mode
  static bool replay;              // the current level had been won before it was entered
  static bool replayLevel;         // set by a restart: the reloaded level skips its tutorial and mission panel

  // The registered catalogue. Shared with the mode list that registered it, so a keyNext filled in after the
  // registration is seen here too, and it outlives the menu scene.
  static std::shared_ptr<ModeCatalogue> MODEINFOS;
  static const MODEINFO* CURMODEINFO;  // the entry last found by _MODEINFO

  // The first registered entry with that key; it becomes CURMODEINFO. Null when there is none: a key that is
  // not in the catalogue is "not found", never the previously found mode.
  static const MODEINFO* _MODEINFO(const std::string& key);

  // Fills the record for level `level` of the mode `key`, from its catalogue entry (the empty entry when the
  // key is unknown): what the level list, Continue and a start by name all do before the level loads.
  static void enterLevel(const std::string& key, const MODEINFO& mode, std::int32_t level, bool replayed);

  // A level scene started without the menu (a test, `--scene Classic_3`): fills the record as the level list
  // would, from the scene name "<mode key>_<level>" and the registered catalogue. Other names change nothing.
  // Returns whether the name was a level of a known mode.
  static bool enterLevelByName(const std::string& sceneName);

  // Values at program start (tests).
  static void reset();
};
