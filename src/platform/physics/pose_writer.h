#pragma once
// After each step, the bodies that moved write their poses back to their objects, parents before children, so
// that a body under another body's object (a weapon in a hand) ends exactly at its own pose.
#include <cstdint>
#include <vector>

class b2Body;

namespace sb {

class Body;
class SceneObject;

class PoseWriter {
 public:
  void add(Body& b);
  void remove(Body& b);
  // A body's pose was set by code, which is also how a reparenting shows: see whether its ancestors changed.
  void poseSet(const Body& b);
  // The body's object was placed other than by the write-back: write it at the next chance even if its body
  // has not moved.
  void forget(const Body& b);
  // Before the step: which bodies may move in it (a body that falls asleep still moved on its last step).
  void noteAwake();
  void write();
  // Changes whenever a body comes or goes (joints waiting for a body look again then).
  std::uint64_t generation() const { return generation_; }
  template <class F>
  void forEach(F&& f) const {
    for (const auto& e : entries_) f(*e.body);
  }

 private:
  struct Entry {
    Body* body;
    b2Body* native;       // the body's, kept here so the per-step walk stays in this array
    SceneObject* object;
    std::uint64_t chain;  // the ancestors seen when the order was made
    int depth;
    int parent;  // entry of the nearest body above, -1 for none
    std::uint64_t writtenAt;
    bool awakeBefore;
    float x, y, angle;  // the pose written last; a body at rest keeps it to the bit
  };
  static std::uint64_t chainOf(const SceneObject& o, int& depth);
  void reorder();

  std::vector<Entry> entries_;  // by depth once ordered
  std::uint64_t generation_ = 0;
  std::uint64_t orderedAt_ = ~std::uint64_t{0};
  std::uint64_t stamp_ = 0;
};

}  // namespace sb
