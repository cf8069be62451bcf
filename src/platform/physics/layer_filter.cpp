/*
 * Answers Box2D's question whether two fixtures may collide, from layer bit masks and a set of
 * ignored collider pairs. The masks are combined whenever an ignore changes, so a query costs one
 * lookup. Each collider also counts the ignored pairs it is in, and that count must change
 * together with the set.
 */
#include "platform/physics/layer_filter.h"

#include "platform/physics/b2_convert.h"
#include "platform/physics/collider.h"
#include "platform/runtime/project.h"

namespace sb {

LayerFilter::LayerFilter(const Project& project) {
  for (int a = 0; a < Project::kLayerCount; ++a)
    for (int b = 0; b < Project::kLayerCount; ++b)
      if (project.layersCollide(a, b)) matrix_[a] |= 1u << b;
  effective_ = matrix_;
}

bool LayerFilter::ShouldCollide(b2Fixture* fa, b2Fixture* fb) {
  const Collider* a = ownerOf<Collider>(fa);
  const Collider* b = ownerOf<Collider>(fb);
  // A fixture without a collider component collides with everything.
  if (!a || !b) return true;
  if (!layersCollide(a->object().layer(), b->object().layer())) return false;
  // A stored pair raises both counts, so a zero on either side proves the pair absent and saves
  // the set lookup.
  return a->ignoredPairs_ == 0 || b->ignoredPairs_ == 0 || !pairIgnored(*a, *b);
}

void LayerFilter::setLayersIgnored(int a, int b, bool ignore) {
  const std::uint32_t bitA = 1u << a, bitB = 1u << b;
  if (ignore) {
    // Both rows change so that the answer does not depend on argument order: for layers 2 and 5,
    // bit 5 of row 2 and bit 2 of row 5.
    ignored_[a] |= bitB;
    ignored_[b] |= bitA;
  } else {
    ignored_[a] &= ~bitB;
    ignored_[b] &= ~bitA;
  }
  effective_[a] = matrix_[a] & ~ignored_[a];
  effective_[b] = matrix_[b] & ~ignored_[b];
}

LayerFilter::Pair LayerFilter::key(const Collider& a, const Collider& b) {
  // Ordered by address, so (a, b) and (b, a) are one entry.
  return &a < &b ? Pair{&a, &b} : Pair{&b, &a};
}

bool LayerFilter::pairIgnored(const Collider& a, const Collider& b) const { return pairs_.count(key(a, b)) > 0; }

bool LayerFilter::setPairIgnored(Collider& a, Collider& b, bool ignore) {
  if (&a == &b) return false;
  if (ignore) {
    if (!pairs_.insert(key(a, b)).second) return false;
    ++a.ignoredPairs_;
    ++b.ignoredPairs_;
    return true;
  }
  if (pairs_.erase(key(a, b)) == 0) return false;
  --a.ignoredPairs_;
  --b.ignoredPairs_;
  return true;
}

// The set holds plain addresses, so entries left behind could apply to a later collider at the
// same address. The partners' counts go down with each entry.
void LayerFilter::forget(Collider& c) {
  if (c.ignoredPairs_ == 0) return;
  for (auto it = pairs_.begin(); it != pairs_.end();) {
    if (it->first == &c || it->second == &c) {
      Collider* other = const_cast<Collider*>(it->first == &c ? it->second : it->first);
      --other->ignoredPairs_;
      it = pairs_.erase(it);
    } else {
      ++it;
    }
  }
  c.ignoredPairs_ = 0;
}

}  // namespace sb
