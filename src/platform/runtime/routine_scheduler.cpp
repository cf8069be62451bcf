/*
 * Owns the coroutine handles of started routines and resumes each when its wait is over. start()
 * runs a routine to its first wait; the awaitable leaves the kind and deadline in the promise,
 * which resumeTimed() and resumeEndOfFrame() later test against the clocks. Stopping a routine
 * destroys its handle, and the emptied entry stays in the list until compact() removes it.
 */
#include "platform/runtime/routine_scheduler.h"

#include <algorithm>

#include "platform/runtime/behavior.h"
#include "platform/runtime/runtime.h"

namespace sb {

namespace detail {
double realNow() { return Runtime::current().time().realtimeSinceStartup(); }
double scaledNow() { return Runtime::current().time().time(); }
std::int64_t frameNow() { return Runtime::current().time().frameCount(); }
bool inEndOfFramePhase() { return Runtime::current().inEndOfFramePhase(); }
}  // namespace detail

namespace {
// Waits end when the clock has reached their deadline, give or take float noise.
constexpr double kTimeSlack = 1e-7;
}  // namespace

RoutineScheduler::~RoutineScheduler() {
  for (auto& e : entries_)
    if (e->handle) e->handle.destroy();
}

void RoutineScheduler::start(Behavior& owner, Routine r) {
  auto h = r.release();
  if (!h) return;
  // Entries live on the heap so that the reference held by resume() stays valid when the routine
  // starts another one and the vector grows.
  entries_.push_back(std::make_unique<Entry>(Entry{&owner, &owner.object(), h}));
  resume(*entries_.back());
}

void RoutineScheduler::resume(Entry& e) {
  if (e.cancelled || !e.handle) return;
  e.running = true;
  ++depth_;
  e.handle.promise().kind = WakeKind::None;
  e.handle.resume();
  --depth_;
  e.running = false;
  // A routine that was stopped while it ran could not be destroyed from inside itself; it has now
  // suspended or finished, so it is done here.
  if (e.handle.done() || e.cancelled) {
    e.handle.destroy();
    e.handle = {};
  }
}

void RoutineScheduler::stopOwner(const Behavior& owner) {
  for (auto& e : entries_)
    if (e->owner == &owner && e->handle) {
      e->cancelled = true;
      // A running routine is just marked, for instance when it destroys its own object; resume()
      // destroys it once control comes back.
      if (!e->running) {
        e->handle.destroy();
        e->handle = {};
      }
    }
}

void RoutineScheduler::stopObject(const SceneObject& object) {
  for (auto& e : entries_)
    if (e->object == &object && e->handle) {
      e->cancelled = true;
      if (!e->running) {
        e->handle.destroy();
        e->handle = {};
      }
    }
}

void RoutineScheduler::resumeTimed(double realNow, double scaledNow, std::int64_t frame) {
  // The count is fixed up front: routines started during this pass have already run to their first
  // wait and are not looked at until a later pass.
  const std::size_t n = entries_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Entry& e = *entries_[i];
    if (!e.handle || e.cancelled || e.running) continue;
    const auto& p = e.handle.promise();
    const bool due = (p.kind == WakeKind::RealTime && realNow >= p.deadline - kTimeSlack) ||
                     (p.kind == WakeKind::ScaledTime && scaledNow >= p.deadline - kTimeSlack) ||
                     (p.kind == WakeKind::NextFrame && frame > p.frame);
    if (due) resume(e);
  }
  compact();
}

void RoutineScheduler::resumeEndOfFrame(std::int64_t frame) {
  // Routines that wait for this frame's end, including ones that began waiting during this phase.
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    Entry& e = *entries_[i];
    if (!e.handle || e.cancelled || e.running) continue;
    const auto& p = e.handle.promise();
    // An EndOfFrame wait begun while the runtime is in this phase carries frame + 1, so a routine
    // looping on it resumes once per frame.
    if (p.kind == WakeKind::EndOfFrame && p.frame <= frame) resume(e);
  }
  compact();
}

void RoutineScheduler::compact() {
  // An outer resume may still be walking entries_ by index or holding an entry, so removal waits
  // until no routine is running.
  if (depth_ > 0) return;
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->handle; }),
                 entries_.end());
}

std::size_t RoutineScheduler::size() const {
  return std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return e->handle != nullptr; });
}

}  // namespace sb
