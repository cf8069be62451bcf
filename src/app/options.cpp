#include "app/options.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "fighter/BadLogic.h"

namespace sb::app {

namespace {
bool toDouble(const std::string& s, double& out) {
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  return !s.empty() && end && *end == '\0';
}
bool toULL(const std::string& s, unsigned long long& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}
}  // namespace

std::string usage() {
  return "Usage: stickbrawl [options]\n"
         "  --help                 show this text\n"
         "  --headless             run without a window on the virtual clock and print a summary\n"
         "  --scene NAME           scene to start (default: the first scene of the build list)\n"
         "  --seconds S            headless: seconds of simulated time to run (default 10)\n"
         "  --seed N               seed of every random number (default 1)\n"
         "  --bot                  a bot steers the player through the joystick axes\n"
         "  --report               headless: print the match report, one key: value a line\n"
         "  --soak N               headless: play N matches on seeds seed, seed+1, ...; fail on NaN or crash\n"
         "  --data-dir DIR         where saved progress and the log live (also STICKBRAWL_DATA)\n"
         "  --assets DIR           the game's assets folder (also STICKBRAWL_ASSETS)\n"
         "  --screenshot FILE      window: write a PNG screenshot after --frames frames and quit\n"
         "  --frames N             frames to render before the screenshot (default 60)\n"
         "  --fullscreen           start in full screen (F11 toggles)\n"
         "  --debug-physics        draw bodies, colliders and joints\n"
         "  --game-speed X         game speed, 0 to 10 (default 1.0, the first-run setting; 0 plays as 0.1)\n";
}

ParseResult parseOptions(const std::vector<std::string>& args) {
  AppOptions o;
  auto bad = [](const std::string& what) { return ParseResult{std::nullopt, what}; };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) return false;
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--bot") {
      o.bot = true;
    } else if (a == "--report") {
      o.report = true;
    } else if (a == "--fullscreen") {
      o.fullscreen = true;
    } else if (a == "--debug-physics") {
      o.debugPhysics = true;
    } else if (a == "--scene") {
      if (!value(o.scene) || o.scene.empty()) return bad("--scene needs a scene name");
    } else if (a == "--data-dir") {
      if (!value(o.dataDir) || o.dataDir.empty()) return bad("--data-dir needs a folder");
    } else if (a == "--assets") {
      if (!value(o.assetsDir) || o.assetsDir.empty()) return bad("--assets needs a folder");
    } else if (a == "--screenshot") {
      if (!value(o.screenshot) || o.screenshot.empty()) return bad("--screenshot needs a file name");
    } else if (a == "--seconds") {
      if (!value(v) || !toDouble(v, o.seconds) || !(o.seconds > 0) || o.seconds > 1e6)
        return bad("--seconds needs a positive number of seconds");
      o.secondsGiven = true;
    } else if (a == "--game-speed") {
      double speed = 0;
      if (!value(v) || !toDouble(v, speed) || !std::isfinite(speed) || speed < 0 || speed > 10)
        return bad("--game-speed needs a number from 0 to 10");
      o.gameSpeed = static_cast<float>(speed);
    } else if (a == "--seed") {
      if (!value(v) || !toULL(v, o.seed)) return bad("--seed needs a whole number");
    } else if (a == "--soak") {
      unsigned long long n = 0;
      if (!value(v) || !toULL(v, n) || n == 0 || n > 100000) return bad("--soak needs a positive number of matches");
      o.soak = static_cast<int>(n);
    } else if (a == "--frames") {
      unsigned long long n = 0;
      if (!value(v) || !toULL(v, n) || n == 0 || n > 1000000) return bad("--frames needs a positive whole number");
      o.frames = static_cast<int>(n);
    } else {
      return bad("unknown option \"" + a + "\"");
    }
  }
  if (!o.screenshot.empty() && o.frames == 0) o.frames = 60;
  return {o, {}};
}

void applyGameSpeed(const AppOptions& options) {
  BadLogic::gameSpeedOverride = options.gameSpeed;
  BadLogic::applyGameSpeed(BadLogic::kFirstRunGameSpeed);
}

}  // namespace sb::app
