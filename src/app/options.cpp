/*
 * Turns the command line into an AppOptions and puts the chosen game speed into effect.
 * parseOptions reads the arguments from left to right and stops at the first bad one, returning a
 * message and no options, so callers test the options before using them. Defaults that depend on
 * several options are settled after the loop, which makes the order of the arguments irrelevant to
 * them. The small converters above it accept a text only when all of it fits the expected form.
 */
#include "app/options.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "fighter/BadLogic.h"
#include "menus/GameSpeed.h"
#include "platform/device/local_date.h"

namespace sb::app {

namespace {
constexpr float kFirstRunGameSpeed = 1.0f;  // what the first run stores as "GAMESPEED"
bool toDouble(const std::string& s, double& out) {
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  // The whole text has to be used up: "1.5" passes, "1.5x" stops at the x and fails. strtod also
  // accepts "inf" and "nan", so callers check the range themselves.
  return !s.empty() && end && *end == '\0';
}
bool toULL(const std::string& s, unsigned long long& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  // from_chars takes no sign or leading space and reports numbers that are too large, so "-1",
  // "+1" and an empty text all fail.
  return ec == std::errc() && p == s.data() + s.size();
}
// "WxH" with both sides from 64 to 16384.
bool toSize(const std::string& s, int& w, int& h) {
  const auto x = s.find('x');
  unsigned long long a = 0, b = 0;
  // The split is at the first x: "1280x720" gives 1280 and 720, while "1280x720x2" fails on
  // "720x2".
  if (x == std::string::npos || !toULL(s.substr(0, x), a) || !toULL(s.substr(x + 1), b)) return false;
  // Checked before the casts, so both values fit an int. The caller's width and height stay as
  // they were on failure.
  if (a < 64 || b < 64 || a > 16384 || b > 16384) return false;
  w = static_cast<int>(a);
  h = static_cast<int>(b);
  return true;
}
std::vector<std::string> splitList(const std::string& s) {
  std::vector<std::string> out;
  std::size_t from = 0;
  while (from <= s.size()) {
    // With no comma left, the end of the text serves as one, and the next start lies past it,
    // which ends the loop. "ID1,,ID2" gives ID1 and ID2, as empty pieces are dropped.
    const std::size_t comma = std::min(s.find(',', from), s.size());
    if (comma > from) out.push_back(s.substr(from, comma - from));
    from = comma + 1;
  }
  return out;
}
}  // namespace

// The defaults are spelled out by hand here, so a change to one in the code, such as the 60 frames
// before a screenshot, has to be made in this text too.
std::string usage() {
  return "Usage: stickbrawl [options]\n"
         "  --help                 show this text\n"
         "  --headless             run without a window on the virtual clock and print a summary\n"
         "  --scene NAME           scene to start (default: the first scene of the build list)\n"
         "  --seconds S            headless: seconds of simulated time to run (default 10)\n"
         "  --seed N               seed of every random number (default 1)\n"
         "  --bot                  a bot plays: presses the on-screen buttons and steers the fighters\n"
         "  --campaign             with --bot: go on from the end screen (next level after a win, retry after a loss)\n"
         "  --bot-boosters         with --bot: pause once a match and spend a booster when hurt or crowded\n"
         "  --bot-shop             the bot's errand at the menu: collect the daily reward, buy one of each\n"
         "                         booster, switch the music off and on; the run ends there\n"
         "  --report               headless: print the match report, one key: value a line\n"
         "  --soak N               headless: play N matches on seeds seed, seed+1, ...; fail on NaN or crash\n"
         "  --data-dir DIR         where saved progress and the log live (also STICKBRAWL_DATA)\n"
         "  --assets DIR           the game's assets folder (also STICKBRAWL_ASSETS)\n"
         "  --screenshot FILE      window: write a PNG screenshot after --frames frames and quit\n"
         "  --frames N             frames to render before the screenshot (default 60)\n"
         "  --window WxH           window size in points (default 1280x720; 2340x1080 is a 19.5:9 phone)\n"
         "  --fullscreen           start in full screen (F11 toggles)\n"
         "  --debug-physics        draw bodies, colliders and joints\n"
         "  --watch                window: reload the scene whenever a file under the assets folder changes\n"
         "                         (F5 reloads it at any time)\n"
         "  --remote-config URL    http(s) address of the remote values (also STICKBRAWL_REMOTE_CONFIG)\n"
         "  --ad-fail ID,ID        these ad units fail to load (tests)\n"
         "  --offline              the network reads as not reachable\n"
         "  --date YYYY-MM-DD      the date the game sees as today (daily rewards; also STICKBRAWL_DATE)\n"
         "  --game-speed X         game speed, 0 to 10 (default 1.0, the first-run setting; 0 plays as 0.1)\n";
}

ParseResult parseOptions(const std::vector<std::string>& args) {
  AppOptions o;
  auto bad = [](const std::string& what) { return ParseResult{std::nullopt, what}; };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Moves the loop's own index forward, so the value is not read again as an option. It is taken
    // whatever it looks like: "--scene --bot" asks for a scene called "--bot".
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) return false;
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      // Parsing goes on after this, so a bad argument further along still ends in an error instead
      // of the help text.
      o.help = true;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--bot") {
      o.bot = true;
    } else if (a == "--campaign") {
      o.campaign = true;
    } else if (a == "--bot-boosters") {
      o.botBoosters = true;
    } else if (a == "--bot-shop") {
      o.botShop = true;
    } else if (a == "--report") {
      o.report = true;
    } else if (a == "--fullscreen") {
      o.fullscreen = true;
    } else if (a == "--debug-physics") {
      o.debugPhysics = true;
    } else if (a == "--watch") {
      o.watch = true;
    } else if (a == "--offline") {
      o.offline = true;
    } else if (a == "--remote-config") {
      if (!value(o.remoteConfig) || o.remoteConfig.empty()) return bad("--remote-config needs an address");
    } else if (a == "--ad-fail") {
      if (!value(v) || v.empty()) return bad("--ad-fail needs ad unit identifiers separated by commas");
      o.failingAdUnits = splitList(v);
    } else if (a == "--scene") {
      // A shell can pass an empty argument, which counts as a value, hence the second test.
      if (!value(o.scene) || o.scene.empty()) return bad("--scene needs a scene name");
    } else if (a == "--data-dir") {
      if (!value(o.dataDir) || o.dataDir.empty()) return bad("--data-dir needs a folder");
    } else if (a == "--assets") {
      if (!value(o.assetsDir) || o.assetsDir.empty()) return bad("--assets needs a folder");
    } else if (a == "--screenshot") {
      if (!value(o.screenshot) || o.screenshot.empty()) return bad("--screenshot needs a file name");
    } else if (a == "--date") {
      if (!value(o.date) || !device::parseDate(o.date)) return bad("--date needs a calendar date as YYYY-MM-DD");
    } else if (a == "--seconds") {
      // Written as a negated comparison because NaN compares false with everything and so is
      // refused here. Infinity falls to the upper limit.
      if (!value(v) || !toDouble(v, o.seconds) || !(o.seconds > 0) || o.seconds > 1e6)
        return bad("--seconds needs a positive number of seconds");
      o.secondsGiven = true;
    } else if (a == "--game-speed") {
      double speed = 0;
      // NaN would pass both range comparisons, so it is ruled out separately.
      if (!value(v) || !toDouble(v, speed) || !std::isfinite(speed) || speed < 0 || speed > 10)
        return bad("--game-speed needs a number from 0 to 10");
      o.gameSpeed = static_cast<float>(speed);
    } else if (a == "--seed") {
      if (!value(v) || !toULL(v, o.seed)) return bad("--seed needs a whole number");
    } else if (a == "--soak") {
      unsigned long long n = 0;
      // Zero is refused because a soak count of 0 is how the runner recognises a single match. The
      // upper limit keeps the cast to int in range.
      if (!value(v) || !toULL(v, n) || n == 0 || n > 100000) return bad("--soak needs a positive number of matches");
      o.soak = static_cast<int>(n);
    } else if (a == "--window") {
      if (!value(v) || !toSize(v, o.windowWidth, o.windowHeight)) return bad("--window needs a size like 1920x1080");
      // Tells the window run not to replace this size with the remembered one.
      o.windowGiven = true;
    } else if (a == "--frames") {
      unsigned long long n = 0;
      if (!value(v) || !toULL(v, n) || n == 0 || n > 1000000) return bad("--frames needs a positive whole number");
      o.frames = static_cast<int>(n);
    } else {
      return bad("unknown option \"" + a + "\"");
    }
  }
  // 0 stands for a frame count that was not given, which is why --frames refuses it.
  if (!o.screenshot.empty() && o.frames == 0) o.frames = 60;
  if (o.campaign || o.botBoosters || o.botShop) o.bot = true;  // all are ways for the bot to play
  // From the launch scene through the menu: longer than a plain run's default.
  if (o.botShop && !o.secondsGiven) o.seconds = 120;
  return {o, {}};
}

// A scene started from the command line gets no menu to copy the stored speed in: it plays at the first-run
// setting, 1.0, unless --game-speed pins one (which every later level load through the menus keeps too).
void applyGameSpeed(const AppOptions& options) {
  game_speed::pin(options.gameSpeed);
  // speedVelocity is shared by the whole process, so it is set at the start of each run and does
  // not keep the value an earlier match left.
  BadLogic::speedVelocity = options.gameSpeed.value_or(kFirstRunGameSpeed);
}

}  // namespace sb::app
