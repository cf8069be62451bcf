#include "platform/device/local_date.h"

#include <ctime>

namespace sb::device {
namespace {
std::optional<LocalDate>& pinned() {
  static std::optional<LocalDate> d;
  return d;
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

}  // namespace sb::device
