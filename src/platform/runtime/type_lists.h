#pragma once
// TypeLists: the live components of each type that code looks up, kept by the runtime as components are
// added, their objects switched on and off, and destroyed, so that a lookup by type costs what it returns
// rather than a scan of every component in the world. A type's list starts at its first lookup (one scan) and
// is kept from then on. Lists hold every component that is a T (subclasses too), in the order of a scan:
// objects by creation, then components in their order on the object.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace sb {

class Behavior;
class SceneObject;

namespace detail {
std::size_t nextTypeSlot();
}  // namespace detail

// A small number per looked-up type, the same in every runtime.
template <class T>
std::size_t typeSlot() {
  static const std::size_t slot = detail::nextTypeSlot();
  return slot;
}

class TypeLists {
 public:
  using Match = bool (*)(const Behavior&);
  struct List {
    Match matches = nullptr;
    std::vector<Behavior*> all;     // every live component of the type
    std::vector<Behavior*> active;  // those whose object is active in the hierarchy
  };

  // The list of a type; started from the live components (any order) the first time it is asked for.
  List& list(std::size_t slot, Match matches, const std::vector<Behavior*>& live);

  void added(Behavior& c);
  void removed(Behavior& c);
  // The object's active-in-hierarchy flag flipped: its components join or leave the active lists.
  void activeChanged(SceneObject& o);

  std::size_t listCount() const { return started_.size(); }

 private:
  static bool before(const Behavior* a, const Behavior* b);
  const std::vector<List*>& listsOf(const Behavior& c);
  static void insert(std::vector<Behavior*>& v, Behavior& c);
  static void erase(std::vector<Behavior*>& v, Behavior& c);

  std::vector<std::unique_ptr<List>> bySlot_;
  std::vector<List*> started_;
  // Concrete class -> the lists its components belong to; forgotten whenever a new list starts.
  std::unordered_map<std::type_index, std::vector<List*>> members_;
};

}  // namespace sb
