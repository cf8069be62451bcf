#pragma once
// PressRouter: gives each new finger press to the topmost widget under it (ui::routePress), then that
// finger's moves and release to the same widget; a press on a button inside a scroll container becomes the
// container's drag once it moves far enough. The input service feeds it (InputService's finger listener).
#include <vector>

#include "platform/core/math.h"
#include "platform/input/finger_listener.h"
#include "platform/runtime/ref.h"

namespace sb {

class UiPressable;

class PressRouter final : public FingerListener {
 public:
  void fingerDown(FingerId id, Vec2 px) override;
  void fingerMoved(FingerId id, Vec2 px) override;
  void fingerUp(FingerId id, Vec2 px) override;
  void fingersCancelled() override;
  void navKey(NavKey key) override;  // moves the keyboard and pad focus (ui_focus.h)

 private:
  struct Press {
    FingerId id;
    Vec2 pos, pressPos;
    Ref<UiPressable> owner;
    bool handedOver = false;  // the press became a scroll drag
  };
  Press* find(FingerId id);
  UiPressable* liveOwner(Press& p);
  bool handOverToScroll(Press& p);

  std::vector<Press> presses_;
};

}  // namespace sb
