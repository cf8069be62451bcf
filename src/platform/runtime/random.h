#pragma once
// Uniform random numbers from one seeded engine, so a seed makes a whole run repeatable.
#include <cstdint>
#include <random>

namespace sb {

class Random {
 public:
  explicit Random(std::uint64_t seed = 1) : engine_(seed) {}
  void seed(std::uint64_t s) { engine_.seed(s); }
  // Float in [lo, hi], both ends possible.
  float range(float lo, float hi);
  // Integer in [lo, hi).
  int rangeInt(int lo, int hiExclusive);
  std::uint64_t draws() const { return draws_; }

 private:
  std::mt19937_64 engine_;
  std::uint64_t draws_ = 0;
};

}  // namespace sb
