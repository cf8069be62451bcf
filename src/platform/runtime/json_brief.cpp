/*
 * Turns a JSON value into a short phrase by switching on its type: strings and numbers are shown
 * but clipped, while lists and objects are reduced to a count of their direct entries.
 */
#include "platform/runtime/json_brief.h"

#include <nlohmann/json.hpp>

namespace sb {

namespace {
constexpr std::size_t kShown = 40;  // characters of a string or number shown

std::string clipped(std::string s) {
  // A 40-character text passes whole; one of 41 becomes its first 40 plus the dots, 43 in all.
  if (s.size() > kShown) s = s.substr(0, kShown) + "...";
  return s;
}
}  // namespace

std::string briefJson(const nlohmann::json& j) {
  switch (j.type()) {
    case nlohmann::json::value_t::null: return "null";
    case nlohmann::json::value_t::boolean: return j.get<bool>() ? "true" : "false";
    case nlohmann::json::value_t::string: return "the string \"" + clipped(j.get<std::string>()) + "\"";
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
    case nlohmann::json::value_t::number_float: return "the number " + clipped(j.dump());
    case nlohmann::json::value_t::array: return "a list of " + std::to_string(j.size()) + (j.size() == 1 ? " item" : " items");
    case nlohmann::json::value_t::object:
      return "an object with " + std::to_string(j.size()) + (j.size() == 1 ? " field" : " fields");
    // Reached by the library's remaining kinds, binary and discarded values.
    default: return "a value of another kind";
  }
}

}  // namespace sb
