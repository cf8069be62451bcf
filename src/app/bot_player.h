#pragma once
// The whole bot: it reads the screen, lets the screen rules (bot_rules.h) choose a button and presses it with
// a finger through the input service, and steers the fighters through the joystick axes (bot.h): both of
// them in a two-player level, one on each joystick.
#include <cstdint>
#include <optional>
#include <string>

#include "app/bot.h"
#include "app/bot_rules.h"
#include "platform/core/math.h"

namespace sb::app {

struct AppOptions;

class BotPlayer {
 public:
  BotPlayer(Runtime& rt, const AppOptions& opts, std::uint64_t seed);
  ~BotPlayer();
  BotPlayer(const BotPlayer&) = delete;
  BotPlayer& operator=(const BotPlayer&) = delete;

  // Before every frame.
  void beforeFrame();
  // A rule said the run has reached its end (the end screen, without --campaign).
  bool stopRequested() const { return stop_; }
  int presses() const { return presses_; }
  const std::string& lastPressed() const { return lastPressed_; }
  const BotMemory& memory() const { return memory_; }

 private:
  void readScreen(double now);
  void pressOrWait(double now);
  void dragOn(double now);

  Runtime& rt_;
  const AppOptions& opts_;
  Bot fighter1_, fighter2_;
  BotMemory memory_;
  ScreenView screen_;
  std::string shownNames_;  // the buttons on screen, and since when they have been the same
  double shownSince_ = 0;
  std::int64_t sceneLoads_ = -1;
  long long frames_ = 0;
  std::optional<Vec2> held_;  // the finger is down here; it lifts next frame
  std::optional<BotTurn::Drag> drag_;  // a swipe under way
  int dragFrame_ = 0;
  double quietUntil_ = 0;     // after a press the screen gets a moment to change
  int presses_ = 0;
  std::string lastPressed_;
  bool stop_ = false;
};

}  // namespace sb::app
