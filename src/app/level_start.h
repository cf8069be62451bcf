#pragma once
// A scene started straight from the command line (`--scene Classic_3`), made ready the way the menu would
// make it: the first-run set-up on a fresh store, the stored game speed, the wallet read from the store, the mode
// catalogue registered, and the current mode and level (RAMMode) filled when the scene is a level.
#include <string>

namespace sb::app {

// Throws sb::LoadError when the mode catalogue cannot be read.
void prepareDirectStart(const std::string& assetsDir, const std::string& scene);

}  // namespace sb::app
