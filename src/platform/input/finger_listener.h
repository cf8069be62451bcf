#pragma once
// FingerListener: where the input service hands each finger's press, moves and release, in order, once a
// frame, and the focus keys after them. The widgets' press routing is one (ui/press_router.h); input itself
// knows nothing of widgets.
#include "platform/core/math.h"
#include "platform/input/nav_keys.h"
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
  // An arrow, Enter or Escape key, or a pad's d-pad, A or B (ui/ui_focus.h).
  virtual void navKey(NavKey) {}
};

}  // namespace sb
