/*
 * Signs the player in after the first frame and reports two stored totals to their leaderboards.
 * The same submission runs again whenever the leaderboard screen is opened.
 */
#include "services/LeaderboardController.h"

#include "platform/device/network.h"
#include "platform/runtime/runtime.h"
#include "platform/services/leaderboard_service.h"
#include "platform/store/store.h"
#include "platform/ui/ui_actions.h"

void LeaderboardController::onFirstFrame() { start(checkInternetConnection()); }

// The operating system's view of the network answers "are we online?" without sending anything to a
// third-party page.
sb::Routine LeaderboardController::checkInternetConnection() {
  co_await sb::NextFrame{};
  // Offline, the routine ends without a retry; opening the leaderboard screen still submits.
  if (!sb::device::networkReachable()) co_return;
  sb::Ref<LeaderboardController> self(this);
  // The sign-in result is ignored, so the totals are submitted either way. The Ref guards against
  // an answer that arrives after this component is gone.
  sb::leaderboards().authenticate([self](bool) {
    if (self) self->submitStored();
  });
}

void LeaderboardController::submitStored() {
  submitGrobStar(sb::store().getInt("TOTALSTAR"));
  submitGrobHighScore(sb::store().getInt("BESTKILL"));
}

void LeaderboardController::showLeaderBoardsUI() {
  sb::leaderboards().showBoards();
  submitStored();
}

void LeaderboardController::submitGrobStar(std::int64_t star) {
  // With no callback, the outcome of a report isn't seen here.
  sb::leaderboards().reportScore(LEADERBOARD_STARS, star, nullptr);
}

void LeaderboardController::submitGrobHighScore(std::int64_t score) {
  sb::leaderboards().reportScore(LEADERBOARD_HS, score, nullptr);
}

SB_COMPONENT(LeaderboardController);
SB_UI_ACTION(LeaderboardController, showLeaderBoardsUI);
