#pragma once
// A short description of a JSON value for error messages. Never renders a nested value: data can nest
// thousands of levels deep, and rendering it whole would recurse that deep.
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace sb {

// "the string \"abc\"", "the number 1e+39", "a list of 3 items", "an object with 2 fields", "null", ...
std::string briefJson(const nlohmann::json& j);

}  // namespace sb
