#pragma once
// Work that ends on another thread (a fetch) hands its completion to the main thread here; every frame
// runs what has arrived, first thing, so completions never race the game.
#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

#include "platform/runtime/service.h"

namespace sb {

class CompletionQueue {
 public:
  // Any thread.
  void post(std::function<void()> fn);
  // Main thread: runs what was posted before the call, in order; what those post runs next time.
  std::size_t drain();
  std::size_t pending() const;
  // Drops what is waiting (a runtime is going away and nobody is left to hear it).
  void clear();

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> items_;
};

// The game's queue.
CompletionQueue& completions();

// Drains completions() at the start of every frame.
class CompletionService : public Service {
 public:
  void beginFrame() override;
};

}  // namespace sb
