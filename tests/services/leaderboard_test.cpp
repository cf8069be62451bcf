// Leaderboards of the start menu: online, the stored stars and best kills reach the local boards; offline,
// nobody signs in; the leaderboard screen lists the best entries.
#include <gtest/gtest.h>

#include "platform/services/leaderboard_screen.h"
#include "platform/services/leaderboard_service.h"
#include "services/LeaderboardController.h"
#include "services_world.h"

namespace {

class LeaderboardTest : public sbtest::ServicesWorld {
 protected:
  // The scores are stored before the controller exists, so it finds them when it starts. The four
  // frames leave time for signing in and submitting.
  LeaderboardController& controller() {
    sb::store().setInt("TOTALSTAR", 17);
    sb::store().setInt("BESTKILL", 42);
    auto& c = rt().createObject("Leaderboards").addComponent<LeaderboardController>();
    world->frames(4);
    return c;
  }
  // Returns -1 for an empty board, which keeps "nothing submitted" apart from a submitted score of
  // 0.
  std::int64_t best(const char* board) {
    const auto e = sb::leaderboards().bestEntries(board, 1);
    return e.empty() ? -1 : e[0].score;
  }
};

TEST_F(LeaderboardTest, OnlineTheLocalPlayerSignsInAndBothScoresAreSubmitted) {
  sb::device::setReachabilityOverride(true);
  controller();
  EXPECT_TRUE(sb::leaderboards().signedIn());
  EXPECT_EQ(best(LeaderboardController::LEADERBOARD_STARS), 17);
  EXPECT_EQ(best(LeaderboardController::LEADERBOARD_HS), 42);
}

// The stored scores are the same as in the online test, so only the missing network can explain
// the empty board.
TEST_F(LeaderboardTest, OfflineNobodySignsInAndNothingIsSubmitted) {
  sb::device::setReachabilityOverride(false);
  controller();
  EXPECT_FALSE(sb::leaderboards().signedIn());
  EXPECT_EQ(best(LeaderboardController::LEADERBOARD_STARS), -1);
}

TEST_F(LeaderboardTest, TheScreenListsTheBestEntriesOfBothBoards) {
  sb::device::setReachabilityOverride(true);
  auto& c = controller();
  // The controller has already submitted 42. Raising the stored value now shows that opening the
  // screen submits again: the second list must read 50. The whole text is compared, so a leftover
  // line with 42 would fail too.
  sb::store().setInt("BESTKILL", 50);
  c.showLeaderBoardsUI();
  world->frames(2);
  auto* screen = rt().findObjectOfType<sb::LeaderboardScreen>();
  ASSERT_NE(screen, nullptr);
  ASSERT_EQ(screen->lists.size(), 2u);
  const std::string player = sb::leaderboards().playerName();
  EXPECT_EQ(screen->lists[0]->text, "1.  " + player + "   17");
  EXPECT_EQ(screen->lists[1]->text, "1.  " + player + "   50");
  screen->close();
  // The screen is looked up again only after a frame has run, which gives its removal time to take
  // effect.
  world->frames(1);
  EXPECT_EQ(rt().findObjectOfType<sb::LeaderboardScreen>(), nullptr);
}

}  // namespace
