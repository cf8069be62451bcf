#pragma once
// One level mission as the lists show it.
#include <string>

struct MissionConfig {
  std::string text;    // as shown
  bool state = false;  // completed in an earlier won match of this level
  float special = 0;   // 0 for missions A and B; the health share or the seconds for mission C
};

// A mission number as players read it: no trailing zeros (30 as "30", 12.5 as "12.5").
std::string missionNumberText(float value);
