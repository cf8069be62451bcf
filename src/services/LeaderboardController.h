#pragma once
// Leaderboards of the start menu: signs the local player in once the menu starts online, submits the star
// total and the best endless kills, and opens the leaderboard screen.
#include <cstdint>

#include "platform/runtime/scene_object.h"
#include "platform/runtime/fields.h"

class LeaderboardController : public sb::Behavior {
 public:
  static inline sb::Ref<LeaderboardController> Instance;
  static constexpr const char* LEADERBOARD_STARS = "your ID";
  static constexpr const char* LEADERBOARD_HS = "yourdsaddas ID";

  void showLeaderBoardsUI();
  void submitGrobStar(std::int64_t star);
  void submitGrobHighScore(std::int64_t score);

  void onCreate() override { Instance.reset(this); }
  void onFirstFrame() override;

 private:
  sb::Routine checkInternetConnection();
  void submitStored();
};
