/*
 * Callbacks gather under a mutex and run in batches on the thread that calls drain().
 */
#include "platform/services/completion_queue.h"

#include <utility>

namespace sb {

void CompletionQueue::post(std::function<void()> fn) {
  std::lock_guard lock(mutex_);
  items_.push_back(std::move(fn));
}

std::size_t CompletionQueue::drain() {
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(mutex_);
    // Swapping lets callbacks run without the lock, so one that posts does not deadlock and its
    // item waits for the next drain.
    batch.swap(items_);
  }
  for (auto& fn : batch) fn();
  return batch.size();
}

std::size_t CompletionQueue::pending() const {
  std::lock_guard lock(mutex_);
  return items_.size();
}

void CompletionQueue::clear() {
  // Declared before the lock, so the callbacks are destroyed after it is released.
  std::vector<std::function<void()>> dropped;
  std::lock_guard lock(mutex_);
  dropped.swap(items_);
}

CompletionQueue& completions() {
  static CompletionQueue queue;
  return queue;
}

void CompletionService::beginFrame() { completions().drain(); }

}  // namespace sb
