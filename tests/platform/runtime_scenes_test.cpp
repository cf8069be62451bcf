// Scene loading, keeping objects across loads, template copies and loader errors.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/runtime/log.h"
#include "platform/runtime/runtime.h"
#include "runtime_test_probe.h"
#include "support/test_world.h"

namespace {

// Asks for the load on its second frame only. The test with "==" matters because the object is
// kept across the load and goes on receiving frames; ">=" would ask again on every one.
struct LoadRequester : sb::Behavior {
  int frames = 0;
  void onFrame() override {
    if (++frames == 2) sb::rt().loadScene(1);
  }
};

TEST(Scenes, LoadAskedDuringAFrameTakesEffectAfterIt) {
  sbtest::TestWorld w{sbtest::fixtureAssets("runtime")};
  w.rt().loadSceneNow("First");
  EXPECT_EQ(w.rt().activeSceneIndex(), 0);
  auto& keeper = w.rt().createObject("Keeper");
  keeper.addComponent<LoadRequester>();
  // Without this the keeper would go with the old scene, as Probe does.
  w.rt().keepAcrossLoads(keeper);
  // Held as a Ref so that it can be tested after the load has destroyed the object.
  sb::Ref<sb::SceneObject> probe(w.rt().findByName("Probe"));
  w.frames(1);
  EXPECT_EQ(w.rt().activeSceneName(), "First");
  w.frames(1);  // asked in this frame, loaded at its end
  EXPECT_EQ(w.rt().activeSceneName(), "Second");
  EXPECT_EQ(w.rt().activeSceneIndex(), 1);
  EXPECT_FALSE(probe);
  EXPECT_NE(w.rt().findByName("Keeper"), nullptr);
  EXPECT_NE(w.rt().findByName("SecondProbe"), nullptr);
}

TEST(Scenes, TemplateCopiesAreIndependentAndReferencesPointIntoEachCopy) {
  sbtest::TestWorld w{sbtest::fixtureAssets("runtime")};
  w.rt().loadSceneNow("Second");
  auto& a = w.rt().instantiate("Pair");
  auto& b = w.rt().instantiate("Pair");
  // Both copies are checked against their own children. If references were resolved once for the
  // template, rb would point into the first copy or into the template itself.
  auto* ra = a.findChild("Right")->getComponent<HookProbe>();
  auto* rb = b.findChild("Right")->getComponent<HookProbe>();
  EXPECT_EQ(ra->other.get(), a.findChild("Left"));
  EXPECT_EQ(rb->other.get(), b.findChild("Left"));
  EXPECT_EQ(a.findChild("Left")->getComponent<HookProbe>()->other.get(), &a);  // "" is the copy's root
  // The scene's instance carries its override and its placement.
  auto* copy = w.rt().findByName("PairCopy");
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->findChild("Right")->getComponent<HookProbe>()->label, "overridden");
  EXPECT_FLOAT_EQ(copy->findChild("Right")->position().x, 6.0f);
}

// Moves its first child to the scene root while the scene comes to life, as a match controller does.
struct FirstChildDetacher : sb::Behavior {
  // Changes the parent's child list while the scene is still being brought to life, so a loader
  // that walks that list live could skip the child. Needs at least one child, since front() on an
  // empty list is undefined.
  void onCreate() override { object().children().front()->setParent(nullptr, true); }
};
SB_COMPONENT(FirstChildDetacher);

TEST(Scenes, AChildMovedAwayDuringCreationStillComesToLife) {
  sbtest::TestWorld w{sbtest::fixtureAssets("runtime")};
  // The event list is shared by the whole test program, so entries from earlier tests must go
  // before counting.
  HookProbe::events().clear();
  w.rt().loadSceneNow("Detached");
  // The first-frame and frame hooks need a frame to run; exactly one keeps the expected count of
  // "moved:frame" at 1.
  w.frames(1);
  auto* moved = w.rt().findByName("Moved");
  ASSERT_NE(moved, nullptr);
  EXPECT_EQ(moved->parent(), nullptr);
  const auto& e = HookProbe::events();
  // Exactly one of each: 0 would mean the moved child was skipped, 2 that it was visited both
  // under its old parent and as a root.
  for (const char* hook : {"moved:create", "moved:enable", "moved:first", "moved:frame"})
    EXPECT_EQ(std::count(e.begin(), e.end(), hook), 1) << hook;
}

TEST(Scenes, ATemplateInstanceTakesChildrenThatReferToTheNamingFile) {
  sbtest::TestWorld w{sbtest::fixtureAssets("runtime")};
  w.rt().loadSceneNow("Detached");
  auto* kid = w.rt().findByName("Kid");
  ASSERT_NE(kid, nullptr);
  EXPECT_EQ(kid->parent(), w.rt().findByName("WithKids"));
  // Target belongs to the scene and not to the template, so a child added in the scene file has
  // its references looked up in that scene.
  EXPECT_EQ(kid->getComponent<HookProbe>()->other.get(), w.rt().findByName("Target"));
  EXPECT_NE(w.rt().findByName("WithKids")->findChild("Right"), nullptr);  // the template's own children stay
}

