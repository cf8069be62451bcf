/*
 * Copies the poses of simulated bodies back to their scene objects after a physics step. Entries
 * sit in one array, sorted by depth in the object tree, and writerSlot_ ties a body to its entry.
 * Adding, removing or reparenting only bumps generation_; write() sorts again when orderedAt_
 * differs from it. noteAwake() has to run before the step and write() after it, since write()
 * relies on the flags noted there.
 */
#include "platform/physics/pose_writer.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

#include "platform/physics/b2_convert.h"
#include "platform/physics/body.h"
#include "platform/runtime/scene_object.h"

namespace sb {

namespace {
const float kUnwritten = std::numeric_limits<float>::quiet_NaN();  // equal to no angle
}  // namespace

void PoseWriter::add(Body& b) {
  b.writerSlot_ = static_cast<int>(entries_.size());
  entries_.push_back({&b, b.body_, &b.object(), 0, 0, -1, 0, false, 0, 0, kUnwritten});
  ++generation_;
}

void PoseWriter::remove(Body& b) {
  const int slot = b.writerSlot_;
  if (slot < 0) return;
  // The last entry fills the gap: slots 0 1 2 3 without 1 become 0 3 2. Depth order and parent
  // indices are then stale until the bumped generation_ makes write() reorder.
  entries_[static_cast<std::size_t>(slot)] = entries_.back();
  entries_[static_cast<std::size_t>(slot)].body->writerSlot_ = slot;
  entries_.pop_back();
  // Must follow the renumbering of the moved entry: when b is itself the last one, that line gives
  // it its slot back.
  b.writerSlot_ = -1;
  ++generation_;
}

std::uint64_t PoseWriter::chainOf(const SceneObject& o, int& depth) {
  std::uint64_t h = 1469598103934665603ull;
  depth = 0;
  for (const SceneObject* p = o.parent(); p; p = p->parent()) {
    h = (h ^ reinterpret_cast<std::uintptr_t>(p)) * 1099511628211ull;
    ++depth;
  }
  return h;
}

void PoseWriter::poseSet(const Body& b) {
  if (b.writerSlot_ < 0 || orderedAt_ != generation_) return;
  int depth;
  if (chainOf(b.object(), depth) != entries_[static_cast<std::size_t>(b.writerSlot_)].chain) ++generation_;
}

void PoseWriter::reorder() {
  for (auto& e : entries_) e.chain = chainOf(*e.object, e.depth);
  std::stable_sort(entries_.begin(), entries_.end(), [](const Entry& x, const Entry& y) { return x.depth < y.depth; });
  std::unordered_map<const Body*, int> slotOf;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    entries_[i].body->writerSlot_ = static_cast<int>(i);
    slotOf[entries_[i].body] = static_cast<int>(i);
  }
  for (auto& e : entries_) {
    e.parent = -1;
    for (const SceneObject* p = e.object->parent(); p && e.parent < 0; p = p->parent())
      for (auto* b : p->getComponents<Body>()) {
        // A body that was never added has no slot; it is passed over and the search goes on
        // upwards.
        auto it = slotOf.find(b);
        if (it != slotOf.end()) {
          e.parent = it->second;
          break;
        }
      }
  }
  orderedAt_ = generation_;
}

void PoseWriter::forget(const Body& b) {
  if (b.writerSlot_ >= 0) entries_[static_cast<std::size_t>(b.writerSlot_)].angle = kUnwritten;
}

void PoseWriter::noteAwake() {
  for (auto& e : entries_) {
    const b2Body* b = e.native;
    e.awakeBefore = b->IsAwake() && b->GetType() != b2_staticBody;
  }
}

void PoseWriter::write() {
  if (orderedAt_ != generation_) reorder();
  ++stamp_;
  for (auto& e : entries_) {
    const b2Body* b = e.native;
    if (!b->IsEnabled()) continue;
    const bool moved = e.awakeBefore || (b->IsAwake() && b->GetType() != b2_staticBody);
    // A resting body under a moved one would be carried along with its parent object: put it back.
    const bool carried = e.parent >= 0 && entries_[static_cast<std::size_t>(e.parent)].writtenAt == stamp_;
    if (!moved && !carried) continue;
    const b2Vec2 p = b->GetPosition();
    const float a = b->GetAngle();
    if (!carried && p.x == e.x && p.y == e.y && a == e.angle) continue;
    // The stamp marks this object as written in this pass, so bodies directly below it, which come
    // later in the array, count as carried and stamp themselves in turn.
    e.writtenAt = stamp_;
    e.x = p.x;
    e.y = p.y;
    e.angle = a;
    e.object->setWorldPoseQuiet({p.x, p.y}, a * kRadToDeg);
  }
}

}  // namespace sb
