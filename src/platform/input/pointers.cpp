/*
 * Tracks the held fingers in press order and tells the listener after its own state has changed,
 * so a callback sees the new state. last_ keeps a position to report once no finger is down.
 */
#include "platform/input/pointers.h"

#include <algorithm>

#include "platform/input/finger_listener.h"

namespace sb {

void Pointers::press(FingerId id, Vec2 px) {
  // The listener thus sees an up before the second down, and an id is never listed twice.
  if (find(id)) release(id, px);  // its release got lost
  down_.push_back({id, px});
  if (down_.size() == 1) last_ = px;
  if (listener_) listener_->fingerDown(id, px);
}

void Pointers::move(FingerId id, Vec2 px) {
  Finger* f = find(id);
  if (!f) return;
  f->pos = px;
  if (f == &down_.front()) last_ = px;
  if (listener_) listener_->fingerMoved(id, px);
}

void Pointers::release(FingerId id, Vec2 px) {
  Finger* f = find(id);
  if (!f) return;
  if (f == &down_.front()) last_ = px;
  // The erase leaves f dangling, so the primary test comes before it. The next finger in the list,
  // if any, becomes primary.
  down_.erase(down_.begin() + (f - down_.data()));
  if (listener_) listener_->fingerUp(id, px);
}

void Pointers::releaseAtLast(FingerId id) {
  if (const Finger* f = find(id)) release(id, f->pos);
}

void Pointers::cancelAll() {
  down_.clear();
  if (listener_) listener_->fingersCancelled();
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

}  // namespace sb
