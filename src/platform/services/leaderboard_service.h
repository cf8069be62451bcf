#pragma once
// The leaderboard service: sign in the local player, report scores to boards by identifier, show the boards.
// Callbacks run on the main thread on a later frame.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/service.h"

namespace sb {

struct LeaderboardEntry {
  std::string player;
  std::int64_t score = 0;
};

class LeaderboardService : public Service {
 public:
  virtual void authenticate(std::function<void(bool signedIn)> done) = 0;
  virtual bool signedIn() const = 0;
  virtual std::string playerName() const = 0;
  virtual void reportScore(const std::string& board, std::int64_t score, std::function<void(bool ok)> done) = 0;
  // The best entries of a board, best first.
  virtual std::vector<LeaderboardEntry> bestEntries(const std::string& board, int count) const = 0;
  // Opens the leaderboard screen.
  virtual void showBoards() = 0;
};

// The current runtime's leaderboard service; throws std::logic_error when it has none.
LeaderboardService& leaderboards();

}  // namespace sb
