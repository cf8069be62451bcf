// The online stand-ins of the engine layer: the main-thread completion queue, network reachability, the
// local ad service and the local leaderboard kept in the store file.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <thread>

#include "platform/device/network.h"
#include "platform/services/ad_service.h"
#include "platform/services/completion_queue.h"
#include "platform/services/leaderboard_service.h"
#include "platform/services/placeholder_ads.h"
#include "platform/store/store.h"
#include "support/test_world.h"

namespace {

TEST(CompletionQueue, WorkFromOtherThreadsRunsOnTheDrainingThreadInOrder) {
  sb::CompletionQueue q;
  std::vector<int> ran;
  std::thread a([&] {
    for (int i = 0; i < 100; ++i) q.post([&ran, i] { ran.push_back(i); });
  });
  a.join();
  q.post([&] { q.post([&] { ran.push_back(-1); }); });  // posted while draining: the next drain
  EXPECT_EQ(q.drain(), 101u);
  ASSERT_EQ(ran.size(), 100u);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(ran[i], i);
  EXPECT_EQ(q.pending(), 1u);
  q.drain();
  EXPECT_EQ(ran.back(), -1);
}

TEST(Network, OfflineForcedReadsAsNotReachable) {
  sb::device::setForcedOffline(true);
  EXPECT_FALSE(sb::device::networkReachable());
  sb::device::setForcedOffline(false);
  EXPECT_FALSE(sb::device::forcedOffline());
}

TEST(LocalAds, ARewardedVideoCompletesOnceAndASecondOneMeanwhileDoesNot) {
  sbtest::TestWorld w;
  std::vector<std::pair<bool, std::string>> results;
  sb::ads().showRewardedVideo([&](bool done, const std::string& who) { results.emplace_back(done, who); });
  sb::ads().showRewardedVideo([&](bool done, const std::string& who) { results.emplace_back(done, who); });
  EXPECT_TRUE(w.rt().service<sb::PlaceholderAds>()->showing());
  EXPECT_TRUE(results.empty());  // never inside the call
  w.frames(2);
  ASSERT_EQ(results.size(), 2u);
  // One completed; the second request found the screen taken and did not.
  EXPECT_NE(results[0].first, results[1].first);
  EXPECT_FALSE(results[0].second.empty());
  EXPECT_FALSE(w.rt().service<sb::PlaceholderAds>()->showing());
}

TEST(LocalAds, InterstitialsWaitForTheServiceToStart) {
  sbtest::TestWorld w;
  EXPECT_FALSE(sb::ads().isInterstitialAvailable());
  sb::ads().initialize({"r", "i", "v"});
  EXPECT_TRUE(sb::ads().isInterstitialAvailable());
  sb::ads().showInterstitial();
  EXPECT_EQ(w.rt().service<sb::PlaceholderAds>()->showingUnit(), "i");
  EXPECT_FALSE(sb::ads().isInterstitialAvailable());
}

TEST(LocalLeaderboard, BoardsKeepEachPlayersBestInTheirOwnTableOfTheStoreFile) {
  const auto dir = std::filesystem::path(SB_BINARY_DIR) / "leaderboard_store";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  sb::openStore(dir.string());
  sb::store().setInt("COIN", 7);
  sb::store().flush();
  {
    sbtest::TestWorld w;
    auto& boards = sb::leaderboards();
    std::optional<bool> signedIn, reported;
    boards.reportScore("your ID", 5, [&](bool ok) { reported = ok; });
    w.frames(1);
    EXPECT_EQ(reported, false);  // not signed in yet
    boards.authenticate([&](bool ok) { signedIn = ok; });
    EXPECT_FALSE(signedIn);
    w.frames(1);
    EXPECT_EQ(signedIn, true);
    boards.reportScore("your ID", 12, nullptr);
    boards.reportScore("your ID", 9, nullptr);  // lower: the best stays
    boards.reportScore("yourdsaddas ID", 40, [&](bool ok) { reported = ok; });
    w.frames(1);
    EXPECT_EQ(reported, true);
    const auto best = boards.bestEntries("your ID", 10);
    ASSERT_EQ(best.size(), 1u);
    EXPECT_EQ(best[0].score, 12);
    EXPECT_EQ(best[0].player, boards.playerName());
  }
  sb::closeStore();
  // The store opens its file again without finding it damaged, and the board is still there.
  sb::openStore(dir.string());
  EXPECT_EQ(sb::store().damagedCopy(), "");
  EXPECT_EQ(sb::store().getInt("COIN"), 7);
  {
    sbtest::TestWorld w;
    const auto kills = sb::leaderboards().bestEntries("yourdsaddas ID", 10);
    ASSERT_EQ(kills.size(), 1u);
    EXPECT_EQ(kills[0].score, 40);
  }
  sb::closeStore();
  std::filesystem::remove_all(dir);
}

}  // namespace
