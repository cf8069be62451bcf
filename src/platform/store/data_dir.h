#pragma once
// Where the game keeps the user's data (the store, the log): one folder, chosen once at start-up.
#include <string>

namespace sb {

// Everything the choice depends on; empty means "not given".
struct DataDirSources {
  std::string option;        // --data-dir DIR
  std::string envOverride;   // $STICKBRAWL_DATA
  std::string xdgDataHome;   // $XDG_DATA_HOME (ignored unless absolute, as XDG asks)
  std::string home;          // $HOME, or the account's home folder
};

// The folder, without touching the disk: option > STICKBRAWL_DATA > $XDG_DATA_HOME/stickbrawl >
// ~/.local/share/stickbrawl. Empty when nothing at all is known (no home folder).
std::string chooseDataDir(const DataDirSources& s);

// The sources as this process sees them (the environment and the account), with the given option.
DataDirSources dataDirSources(const std::string& option = {});

// Chooses the folder and creates it (with its parents). Throws std::runtime_error naming the folder
// when there is none or it cannot be created.
std::string dataDir(const std::string& option = {});

}  // namespace sb
