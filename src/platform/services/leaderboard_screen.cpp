/*
 * Fills each list label with the best entries of the board at the same index, asking the
 * leaderboard service anew at every refresh, and destroys its own object on close.
 */
#include "platform/services/leaderboard_screen.h"

#include "platform/runtime/runtime.h"
#include "platform/services/leaderboard_service.h"
#include "platform/ui/ui_actions.h"

namespace sb {

void LeaderboardScreen::describe(FieldTable<LeaderboardScreen>& t) {
  t.field("boards", &LeaderboardScreen::boards).field("lists", &LeaderboardScreen::lists).field("rows", &LeaderboardScreen::rows);
}

void LeaderboardScreen::refresh() {
  auto* service = rt().service<LeaderboardService>();
  // Stops at the shorter of the two vectors, so a board without a label is skipped.
  for (std::size_t i = 0; i < boards.size() && i < lists.size(); ++i) {
    if (!lists[i]) continue;
    std::string text;
    int place = 0;
    if (service)
      for (const auto& e : service->bestEntries(boards[i], rows))
        text += std::to_string(++place) + ".  " + e.player + "   " + std::to_string(e.score) + "\n";
    // Drops the newline after the last entry; a missing service reads the same as an empty board.
    lists[i]->setText(text.empty() ? "No scores yet" : text.substr(0, text.size() - 1));
  }
}

void LeaderboardScreen::close() { rt().destroy(object()); }

SB_COMPONENT(LeaderboardScreen);
SB_UI_ACTION(LeaderboardScreen, close);

}  // namespace sb
