#pragma once
// Today's date on the local clock. Tests and the headless runner can pin it.
#include <optional>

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

}  // namespace sb::device
