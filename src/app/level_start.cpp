#include "app/level_start.h"

#include "menus/CoinManager.h"
#include "menus/GameSpeed.h"
#include "menus/RAMMode.h"
#include "menus/StartManager.h"

namespace sb::app {

void prepareDirectStart(const std::string& assetsDir, const std::string& scene) {
  // The same saved state as a start through the menu: a fresh store gets its first-run values.
  StartManager::firstRunSetup();
  game_speed::copyStoredIntoPlay();
  // Without this the first kill would store a wallet counted from 0 over the saved one.
  CoinManager::GetCoin();
  CoinManager::GetToltalStar();
  if (!RAMMode::MODEINFOS) {
    RAMMode::MODEINFOS = loadModeCatalogue(assetsDir);
    // Chained as the mode list chains them: each mode leads to the one after it; the last keeps its own.
    ModeCatalogue& modes = *RAMMode::MODEINFOS;
    for (std::size_t i = 0; i + 1 < modes.size(); ++i) modes[i].keyNext = modes[i + 1].keyMode;
  }
  RAMMode::replayLevel = false;  // a fresh start, not a restart
  RAMMode::enterLevelByName(scene);
}

}  // namespace sb::app
