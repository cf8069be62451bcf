// Singleton<T>: found or made once, kept across loads, and refused for the rest of the run once destroyed.
#include "menus/Singleton.h"

#include <gtest/gtest.h>

#include "platform/runtime/log.h"
#include "support/test_world.h"

// Each test has a type of its own: the refusal after a destroy lasts for the whole run.
class MadeOnDemand : public Singleton<MadeOnDemand> {};
class FoundInScene : public Singleton<FoundInScene> {};
class PlacedTwice : public Singleton<PlacedTwice> {};
SB_COMPONENT(MadeOnDemand);
SB_COMPONENT(FoundInScene);
SB_COMPONENT(PlacedTwice);

namespace {

// Matches any part of the captured log, so tests clear the capture first to keep older lines from
// counting.
bool logged(const std::string& line) { return sb::log::captured().find(line) != std::string::npos; }

TEST(Singleton, WithNoneInTheSceneOneIsMadeKeptAndLoggedOnceThenRefusedAfterItsDestroy) {
  sbtest::TestWorld world;
  sb::log::clearCaptured();
  // Nothing of this type was placed, so the call has to create the object itself.
  MadeOnDemand* first = MadeOnDemand::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->object().name(), "(singleton) MadeOnDemand");
  EXPECT_TRUE(first->object().keptAcrossLoads());
  // The message contains the new object's id, so the expected text is put together at run time.
  EXPECT_TRUE(logged("[Singleton] An instance of MadeOnDemand is needed in the scene, so '(singleton) MadeOnDemand (object " +
                     std::to_string(first->object().id()) + ")' was created with StayAcrossScenes."));
  // Emptied again so that the next check can demand complete silence from the second call.
  sb::log::clearCaptured();
  EXPECT_EQ(MadeOnDemand::Instance(), first);
  EXPECT_EQ(sb::log::captured(), "") << "a cached instance is returned without a word";

  // Destroying the object is what triggers the refusal; from here on Instance() must answer null
  // and not build a replacement.
  world.rt().destroyNow(first->object());
  EXPECT_EQ(MadeOnDemand::Instance(), nullptr);
  EXPECT_TRUE(logged("[Singleton] Instance 'MadeOnDemand' already destroyed on application quit. Won't create again - "
                     "returning null."));
  EXPECT_EQ(world.rt().findObjectOfType<MadeOnDemand>(true), nullptr) << "nothing was made again";
}

TEST(Singleton, OneAlreadyInTheSceneIsUsed) {
  sbtest::TestWorld world;
  // Placed before Instance() is first called, so the lookup has something to find and creates
  // nothing.
  auto& placed = world.rt().createObject("Placed").addComponent<FoundInScene>();
  sb::log::clearCaptured();
  EXPECT_EQ(FoundInScene::Instance(), &placed);
  EXPECT_TRUE(logged("[Singleton] Using instance already created: Placed"));
  // Only an instance made on demand is kept across loads, so this one goes with its scene.
  EXPECT_FALSE(placed.object().keptAcrossLoads()) << "a found one stays the scene's";
}

TEST(Singleton, TwoInTheSceneIsAnErrorAndTheFirstIsAnswered) {
  sbtest::TestWorld world;
  // Made before B on purpose: with two candidates, the test expects the earlier one back.
  auto& a = world.rt().createObject("A").addComponent<PlacedTwice>();
  world.rt().createObject("B").addComponent<PlacedTwice>();
  sb::log::clearCaptured();
  EXPECT_EQ(PlacedTwice::Instance(), &a);
  // An error is logged but an instance is still returned. The text is compared literally,
  // including its double space and its spelling.
  EXPECT_TRUE(logged("[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
                     "Reopenning the scene might fix it."));
}

}  // namespace
