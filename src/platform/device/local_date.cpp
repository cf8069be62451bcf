#include "platform/device/local_date.h"

#include <cctype>
#include <ctime>

namespace sb::device {
namespace {
std::optional<LocalDate>& pinned() {
  static std::optional<LocalDate> d;
  return d;
}

bool leapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int daysIn(int month, int year) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && leapYear(year) ? 29 : kDays[month - 1];
}

// The digits text[from, from + n) as a number, or -1.
int digits(const std::string& text, std::size_t from, std::size_t n) {
  int v = 0;
  for (std::size_t i = from; i < from + n; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return -1;
    v = v * 10 + (text[i] - '0');
  }
  return v;
}
}  // namespace

LocalDate localDate() {
  if (pinned()) return *pinned();
  const std::time_t now = std::time(nullptr);
  std::tm parts{};
  localtime_r(&now, &parts);
  return {parts.tm_mday, parts.tm_mon + 1, parts.tm_year + 1900};
}

void pinLocalDate(std::optional<LocalDate> date) { pinned() = date; }

std::optional<LocalDate> parseDate(const std::string& text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  const int year = digits(text, 0, 4), month = digits(text, 5, 2), day = digits(text, 8, 2);
  if (year < 1 || month < 1 || month > 12 || day < 1 || day > daysIn(month, year)) return std::nullopt;
  return LocalDate{day, month, year};
}

}  // namespace sb::device
