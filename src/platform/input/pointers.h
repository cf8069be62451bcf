#pragma once
// The fingers that are down, in the order they went down (the first is the primary pointer). Each change is
// passed on to the listener, if there is one.
#include <cstddef>
#include <vector>

#include "platform/core/math.h"
#include "platform/input/pointer.h"

namespace sb {

class FingerListener;

class Pointers {
 public:
  void setListener(FingerListener* listener) { listener_ = listener; }

  void press(FingerId id, Vec2 px);
  void move(FingerId id, Vec2 px);
  void release(FingerId id, Vec2 px);
  void releaseAtLast(FingerId id);
  // Every press ends without a release (focus lost).
  void cancelAll();
  // The mouse moved with no button down.
  void hover(Vec2 px);

  bool primaryPressed() const { return !down_.empty(); }
  // Where the primary finger is; with none down, where the last one was (or the mouse is).
  Vec2 primaryPosition() const { return down_.empty() ? last_ : down_.front().pos; }
  std::size_t count() const { return down_.size(); }
  bool isDown(FingerId id) const;

 private:
  struct Finger {
    FingerId id;
    Vec2 pos;
  };
  Finger* find(FingerId id);

  std::vector<Finger> down_;
  Vec2 last_{};
  FingerListener* listener_ = nullptr;
};

}  // namespace sb
