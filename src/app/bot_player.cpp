/*
 * Plays one frame at a time: the fighters are steered first, then the finger does at most one
 * thing. A finger that is down is lifted or moved on before the screen is read again, so presses
 * and swipes never overlap. With the finger up, one frame in six reads the screen and asks the
 * rules in order, and the first usable answer becomes a press or a swipe.
 */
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
constexpr int kDragFrames = 12;  // a swipe takes a fifth of a second
}  // namespace

BotPlayer::BotPlayer(Runtime& rt, const AppOptions& opts, std::uint64_t seed)
    : rt_(rt), opts_(opts), fighter1_(rt, seed, 1), fighter2_(rt, seed, 2) {}

BotPlayer::~BotPlayer() {
  if (held_ || drag_)
    if (auto* input = InputService::find()) input->releaseFinger(kBotFinger);
}

void BotPlayer::beforeFrame() {
  const double now = rt_.time().realtimeSinceStartup();
  if (rt_.sceneLoads() != sceneLoads_) {
    sceneLoads_ = rt_.sceneLoads();
    memory_.match.clear();
    shownNames_.clear();
    screen_ = ScreenView();
    held_.reset();  // the press went with the old scene's widgets
    drag_.reset();
    quietUntil_ = now + kAfterPressSeconds;
  }
  if (fighter1_.hasFighter()) fighter1_.drive();
  if (fighter2_.hasFighter()) fighter2_.drive();

  if (held_) {
    if (auto* input = InputService::find()) input->releaseFinger(kBotFinger, *held_);
    held_.reset();
    return;
  }
  if (drag_) return dragOn(now);
  // frames_ stands still while the finger is busy, so the reads fall on free frames 0, 6, 12 and
  // so on.
  if (frames_++ % kReadEveryFrames == 0) {
    readScreen(now);
    pressOrWait(now);
  }
}

void BotPlayer::readScreen(double now) {
  screen_ = ScreenView::read();
  std::string names = screen_.names();
  // While the names stay equal shownSince_ keeps its old time, which is how pressOrWait measures
  // that the screen stood still.
  if (names != shownNames_) {
    shownNames_ = std::move(names);
    shownSince_ = now;
  }
}

void BotPlayer::pressOrWait(double now) {
  // Names that changed at 10.0 allow a press from 10.3 on; a press at 10.3 blocks the next one
  // until 10.65. stop_ is never cleared, so nothing is pressed after it.
  if (now < quietUntil_ || now - shownSince_ < kReadingSeconds || stop_) return;
  BotTurn turn{rt_, opts_, memory_, screen_, now, false, false, std::nullopt};
  for (const BotRule& rule : botRules()) {
    const std::optional<std::string> choice = rule.choose(turn);
    // The flags count before the choice: when a rule sets stop, hold or drag, the name it returned
    // is ignored.
    if (turn.stop) {
      stop_ = true;
      return;
    }
    if (turn.hold) return;
    if (turn.drag) {
      auto* input = InputService::find();
      if (!input) return;
      input->pressFinger(kBotFinger, turn.drag->from);
      drag_ = turn.drag;
      dragFrame_ = 0;
      log::info("bot: frame " + std::to_string(rt_.time().frameCount()) + ": " + rule.name + " drags from " +
                std::to_string(static_cast<int>(drag_->from.x)) + "," + std::to_string(static_cast<int>(drag_->from.y)) +
                " to " + std::to_string(static_cast<int>(drag_->to.x)) + "," + std::to_string(static_cast<int>(drag_->to.y)));
      return;
    }
    if (!choice) continue;
    const ScreenButton* button = screen_.find(*choice);
    if (!button) continue;  // a rule named a button that is not there: the next rule may know better
    auto* input = InputService::find();
    if (!input) return;
    input->pressFinger(kBotFinger, button->centre);
    held_ = button->centre;
    ++presses_;
    lastPressed_ = button->name;
    // Kept in match, so the count starts again with the next scene.
    memory_.match["pressed:" + button->name] += 1;
    log::info("bot: frame " + std::to_string(rt_.time().frameCount()) + ": " + rule.name + " presses " + button->name);
    quietUntil_ = now + kAfterPressSeconds;
    return;
  }
}

void BotPlayer::dragOn(double now) {
  auto* input = InputService::find();
  if (!input) return drag_.reset();
  // Counted up first: calls 1 to 11 move the finger on by twelfths, and the 12th gives t = 1 and
  // lifts it exactly at the end point.
  const float t = static_cast<float>(++dragFrame_) / kDragFrames;
  if (t < 1.0f) {
    input->moveFinger(kBotFinger, drag_->from + (drag_->to - drag_->from) * t);
    return;
  }
  input->releaseFinger(kBotFinger, drag_->to);
  drag_.reset();
  quietUntil_ = now + kAfterPressSeconds;
}

}  // namespace sb::app
