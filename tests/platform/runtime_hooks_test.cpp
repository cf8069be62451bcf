// Hook order within a frame, across a template instantiation, activation and destruction.
#include <gtest/gtest.h>

#include "platform/runtime/runtime.h"
#include "runtime_test_probe.h"
#include "support/test_world.h"

SB_COMPONENT(HookProbe);

namespace {

using Events = std::vector<std::string>;

// The event list is static and shared by all probes, so SetUp empties it of whatever an earlier
// test left behind.
struct RuntimeHooks : ::testing::Test {
  sbtest::TestWorld w{sbtest::fixtureAssets("runtime")};
  void SetUp() override { HookProbe::events().clear(); }
  // Returns the list and leaves it empty, so an expectation covers just the events since the last
  // take().
  Events take() { return std::exchange(HookProbe::events(), {}); }
};

TEST_F(RuntimeHooks, SceneLoadCreatesEverythingBeforeTheFirstFrame) {
  w.rt().loadSceneNow("First");
  // Creation and enabling go component by component: the first probe is already enabled when the
  // inner one is created.
  EXPECT_EQ(take(), (Events{"first:create", "first:enable", "inner:create", "inner:enable"}));
  // At 60 frames a second the first physics step is due in the second frame.
  w.frames(1);
  // A phase runs over both probes before the next begins. The "first" hook comes once, ahead of
  // the first frame hook, and is absent from the second frame.
  EXPECT_EQ(take(), (Events{"first:first", "inner:first", "first:frame", "inner:frame", "first:after", "inner:after"}));
  w.frames(1);
  EXPECT_EQ(take(), (Events{"first:step", "inner:step", "first:frame", "inner:frame", "first:after", "inner:after"}));
}

TEST_F(RuntimeHooks, InstantiatedTemplateRunsCreationHooksOnceTheWholeTreeExists) {
  w.rt().loadSceneNow("First");
  take();
  auto& copy = w.rt().instantiate("Pair");
  // Every object exists (and every reference is filled) before the first creation hook runs.
  EXPECT_EQ(take(), (Events{"root:create", "root:enable", "left:create", "left:enable", "right:create", "right:enable"}));
  auto* root = copy.getComponent<HookProbe>();
  // The reference leads to the child of this copy, not to an object of the template.
  ASSERT_TRUE(root->other);
  EXPECT_EQ(root->other.get(), copy.findChild("Right"));
}

TEST_F(RuntimeHooks, DeactivatingRunsDisableOnTheSubtreeAndSkipsItsFrames) {
  w.rt().loadSceneNow("First");
  w.frames(2);
  take();
  auto* holder = w.rt().findByName("Holder");
  holder->setActive(false);
  EXPECT_EQ(take(), (Events{"inner:disable"}));
  w.frames(1);
  // rfind with position 0 matches at the start alone, so this tests whether the event begins with
  // "inner".
  for (const auto& e : take()) EXPECT_EQ(e.rfind("inner", 0), std::string::npos) << e;
  holder->setActive(true);
  // Coming back brings enable but no second create.
  EXPECT_EQ(take(), (Events{"inner:enable"}));
}

TEST_F(RuntimeHooks, DisabledComponentGetsNoFrameButKeepsItsObjectAlive) {
  w.rt().loadSceneNow("First");
  w.frames(1);
  take();
  auto* probe = w.rt().findByName("Probe")->getComponent<HookProbe>();
  // Disables the component alone; its object stays active.
  probe->setEnabled(false);
  EXPECT_EQ(take(), (Events{"first:disable"}));
  w.frames(1);
  for (const auto& e : take()) EXPECT_EQ(e.rfind("first", 0), std::string::npos) << e;
}

TEST_F(RuntimeHooks, DestroyWaitsForTheEndOfTheFrameAndDelayedDestroyForScaledTime) {
  w.rt().loadSceneNow("First");
  w.frames(1);
  auto* probe = w.rt().findByName("Probe");
  // The Ref turns false when its object is destroyed, where a plain pointer would dangle.
  sb::Ref<sb::SceneObject> ref(probe);
  // The delay counts scaled time as it passes, so the slowdown set afterwards still applies: 1.9 s
  // of real time is 0.95 s, and a further 0.15 s makes 1.025 s.
  w.rt().destroy(*probe, 1.0);
  w.rt().time().setTimeScale(0.5);
  w.seconds(1.9);
  EXPECT_TRUE(ref);
  w.seconds(0.15);
  EXPECT_FALSE(ref);  // 1 s of scaled time is 2 s of real time at half speed

  auto* holder = w.rt().findByName("Holder");
  sb::Ref<sb::SceneObject> inner(holder->findChild("Inner"));
  // Destroying the parent takes its child along, which is what the Ref to "Inner" watches.
  w.rt().destroy(*holder);
  EXPECT_TRUE(inner);  // still there until the frame ends
  w.frames(1);
  EXPECT_FALSE(inner);
}

TEST_F(RuntimeHooks, FindersSeeActiveObjectsOnly) {
  w.rt().loadSceneNow("First");
  EXPECT_EQ(w.rt().findWithTag("Player"), w.rt().findByName("Probe"));
  EXPECT_EQ(w.rt().findObjectsOfType<HookProbe>().size(), 2u);
  w.rt().findByName("Holder")->setActive(false);
  EXPECT_EQ(w.rt().findObjectsOfType<HookProbe>().size(), 1u);
  // The argument includes inactive objects, bringing back the probe under "Holder".
  EXPECT_EQ(w.rt().findObjectsOfType<HookProbe>(true).size(), 2u);
  EXPECT_EQ(w.rt().findByName("Inner"), nullptr);
  EXPECT_EQ(w.rt().findByName("Holder"), nullptr);
  EXPECT_NE(w.rt().rootObjects().back()->findChild("Inner"), nullptr);  // children are found when inactive too
}

}  // namespace

namespace {

// Records how many children are active at the moment of enabling. The count restarts each time, so
// a second activation does not add to the first.
struct ChildCounter : sb::Behavior {
  std::size_t activeChildrenSeen = 0;
  void onEnable() override {
    activeChildrenSeen = 0;
    for (auto* c : object().children()) activeChildrenSeen += c->activeInHierarchy() ? 1 : 0;
  }
};

TEST(RuntimeActivation, ComponentSwitchedOnWithItsObjectSeesItsChildrenActive) {
  sbtest::TestWorld w{sbtest::fixtureAssets("runtime")};
  auto& parent = w.rt().createObject("parent");
  w.rt().createObject("a", &parent);
  w.rt().createObject("b", &parent);
  // Added to an active object, the component is enabled at once and sees both children.
  auto& counter = parent.addComponent<ChildCounter>();
  EXPECT_EQ(counter.activeChildrenSeen, 2u);
  parent.setActive(false);
  // The whole subtree has to be active before the parent's components are enabled; hooks run any
  // earlier would count 0 children.
  parent.setActive(true);
  EXPECT_EQ(counter.activeChildrenSeen, 2u);
}

}  // namespace
