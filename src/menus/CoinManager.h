#pragma once
// The wallet: coin balance and star total in memory, and the only code that touches "COIN" and "TOTALSTAR".
#include <cstdint>

class CoinManager {
 public:
  CoinManager() = delete;

  static std::int32_t coin;
  static std::int32_t totalStar;

  static void GetCoin();        // coin = stored "COIN"
  static void UpCoin();         // stores coin under "COIN" and flushes
  static void GetToltalStar();  // totalStar = stored "TOTALSTAR"
  static void UpTotalStar();    // stores totalStar under "TOTALSTAR" and flushes
};
