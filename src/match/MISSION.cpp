/*
 * Lists the words in the enum's numeric order: index 2 is "HEALTH_LEFT".
 */
#include "match/MISSION.h"

const std::vector<std::string>& sb::EnumNames<MISSION>::names() {
  static const std::vector<std::string> n{"KILL_ALL", "DO_NOT_USE_BOOSTER", "HEALTH_LEFT", "COMPLETE_IN"};
  return n;
}
