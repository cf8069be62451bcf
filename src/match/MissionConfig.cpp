#include "match/MissionConfig.h"

#include <charconv>

std::string missionNumberText(float value) {
  char buf[64];
  // The shortest fixed text that reads back as the same float: 30 -> "30", 12.5 -> "12.5", 0.1f -> "0.1".
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
  if (ec != std::errc()) return std::to_string(value);
  return std::string(buf, end);
}
