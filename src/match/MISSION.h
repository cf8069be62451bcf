#pragma once
// The kinds of level mission. Scene data names them by these words or by number.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/runtime/fields.h"

enum class MISSION : std::int32_t { KILL_ALL = 0, DO_NOT_USE_BOOSTER = 1, HEALTH_LEFT = 2, COMPLETE_IN = 3 };

template <>
struct sb::EnumNames<MISSION> {
  static const std::vector<std::string>& names();  // "KILL_ALL", "DO_NOT_USE_BOOSTER", "HEALTH_LEFT", "COMPLETE_IN"
};
