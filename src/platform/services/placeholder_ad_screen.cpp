/*
 * Runs one full-screen ad from creation to its single report to PlaceholderAds. onFrame() adds up
 * unscaled time, which reveals the close button and drives the reward countdown. The countdown,
 * the close button and outside destruction all end in finish(), where finished_ lets just the
 * first of them count.
 */
#include "platform/services/placeholder_ad_screen.h"

#include <cmath>

#include "platform/runtime/runtime.h"
#include "platform/services/placeholder_ads.h"
#include "platform/ui/ui_actions.h"

namespace sb {

void PlaceholderAdScreen::describe(FieldTable<PlaceholderAdScreen>& t) {
  t.field("closeButton", &PlaceholderAdScreen::closeButton)
      .field("unitLabel", &PlaceholderAdScreen::unitLabel)
      .field("countdownLabel", &PlaceholderAdScreen::countdownLabel)
      .field("closeDelay", &PlaceholderAdScreen::closeDelay)
      .field("rewardSeconds", &PlaceholderAdScreen::rewardSeconds);
}

void PlaceholderAdScreen::setUnit(const std::string& unit) {
  if (unitLabel) unitLabel->setText(unit);
}

void PlaceholderAdScreen::onCreate() {
  if (closeButton) closeButton->setActive(closeDelay <= 0);
  if (countdownLabel) countdownLabel->setText(rewardSeconds > 0 ? "Reward in " + std::to_string(static_cast<int>(std::ceil(rewardSeconds))) : "");
}

// Real time: the end screen that asks for an interstitial has stopped the game's clock.
void PlaceholderAdScreen::onFrame() {
  if (finished_) return;
  elapsed_ += rt().time().unscaledDeltaTime();
  if (closeButton && !closeButton->activeSelf() && elapsed_ >= closeDelay) closeButton->setActive(true);
  if (rewardSeconds <= 0) return;
  // Rounding up keeps a started second visible: with a 5 second reward, 4.2 seconds elapsed leaves
  // 0.8 and shows 1. The text changes to "Reward earned" once nothing is left.
  const int left = static_cast<int>(std::ceil(rewardSeconds - elapsed_));
  if (countdownLabel) countdownLabel->setText(left > 0 ? "Reward in " + std::to_string(left) : "Reward earned");
  if (elapsed_ >= rewardSeconds) finish(true);
}

// An interstitial has rewardSeconds 0 and so closes as completed; a 5 second reward closed at 3
// seconds does not.
void PlaceholderAdScreen::close() { finish(rewardSeconds <= 0 || elapsed_ >= rewardSeconds); }

void PlaceholderAdScreen::finish(bool completed) {
  if (finished_) return;
  // Must be set before destroy(): onDestroy() calls finish(false), which would otherwise report a
  // completed ad as not completed.
  finished_ = true;
  rt().destroy(object());
  if (auto* ads = rt().service<PlaceholderAds>()) ads->finishShowing(completed);
}

// Covers a screen removed by something other than its button or countdown, so that PlaceholderAds
// does not stay marked as showing.
void PlaceholderAdScreen::onDestroy() { finish(false); }

SB_COMPONENT(PlaceholderAdScreen);
SB_UI_ACTION(PlaceholderAdScreen, close);

}  // namespace sb
