// The bot's screen rules for what the online services put up by themselves: a placeholder advertisement is
// closed through its own close button once it offers one, the rating prompt is declined, and the launch
// scene's promotion panels and the leaderboard screen are closed, so the run goes on. They come first: any of
// them lies over whatever the other rules are looking for.
#include "app/bot_rules.h"

namespace sb::app {

SB_BOT_RULE(closeAdvertisement, 1000) { return firstShown(turn.screen, {"btnCloseAd"}); }

SB_BOT_RULE(declineRating, 990) { return firstShown(turn.screen, {"btnRateNo"}); }

SB_BOT_RULE(closePromotions, 980) {
  return firstShown(turn.screen, {"btnCloseUpdate", "btnCloseInstall", "btnCloseCpa", "btnCloseLeaderboards"});
}

}  // namespace sb::app
