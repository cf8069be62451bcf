#pragma once
// Keeps the suspended routines and resumes them in their phase of the frame.
#include <memory>
#include <vector>

#include "platform/runtime/routine.h"

namespace sb {

class Behavior;
class SceneObject;

class RoutineScheduler {
 public:
  RoutineScheduler() = default;
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;
  ~RoutineScheduler();

  // Runs r at once until its first wait.
  void start(Behavior& owner, Routine r);
  void stopOwner(const Behavior& owner);
  void stopObject(const SceneObject& object);  // routines of every component on that object
  void resumeTimed(double realNow, double scaledNow, std::int64_t frame);
  void resumeEndOfFrame(std::int64_t frame);
  std::size_t size() const;

 private:
  struct Entry {
    const Behavior* owner;
    const SceneObject* object;
    Routine::Handle handle;
    bool cancelled = false;
    bool running = false;
  };
  void resume(Entry& e);
  void compact();
  std::vector<std::unique_ptr<Entry>> entries_;
  int depth_ = 0;  // nested resumes in progress: no compaction then
};

}  // namespace sb
