#pragma once
// The local leaderboard screen (templates/services/Leaderboards): each board's best entries, listed when the
// screen comes up, and a close button that takes it away.
#include <string>
#include <vector>

#include "platform/runtime/fields.h"
#include "platform/ui/ui_label.h"

namespace sb {

class LeaderboardScreen : public Behavior {
 public:
  std::vector<std::string> boards;        // board identifiers, one a column
  std::vector<Ref<UiLabel>> lists;        // the column each board is listed in
  int rows = 5;

  static void describe(FieldTable<LeaderboardScreen>& t);
  void refresh();
  void close();

  void onFirstFrame() override { refresh(); }
};

}  // namespace sb
