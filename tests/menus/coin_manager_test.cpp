// The wallet round trip through the store: write-through with a flush, reload after a restart.
#include <gtest/gtest.h>

#include "menus/CoinManager.h"
#include "platform/store/store.h"
#include "support/temp_dir.h"

namespace {

struct Wallet : ::testing::Test {
  sbtest::TempDir dir;
  void SetUp() override {
    sb::openStore(dir.path());
    CoinManager::coin = CoinManager::totalStar = 0;
  }
  void TearDown() override {
    sb::closeStore();
    CoinManager::coin = CoinManager::totalStar = 0;
  }
};

TEST_F(Wallet, AFreshInstallHasNoCoinsAndNoStars) {
  CoinManager::coin = 99;  // whatever was in memory
  CoinManager::totalStar = 9;
  CoinManager::GetCoin();
  CoinManager::GetToltalStar();
  EXPECT_EQ(CoinManager::coin, 0);
  EXPECT_EQ(CoinManager::totalStar, 0);
}

TEST_F(Wallet, UpdatesAreFlushedAtOnceAndReloadAfterARestart) {
  CoinManager::coin = 26200;
  CoinManager::UpCoin();
  CoinManager::totalStar = 17;
  CoinManager::UpTotalStar();

  // Another reader of the file sees both while the game's store is still open: they were flushed.
  auto other = sb::Store::openFile(sb::store().path());
  EXPECT_EQ(other->getInt("COIN"), 26200);
  EXPECT_EQ(other->getInt("TOTALSTAR"), 17);
  other.reset();

  sb::closeStore();
  CoinManager::coin = CoinManager::totalStar = 0;
  sb::openStore(dir.path());
  CoinManager::GetCoin();
  CoinManager::GetToltalStar();
  EXPECT_EQ(CoinManager::coin, 26200);
  EXPECT_EQ(CoinManager::totalStar, 17);
}

TEST_F(Wallet, ReadsWhatOthersStoredUnderItsKeys) {
  sb::store().setInt("COIN", -5);  // the store is trusted: no range check
  sb::store().setInt("TOTALSTAR", 3);
  CoinManager::GetCoin();
  CoinManager::GetToltalStar();
  EXPECT_EQ(CoinManager::coin, -5);
  EXPECT_EQ(CoinManager::totalStar, 3);
}

}  // namespace
