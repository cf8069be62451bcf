/*
 * Folds the scene's name, the coin and star counts, the stored coin value and each found body's
 * position and rotation into one hash. The result depends on order, so comparing two runs relies
 * on findObjectsOfType listing the bodies in the same sequence.
 */
#include "app/world_checksum.h"

#include <bit>
#include <string>

#include "menus/CoinManager.h"
#include "platform/physics/body.h"
#include "platform/runtime/runtime.h"
#include "platform/store/store.h"

namespace sb::app {
namespace {

// FNV-1a, 64 bits: cheap, and any change of a single bit shows.
class Fingerprint {
 public:
  void add(const void* data, std::size_t n) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < n; ++i) hash_ = (hash_ ^ p[i]) * 0x100000001b3ull;
  }
  void add(const std::string& s) {
    add(s.data(), s.size());
    // The length closes the string, so "ab" then "c" feeds different bytes from "a" then "bc".
    add(std::uint64_t{s.size()});
  }
  // Hashes the value's raw bytes, so T must carry no padding.
  template <class T>
  void add(T v) {
    add(&v, sizeof v);
  }
  std::uint64_t value() const { return hash_; }

 private:
  std::uint64_t hash_ = 0xcbf29ce484222325ull;
};

}  // namespace

std::uint64_t worldChecksum(Runtime& rt) {
  Fingerprint f;
  f.add(rt.activeSceneName());
  f.add(CoinManager::coin);
  f.add(CoinManager::totalStar);
  f.add(store().getInt("COIN"));
  for (const Body* body : rt.findObjectsOfType<Body>()) {
    const Vec3 p = body->object().position();
    f.add(std::bit_cast<std::uint32_t>(p.x));
    f.add(std::bit_cast<std::uint32_t>(p.y));
    f.add(std::bit_cast<std::uint32_t>(body->object().rotation()));
  }
  return f.value();
}

}  // namespace sb::app
