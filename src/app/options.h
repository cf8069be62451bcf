#pragma once
// The command line of build/stickbrawl.
#include <optional>
#include <string>
#include <vector>

namespace sb::app {

struct AppOptions {
  bool help = false;
  bool headless = false;
  std::string scene;          // empty: the game's own first scene
  double seconds = 10.0;      // headless run length in simulated (real, virtual-clock) seconds
  bool secondsGiven = false;
  unsigned long long seed = 1;
  bool bot = false;
  bool report = false;
  int soak = 0;               // headless: this many matches on seeds seed, seed + 1, ...
  std::string dataDir;        // empty: STICKBRAWL_DATA, else the XDG data folder
  std::string assetsDir;      // empty: STICKBRAWL_ASSETS, else the built-in path
  std::string screenshot;     // window build: write a PNG after `frames` frames and quit
  int frames = 0;
  bool fullscreen = false;
  bool debugPhysics = false;
  std::string date;           // "YYYY-MM-DD": the device's date for this run (also STICKBRAWL_DATE); empty: the clock
  std::string remoteConfig;              // empty: STICKBRAWL_REMOTE_CONFIG, else no remote configuration
  std::vector<std::string> failingAdUnits;  // --ad-fail ID,ID
  bool offline = false;                  // the network reads as not reachable
};

struct ParseResult {
  std::optional<AppOptions> options;
  std::string error;  // set when options is empty
};

ParseResult parseOptions(const std::vector<std::string>& args);
std::string usage();

}  // namespace sb::app
