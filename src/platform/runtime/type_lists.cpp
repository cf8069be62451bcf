/*
 * Lookups by type are answered from sorted lists that are patched as components change. list()
 * fills a list with one scan, and from then on added(), removed() and activeChanged() update it,
 * finding the lists concerned through listsOf(). Everything relies on the order given by before(),
 * because insert() and erase() use binary search.
 */
#include "platform/runtime/type_lists.h"

#include <algorithm>
#include <atomic>

#include "platform/runtime/behavior.h"
#include "platform/runtime/scene_object.h"

namespace sb {

namespace detail {
std::size_t nextTypeSlot() {
  // Atomic, so first lookups of different types on different threads still get distinct slots.
  static std::atomic<std::size_t> next{0};
  return next++;
}
}  // namespace detail

// The order of a scan of the world: objects by creation (their identifiers grow), then order on the object.
bool TypeLists::before(const Behavior* a, const Behavior* b) {
  const int oa = a->object().id(), ob = b->object().id();
  return oa != ob ? oa < ob : a->addedOrder_ < b->addedOrder_;
}

TypeLists::List& TypeLists::list(std::size_t slot, Match matches, const std::vector<Behavior*>& live) {
  if (slot < bySlot_.size() && bySlot_[slot]) return *bySlot_[slot];
  if (slot >= bySlot_.size()) bySlot_.resize(slot + 1);
  auto owned = std::make_unique<List>();
  List& l = *owned;
  l.matches = matches;
  for (Behavior* c : live)
    if (!c->destroyed_ && matches(*c)) l.all.push_back(c);
  std::sort(l.all.begin(), l.all.end(), before);
  for (Behavior* c : l.all)
    if (c->object().activeInHierarchy()) l.active.push_back(c);
  bySlot_[slot] = std::move(owned);
  // The List is on the heap, so this pointer stays valid when bySlot_ grows.
  started_.push_back(&l);
  // Classes cached earlier do not know the new list, and their later components would be left out
  // of it.
  members_.clear();
  return l;
}

const std::vector<TypeLists::List*>& TypeLists::listsOf(const Behavior& c) {
  // typeid gives the concrete class, so one answer serves all its components, provided matches
  // depends on the class alone.
  const std::type_index t(typeid(c));
  auto it = members_.find(t);
  if (it != members_.end()) return it->second;
  std::vector<List*> lists;
  for (List* l : started_)
    if (l->matches(c)) lists.push_back(l);
  return members_.emplace(t, std::move(lists)).first->second;
}

void TypeLists::insert(std::vector<Behavior*>& v, Behavior& c) {
  if (v.empty() || before(v.back(), &c)) return v.push_back(&c);  // the usual case: the newest object
  const auto at = std::lower_bound(v.begin(), v.end(), &c, before);
  // A component already listed is not added twice.
  if (at == v.end() || *at != &c) v.insert(at, &c);
}

void TypeLists::erase(std::vector<Behavior*>& v, Behavior& c) {
  const auto at = std::lower_bound(v.begin(), v.end(), &c, before);
  // Absence is fine: removed() also tries the active list for components of inactive objects.
  if (at != v.end() && *at == &c) v.erase(at);
}

void TypeLists::added(Behavior& c) {
  // Nothing is lost by returning, since a list started later scans the live components itself.
  if (started_.empty()) return;
  const bool active = c.object().activeInHierarchy();
  for (List* l : listsOf(c)) {
    insert(l->all, c);
    if (active) insert(l->active, c);
  }
}

void TypeLists::removed(Behavior& c) {
  if (started_.empty()) return;
  for (List* l : listsOf(c)) {
    erase(l->all, c);
    erase(l->active, c);
  }
}

void TypeLists::activeChanged(SceneObject& o) {
  if (started_.empty()) return;
  const bool active = o.activeInHierarchy();
  for (const auto& owned : o.components()) {
    Behavior& c = *owned;
    if (c.destroyed_) continue;
    for (List* l : listsOf(c)) {
      if (active)
        insert(l->active, c);
      else
        erase(l->active, c);
    }
  }
}

}  // namespace sb
