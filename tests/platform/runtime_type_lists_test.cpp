// Lookups by type read lists the runtime keeps: they must answer what a scan of the world would, in its order,
// through every change (components added to old objects, switched off objects, reparenting, destruction).
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/runtime/runtime.h"
#include "support/test_world.h"

namespace {

struct Marked {
  virtual ~Marked() = default;
};
struct Base : sb::Behavior {};
struct Derived : Base, Marked {};
struct Other : sb::Behavior {};

// What the lookups answered before the runtime kept lists: every object in creation order, its components in order.
template <class T>
std::vector<T*> scan(sb::Runtime& rt, bool includeInactive) {
  std::vector<sb::SceneObject*> objects;
  for (sb::SceneObject* root : rt.rootObjects()) {
    std::vector<sb::SceneObject*> stack{root};
    while (!stack.empty()) {
      sb::SceneObject* o = stack.back();
      stack.pop_back();
      objects.push_back(o);
      for (sb::SceneObject* ch : o->children()) stack.push_back(ch);
    }
  }
  std::sort(objects.begin(), objects.end(), [](auto* a, auto* b) { return a->id() < b->id(); });
  std::vector<T*> out;
  for (sb::SceneObject* o : objects)
    if (includeInactive || o->activeInHierarchy())
      for (T* t : o->getComponents<T>()) out.push_back(t);
  return out;
}

struct TypeLookups : ::testing::Test {
  sbtest::TestWorld w{sbtest::fixtureAssets("runtime")};
  sb::Runtime& rt() { return w.rt(); }
  template <class T>
  void expectAsScan() {
    EXPECT_EQ(rt().findObjectsOfType<T>(), scan<T>(rt(), false));
    EXPECT_EQ(rt().findObjectsOfType<T>(true), scan<T>(rt(), true));
    const auto active = scan<T>(rt(), false);
    EXPECT_EQ(rt().findObjectOfType<T>(), active.empty() ? nullptr : active.front());
  }
};

TEST_F(TypeLookups, AnswerAsAScanOfTheWorldThroughEveryChange) {
  auto& a = rt().createObject("A");
  auto& b = rt().createObject("B");
  auto& child = rt().createObject("Child", &a);
  a.addComponent<Base>();
  b.addComponent<Derived>();
  expectAsScan<Base>();  // the first lookup starts the list
  child.addComponent<Derived>();
  a.addComponent<Derived>();  // an older object gains one: it goes before B's
  child.addComponent<Other>();
  expectAsScan<Base>();
  expectAsScan<Derived>();
  expectAsScan<Marked>();  // an interface beside Behavior
  expectAsScan<Other>();

  a.setActive(false);  // takes Child with it
  expectAsScan<Base>();
  expectAsScan<Other>();
  child.setParent(&b, true);  // back under an active parent
  expectAsScan<Base>();
  expectAsScan<Other>();
  child.setActive(false);
  a.setActive(true);
  expectAsScan<Derived>();

  rt().destroyNow(*b.getComponent<Derived>());
  expectAsScan<Base>();
  rt().destroy(b);  // at the end of the frame, with Child
  w.frames(1);
  expectAsScan<Base>();
  expectAsScan<Other>();
  EXPECT_EQ(rt().findObjectsOfType<Base>(true).size(), 2u);  // A's two
}

TEST_F(TypeLookups, SeeTemplatesScenesAndTheirUnloading) {
  rt().loadSceneNow("First");
  expectAsScan<sb::Behavior>();
  const std::size_t before = rt().findObjectsOfType<sb::Behavior>(true).size();
  auto& copy = rt().instantiate("Pair");
  expectAsScan<sb::Behavior>();
  EXPECT_GT(rt().findObjectsOfType<sb::Behavior>(true).size(), before);
  copy.setActive(false);
  expectAsScan<sb::Behavior>();
  rt().loadSceneNow("First");  // everything of the old scene goes
  expectAsScan<sb::Behavior>();
  EXPECT_EQ(rt().findObjectsOfType<sb::Behavior>(true).size(), before);
}

TEST_F(TypeLookups, AComponentDestroyedDuringItsFrameIsNotFound) {
  auto& o = rt().createObject("O");
  auto& c = o.addComponent<Other>();
  ASSERT_EQ(rt().findObjectOfType<Other>(), &c);
  rt().destroy(c);
  w.frames(1);
  EXPECT_EQ(rt().findObjectOfType<Other>(), nullptr);
  EXPECT_TRUE(rt().findObjectsOfType<Other>(true).empty());
}

}  // namespace
