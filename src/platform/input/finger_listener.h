#pragma once
// FingerListener: where the input service hands each finger's press, moves and release, in order, once a
// frame. The widgets' press routing is one (ui/press_router.h); input itself knows nothing of widgets.
#include "platform/core/math.h"
#include "platform/input/pointer.h"

namespace sb {

class FingerListener {
 public:
  virtual ~FingerListener() = default;
  virtual void fingerDown(FingerId id, Vec2 px) = 0;
  virtual void fingerMoved(FingerId id, Vec2 px) = 0;
  virtual void fingerUp(FingerId id, Vec2 px) = 0;
  // Every finger ends without a release (focus lost).
  virtual void fingersCancelled() = 0;
};

}  // namespace sb
