#include "app/bot_player.h"

#include "app/options.h"
#include "platform/input/axes.h"
#include "platform/input/input_service.h"
#include "platform/runtime/log.h"
#include "platform/runtime/runtime.h"

namespace sb::app {

namespace {
constexpr FingerId kBotFinger = 7001;  // far from touch ids and the mouse
constexpr int kReadEveryFrames = 6;    // a person does not re-read the screen 60 times a second
constexpr double kReadingSeconds = 0.3;  // the screen must have stood still this long before the bot acts
constexpr double kAfterPressSeconds = 0.35;
}  // namespace

BotPlayer::BotPlayer(Runtime& rt, const AppOptions& opts, std::uint64_t seed)
    : rt_(rt), opts_(opts), fighter1_(rt, seed, 1), fighter2_(rt, seed, 2) {}

BotPlayer::~BotPlayer() {
  if (held_)
    if (auto* input = InputService::find()) input->releaseFinger(kBotFinger, *held_);
}

void BotPlayer::beforeFrame() {
  const double now = rt_.time().realtimeSinceStartup();
  if (rt_.sceneLoads() != sceneLoads_) {
    sceneLoads_ = rt_.sceneLoads();
    memory_.match.clear();
    shownNames_.clear();
    screen_ = ScreenView();
    held_.reset();  // the press went with the old scene's widgets
    quietUntil_ = now + kAfterPressSeconds;
  }
  if (fighter1_.hasFighter()) fighter1_.drive();
  if (fighter2_.hasFighter()) fighter2_.drive();

  if (held_) {
    if (auto* input = InputService::find()) input->releaseFinger(kBotFinger, *held_);
    held_.reset();
    return;
  }
  if (frames_++ % kReadEveryFrames == 0) {
    readScreen(now);
    pressOrWait(now);
  }
}

void BotPlayer::readScreen(double now) {
  screen_ = ScreenView::read();
  std::string names = screen_.names();
  if (names != shownNames_) {
    shownNames_ = std::move(names);
    shownSince_ = now;
  }
}

void BotPlayer::pressOrWait(double now) {
  if (now < quietUntil_ || now - shownSince_ < kReadingSeconds || stop_) return;
  BotTurn turn{rt_, opts_, memory_, screen_, now};
  for (const BotRule& rule : botRules()) {
    const std::optional<std::string> choice = rule.choose(turn);
    if (turn.stop) {
      stop_ = true;
      return;
    }
    if (turn.hold) return;
    if (!choice) continue;
    const ScreenButton* button = screen_.find(*choice);
    if (!button) continue;  // a rule named a button that is not there: the next rule may know better
    auto* input = InputService::find();
    if (!input) return;
    input->pressFinger(kBotFinger, button->centre);
    held_ = button->centre;
    ++presses_;
    lastPressed_ = button->name;
    memory_.match["pressed:" + button->name] += 1;
    log::info("bot: frame " + std::to_string(rt_.time().frameCount()) + ": " + rule.name + " presses " + button->name);
    quietUntil_ = now + kAfterPressSeconds;
    return;
  }
}

}  // namespace sb::app
