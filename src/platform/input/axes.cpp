#include "platform/input/axes.h"

#include <cmath>
#include <map>

#include "platform/input/axis_sources.h"

namespace sb::input {
namespace {

// Values by axis name, then by source. A handful of entries: plain maps are plenty.
std::map<std::string, std::map<const void*, float>>& table() {
  static std::map<std::string, std::map<const void*, float>> t;
  return t;
}

// setAxis() writes as a source of its own (the bot, tests, game code).
const char kDirectSource = 0;

float clampAxis(float v) {
  if (std::isnan(v)) return 0.0f;
  return v < -1.0f ? -1.0f : (v > 1.0f ? 1.0f : v);
}

}  // namespace

float axis(const std::string& name) {
  const auto it = table().find(name);
  if (it == table().end()) return 0.0f;
  float best = 0.0f;
  for (const auto& [source, value] : it->second)
    if (std::fabs(value) > std::fabs(best)) best = value;
  return best;
}

void setSourceAxis(const void* source, const std::string& name, float value) {
  table()[name][source] = clampAxis(value);
}

void clearSource(const void* source) {
  for (auto& [name, values] : table()) values.erase(source);
}

void setAxis(const std::string& name, float value) { setSourceAxis(&kDirectSource, name, value); }

void clearAxes() { table().clear(); }

}  // namespace sb::input
