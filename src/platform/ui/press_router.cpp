/*
 * Tracks each finger that is down and sends its events to the widget that took the press.
 * fingerDown records the press and asks ui::routePress for an owner; moves and the release then go
 * to that owner while it is alive and enabled. A long enough move can replace the owner with the
 * surrounding scroll container. Widget callbacks may re-enter the router and change presses_, so
 * its state is updated before they are called and no Press pointer is used after them.
 */
#include "platform/ui/press_router.h"

#include <algorithm>

#include "platform/runtime/scene_object.h"
#include "platform/ui/ui_focus.h"
#include "platform/ui/ui_pressable.h"
#include "platform/ui/ui_scroll.h"
#include "platform/ui/ui_tree.h"

namespace sb {

void PressRouter::fingerDown(FingerId id, Vec2 px) {
  ui::hideFocus();  // a finger or the mouse takes over from the keys
  if (find(id)) fingerUp(id, px);  // its release got lost
  // Recorded without an owner before routing, so that a release or cancel arriving from the
  // widget's code finds the press and can remove it.
  presses_.push_back({id, px, px, nullptr});
  UiPressable* owner = ui::routePress(id, px, ui::screenSize());
  if (Press* p = find(id)) p->owner = owner;  // the widget's code may have run: look the press up again
}

void PressRouter::fingerMoved(FingerId id, Vec2 px) {
  Press* p = find(id);
  if (!p) return;
  p->pos = px;
  UiPressable* owner = liveOwner(*p);
  // On a hand-over the scroll has already received this position through takeDrag, so the move is
  // not sent again. Later moves reach it as the owner.
  if (!owner || handOverToScroll(*p)) return;
  owner->pressMoved(id, px);
}

void PressRouter::fingerUp(FingerId id, Vec2 px) {
  Press* p = find(id);
  if (!p) return;
  UiPressable* owner = liveOwner(*p);
  // The press is gone before the widget hears of the release, and p dangles from here on; owner
  // was read first for that reason.
  presses_.erase(presses_.begin() + (p - presses_.data()));
  if (owner) owner->pressReleased(id, px);
}

void PressRouter::fingersCancelled() {
  std::vector<Press> presses;
  // Swapping empties presses_ first, so presses begun by a callback neither disturb this loop nor
  // get cancelled by it.
  presses.swap(presses_);
  for (auto& p : presses)
    if (UiPressable* owner = liveOwner(p)) owner->pressCancelled(p.id);
}

// The pointer holds only until presses_ next grows or shrinks.
PressRouter::Press* PressRouter::find(FingerId id) {
  const auto it = std::find_if(presses_.begin(), presses_.end(), [id](const Press& p) { return p.id == id; });
  return it == presses_.end() ? nullptr : &*it;
}

// A widget that was destroyed or switched off since the press gets nothing more.
UiPressable* PressRouter::liveOwner(Press& p) {
  UiPressable* owner = p.owner.get();
  if (owner && !owner->isActiveAndEnabled()) {
    p.owner.reset();
    return nullptr;
  }
  return owner;
}

bool PressRouter::handOverToScroll(Press& p) {
  UiPressable* owner = p.owner.get();
  // The distance is measured straight from the press point, so a move of 3 by 4 pixels counts as
  // 5; reaching the threshold exactly is enough. handedOver keeps a press from changing owner
  // twice.
  if (p.handedOver || !owner->passesDragsOn() || distance(p.pos, p.pressPos) < UiScroll::kDragThresholdPixels)
    return false;
  UiScroll* scroll = scrollAround(owner->object());
  if (!scroll) return false;
  // Copied because pressCancelled may alter presses_ and leave p dangling before takeDrag needs
  // the values.
  const FingerId id = p.id;
  const Vec2 pressPos = p.pressPos, pos = p.pos;
  p.handedOver = true;
  p.owner = scroll;
  owner->pressCancelled(id);
  scroll->takeDrag(id, pressPos, pos);
  return true;
}

void PressRouter::navKey(NavKey key) { ui::navigate(key); }

}  // namespace sb
