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
  bool campaign = false;      // the bot goes on from the end screen: next level after a win, again after a loss
  bool botBoosters = false;   // the bot pauses once a match and spends a booster
  bool botShop = false;       // the bot's errand at the menu: daily reward, one of each booster, music off and on
  bool report = false;
  int soak = 0;               // headless: this many matches on seeds seed, seed + 1, ...
  std::string dataDir;        // empty: STICKBRAWL_DATA, else the XDG data folder
  std::string assetsDir;      // empty: STICKBRAWL_ASSETS, else the built-in path
  std::string screenshot;     // window build: write a PNG after `frames` frames and quit
  int frames = 0;
  int windowWidth = 1280;     // --window WxH, in points
  int windowHeight = 720;
  bool windowGiven = false;   // --window was given: it wins over the size kept from the last run
  bool fullscreen = false;
  bool debugPhysics = false;
  bool watch = false;         // window build: reload the scene whenever a file under the assets folder changes
  std::string date;           // "YYYY-MM-DD": the device's date for this run (also STICKBRAWL_DATE); empty: the clock
  std::string remoteConfig;              // empty: STICKBRAWL_REMOTE_CONFIG, else no remote configuration
  std::vector<std::string> failingAdUnits;  // --ad-fail ID,ID
  bool offline = false;                  // the network reads as not reachable
  std::optional<float> gameSpeed;        // --game-speed: pinned over the stored setting at every level load
};

struct ParseResult {
  std::optional<AppOptions> options;
  std::string error;  // set when options is empty
};

ParseResult parseOptions(const std::vector<std::string>& args);
// Writes the game speed into the match flags before a scene loads: the --game-speed pin (game_speed::pin, which
// the menus' copy of the stored setting then keeps), else the first-run setting 1.0.
void applyGameSpeed(const AppOptions& options);
std::string usage();

}  // namespace sb::app
