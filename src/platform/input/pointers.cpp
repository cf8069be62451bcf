#include "platform/input/pointers.h"

#include <algorithm>

#include "platform/runtime/scene_object.h"
#include "platform/ui/ui_pressable.h"
#include "platform/ui/ui_scroll.h"
#include "platform/ui/ui_tree.h"

namespace sb {

void Pointers::press(FingerId id, Vec2 px) {
  if (find(id)) release(id, px);  // its release got lost
  down_.push_back({id, px, px, nullptr});
  if (down_.size() == 1) last_ = px;
  UiPressable* owner = ui::routePress(id, px, ui::screenSize());
  if (Finger* f = find(id)) f->owner = owner;  // the widget's code may have run: look the finger up again
}

void Pointers::move(FingerId id, Vec2 px) {
  Finger* f = find(id);
  if (!f) return;
  f->pos = px;
  if (f == &down_.front()) last_ = px;
  UiPressable* owner = liveOwner(*f);
  if (!owner || handOverToScroll(*f)) return;
  owner->pressMoved(id, px);
}

void Pointers::release(FingerId id, Vec2 px) {
  Finger* f = find(id);
  if (!f) return;
  if (f == &down_.front()) last_ = px;
  UiPressable* owner = liveOwner(*f);
  down_.erase(down_.begin() + (f - down_.data()));
  if (owner) owner->pressReleased(id, px);
}

void Pointers::releaseAtLast(FingerId id) {
  if (const Finger* f = find(id)) release(id, f->pos);
}

void Pointers::cancelAll() {
  std::vector<Finger> fingers;
  fingers.swap(down_);
  for (auto& f : fingers)
    if (UiPressable* owner = liveOwner(f)) owner->pressCancelled(f.id);
}

void Pointers::hover(Vec2 px) {
  if (down_.empty()) last_ = px;
}

bool Pointers::isDown(FingerId id) const {
  return std::any_of(down_.begin(), down_.end(), [id](const Finger& f) { return f.id == id; });
}

Pointers::Finger* Pointers::find(FingerId id) {
  const auto it = std::find_if(down_.begin(), down_.end(), [id](const Finger& f) { return f.id == id; });
  return it == down_.end() ? nullptr : &*it;
}

// A widget that was destroyed or switched off since the press gets nothing more.
UiPressable* Pointers::liveOwner(Finger& f) {
  UiPressable* owner = f.owner.get();
  if (owner && !owner->isActiveAndEnabled()) {
    f.owner.reset();
    return nullptr;
  }
  return owner;
}

bool Pointers::handOverToScroll(Finger& f) {
  UiPressable* owner = f.owner.get();
  if (f.handedOver || !owner->passesDragsOn() || distance(f.pos, f.pressPos) < UiScroll::kDragThresholdPixels)
    return false;
  UiScroll* scroll = scrollAround(owner->object());
  if (!scroll) return false;
  const FingerId id = f.id;
  const Vec2 pressPos = f.pressPos, pos = f.pos;
  f.handedOver = true;
  f.owner = scroll;
  owner->pressCancelled(id);
  scroll->takeDrag(id, pressPos, pos);
  return true;
}

}  // namespace sb
