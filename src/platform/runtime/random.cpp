/*
 * Maps draws from the one seeded engine onto float and integer ranges, counting the calls.
 */
#include "platform/runtime/random.h"

namespace sb {

float Random::range(float lo, float hi) {
  ++draws_;
  std::uniform_real_distribution<double> d(0.0, 1.0);
  // Closed interval: both ends can come out.
  const double u = std::nextafter(1.0, 2.0) * d(engine_);
  return static_cast<float>(lo + (hi - lo) * (u > 1.0 ? 1.0 : u));
}

int Random::rangeInt(int lo, int hiExclusive) {
  ++draws_;
  // An empty range gives lo without advancing the engine, though the call is still counted.
  if (hiExclusive <= lo) return lo;
  std::uniform_int_distribution<int> d(lo, hiExclusive - 1);
  return d(engine_);
}

}  // namespace sb
