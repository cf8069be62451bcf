#pragma once
// Today's date on the local clock. Tests, the headless runner and `--date` / STICKBRAWL_DATE can pin it.
#include <optional>
#include <string>

namespace sb::device {

struct LocalDate {
  int day = 1;    // of the month, 1..31
  int month = 1;  // 1..12
  int year = 1970;
  bool operator==(const LocalDate&) const = default;
};

LocalDate localDate();
// From now on localDate() answers this (nullopt: the clock again).
void pinLocalDate(std::optional<LocalDate> date);

// "YYYY-MM-DD" as a real calendar date (leap years counted); nullopt for anything else.
std::optional<LocalDate> parseDate(const std::string& text);

}  // namespace sb::device
