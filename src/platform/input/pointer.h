#pragma once
// Fingers: every touch point, and the mouse acting as one more finger.
#include <cstdint>
#include <limits>

namespace sb {

using FingerId = std::int64_t;
// SDL finger ids are small non-negative numbers on every platform we know of; the mouse stays clear of them.
inline constexpr FingerId kMouseFinger = std::numeric_limits<FingerId>::min();

}  // namespace sb