// The parameter pairs a scene name with a piece of text that the error message must contain.
struct LoaderErrors : ::testing::TestWithParam<std::pair<const char*, const char*>> {};

TEST_P(LoaderErrors, NameTheFileTheObjectAndTheField) {
  sbtest::TestWorld w{sbtest::fixtureAssets("runtime")};
  w.rt().loadSceneNow("First");
  const auto [scene, expected] = GetParam();
  try {
    w.rt().loadSceneNow(scene);
    // FAIL returns from the test instead of throwing, so the catch below does not swallow it. An
    // exception of another type also fails the test.
    FAIL() << "no error for " << scene;
  } catch (const sb::LoadError& e) {
    EXPECT_NE(std::string(e.what()).find(expected), std::string::npos) << e.what();
  }
  // Several of the bad scenes fail below or inside "Outer", after part of the tree has been read,
  // so this shows that the part already read is not left in the world.
  EXPECT_EQ(w.rt().findByName("Outer"), nullptr) << "a failed load leaves nothing half built";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LoaderErrors,
    ::testing::Values(
        std::pair{"BadField", "scenes/BadField.json: object \"Outer/Inner\": component HookProbe has no field \"lable\""},
        std::pair{"BadType", "scenes/BadType.json: object \"Outer\": component HookProbe field \"label\": expected a string"},
        std::pair{"BadRef", "object \"Outer\": component HookProbe field \"other\": no object \"Nowhere/Thing\""},
        std::pair{"BadTag", "object \"Outer\": field \"tag\""},
        std::pair{"BadComponent", "object \"Outer/Deep\": component \"NoSuchThing\" is not a known component"},
        std::pair{"Broken", "scenes/Broken.json: not valid JSON"}, std::pair{"Missing", "scenes/Missing.json: no such scene"},
        std::pair{"../First", "not a valid scene name"}));

TEST(Scenes, RefusedTagIsReportedToTheCallerAndLogged) {
  sbtest::TestWorld w{sbtest::fixtureAssets("runtime")};
  auto& o = w.rt().createObject("o");
  // Empties the log so that the text found below can only come from the refused tag.
  sb::log::clearCaptured();
  EXPECT_FALSE(o.setTag("PlayerAttack"));
  EXPECT_EQ(o.tag(), "Untagged");
  EXPECT_NE(sb::log::captured().find("PlayerAttack"), std::string::npos);
  EXPECT_TRUE(o.setTag("Enemy"));
  EXPECT_TRUE(o.compareTag("Enemy"));
}

// With the parent at (10, 0) and turned by 90 degrees, the child's local (1, 0) turns into (0, 1)
// and lands at world (10, 1).
TEST(Scenes, PlacementComposesThroughParents) {
  sbtest::TestWorld w{sbtest::fixtureAssets("runtime")};
  auto& parent = w.rt().createObject("p");
  auto& child = w.rt().createObject("c", &parent);
  parent.setPosition({10, 0, 0});
  parent.setRotation(90);
  child.setLocalPosition({1, 0, 0});
  EXPECT_NEAR(child.position().x, 10, 1e-5);
  EXPECT_NEAR(child.position().y, 1, 1e-5);
  EXPECT_NEAR(child.rotation(), 90, 1e-4);
  // Without a parent, local and world pose are the same, so the local values must now read y = 1
  // and rotation 90.
  child.setParent(nullptr, true);  // keeps its world pose
  EXPECT_NEAR(child.localPosition().y, 1, 1e-5);
  EXPECT_NEAR(child.localRotation(), 90, 1e-4);
  // A mirror reverses the sense of rotation, so the child's local angle can no longer be found by
  // subtracting the parent's. The attach and the setRotation below both have to allow for that.
  parent.setLocalScale({-1, 1, 1});  // mirrored parent
  child.setParent(&parent, true);
  EXPECT_NEAR(child.position().y, 1, 1e-5);
  EXPECT_NEAR(child.position().x, 10, 1e-5);
  EXPECT_NEAR(child.rotation(), 90, 1e-3);
  child.setRotation(30);
  EXPECT_NEAR(child.rotation(), 30, 1e-3);
  auto& mirrored = w.rt().createObject("m");
  mirrored.setLocalScale({-1, 1, 1});
  mirrored.setLocalRotation(20);
  // A transformed point depends on position, rotation and scale together, so comparing it catches
  // a wrong flip that an angle alone could hide. It is taken before the reparenting as the
  // reference.
  const sb::Vec2 tip = mirrored.transformPoint({1, 0});
  mirrored.setParent(&parent, true);  // a mirrored child under a mirrored parent keeps its world placement
  EXPECT_NEAR(mirrored.transformPoint({1, 0}).x, tip.x, 1e-4);
  EXPECT_NEAR(mirrored.transformPoint({1, 0}).y, tip.y, 1e-4);
}

}  // namespace
