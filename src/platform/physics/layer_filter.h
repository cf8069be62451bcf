#pragma once
// Which fixtures may touch: the project's layer matrix, the layer pairs ignored at run time and the collider
// pairs ignored at run time. Box2D asks on every new pair and on every refiltered contact.
#include <array>
#include <cstdint>
#include <set>
#include <utility>

#include <box2d/box2d.h>

namespace sb {

class Collider;
class Project;

class LayerFilter final : public b2ContactFilter {
 public:
  explicit LayerFilter(const Project& project);

  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

  bool layersCollide(int a, int b) const { return (effective_[a] >> b) & 1u; }
  bool layersIgnored(int a, int b) const { return (ignored_[a] >> b) & 1u; }
  void setLayersIgnored(int a, int b, bool ignore);

  bool pairIgnored(const Collider& a, const Collider& b) const;
  // False when nothing changed.
  bool setPairIgnored(Collider& a, Collider& b, bool ignore);
  void forget(Collider& c);  // the collider is going away

 private:
  using Pair = std::pair<const Collider*, const Collider*>;
  static Pair key(const Collider& a, const Collider& b);

  std::array<std::uint32_t, 32> matrix_{};
  std::array<std::uint32_t, 32> ignored_{};
  std::array<std::uint32_t, 32> effective_{};
  std::set<Pair> pairs_;
};

}  // namespace sb
