#pragma once
// The local leaderboard: every board lives in its own table of the store file (in memory while the store is),
// the local user is always signed in, and a board keeps each player's best score.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/leaderboard_service.h"

namespace sb {

class Runtime;
namespace sql {
class Db;
}

class LocalLeaderboard : public LeaderboardService {
 public:
  explicit LocalLeaderboard(Runtime& rt);
  ~LocalLeaderboard() override;
  void authenticate(std::function<void(bool)> done) override;
  bool signedIn() const override { return signedIn_; }
  std::string playerName() const override;
  void reportScore(const std::string& board, std::int64_t score, std::function<void(bool)> done) override;
  std::vector<LeaderboardEntry> bestEntries(const std::string& board, int count) const override;
  void showBoards() override;
  void beginFrame() override;

  static constexpr const char* kScreenTemplate = "services/Leaderboards";

 private:
  sql::Db* db() const;  // opened on first use, next to the store; nullptr when it cannot be used
  Runtime& rt_;
  bool signedIn_ = false;
  mutable std::unique_ptr<sql::Db> db_;
  mutable std::string dbPath_;
  std::vector<std::function<void()>> later_;
};

}  // namespace sb
