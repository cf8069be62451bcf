// Layers: the project matrix, ignored layer pairs and collider pairs, taking effect on existing contacts.
#include "physics_fixture.h"
#include "platform/runtime/log.h"

namespace {

struct PhysicsLayers : PhysicsTest {
  sb::SceneObject* ground = nullptr;
  sb::SceneObject* crate = nullptr;
  ContactProbe* probe = nullptr;
  // A crate resting on a thick floor, touching it every step.
  void SetUp() override {
    // The top lies at y = 0, where the crate's underside starts. The 2 units of depth matter when
    // a test switches the contact off: after 21 steps (0.42 s) the crate has sunk about 0.9, so it
    // still overlaps the floor and the contact can come back.
    ground = &box("Floor", {0, -1}, {40, 2}, sb::BodyType::Static);
    crate = &box("Crate", {0, 0.5f}, {1, 1});
    probe = &crate->addComponent<ContactProbe>();
    step(20);
    ASSERT_EQ(probe->inStep(steps()), (std::vector<std::string>{"stay"}));
  }
  // True for exactly one callback in the latest step, whether "begin" or "stay", so a contact that
  // has just been restored counts too.
  bool touching() { return probe->inStep(steps()).size() == 1; }
};

TEST_F(PhysicsLayers, ProjectMatrixDecidesWhichLayersMeet) {
  struct Case {
    const char* layer;
    bool lands;
  };
  // "Ghost" collides with "Default" only.
  for (const Case c : {Case{"Default", true}, Case{"Player1", true}, Case{"Ghost", true}}) {
    SCOPED_TRACE(c.layer);
    auto& o = box(c.layer, {10, 3}, {1, 1});
    o.setLayer(layer(c.layer));
    // 60 steps are 1.2 s, enough to fall about 7 units from y = 3. A box that lands rests near 0.5
    // and one that passes through is well below 0, so the sign of y tells them apart.
    step(60);
    EXPECT_EQ(o.position().y > 0, c.lands);
    // Frees the spot at x = 10, or the next case would drop onto this box instead of the floor.
    rt().destroyNow(o);
  }
  ground->setLayer(layer("Enemy1"));
  for (const Case c : {Case{"Default", true}, Case{"Player1", true}, Case{"Ghost", false}}) {
    SCOPED_TRACE(std::string("on Enemy1: ") + c.layer);
    auto& o = box(c.layer, {10, 3}, {1, 1});
    o.setLayer(layer(c.layer));
    step(60);
    EXPECT_EQ(o.position().y > 0, c.lands);
    rt().destroyNow(o);
  }
  EXPECT_FALSE(physics().layersCollide(layer("Ghost"), layer("Enemy1")));
  EXPECT_TRUE(physics().layersCollide(layer("Ghost"), layer("Default")));
}

TEST_F(PhysicsLayers, IgnoringALayerPairEndsAnExistingContactAndUnignoringRestoresIt) {
  crate->setLayer(layer("Player1"));
  step(1);
  ASSERT_TRUE(touching());
  physics().ignoreLayerCollision(layer("Player1"), layer("Default"));
  // Asked with the layers swapped: the order of a pair must not matter.
  EXPECT_TRUE(physics().layersIgnored(layer("Default"), layer("Player1")));
  EXPECT_FALSE(physics().layersCollide(layer("Player1"), layer("Default")));
  step(1);
  EXPECT_FALSE(touching());
  step(2);
  EXPECT_LT(crate->position().y, 0.5f);  // sinking into the floor
  physics().ignoreLayerCollision(layer("Default"), layer("Player1"), false);
  step(2);
  EXPECT_TRUE(touching());
  // The restored contact counts as a new one, so it reports "begin" again rather than going on
  // with "stay".
  EXPECT_EQ(probe->count("begin"), 2);  // the first landing and the restored contact
  step(30);
  EXPECT_NEAR(crate->position().y, 0.5f, 0.02f);  // pushed back out
}

TEST_F(PhysicsLayers, IgnoringAColliderPairEndsAnExistingContactAndUnignoringRestoresIt) {
  auto& a = boxOf(*crate);
  auto& b = boxOf(*ground);
  physics().ignoreCollision(a, b);
  EXPECT_TRUE(physics().collisionIgnored(b, a));
  step(1);
  EXPECT_FALSE(touching());
  // Other colliders still meet the floor.
  auto& other = box("Other", {5, 0.5f}, {1, 1});
  step(20);
  EXPECT_NEAR(other.position().y, 0.5f, 0.02f);
  physics().ignoreCollision(a, b, false);
  step(2);
  EXPECT_TRUE(touching());
  EXPECT_FALSE(physics().collisionIgnored(a, b));
}

TEST_F(PhysicsLayers, ADestroyedColliderLeavesNoIgnoredPairBehind) {
  auto& other = box("Other", {5, 0.5f}, {1, 1});
  physics().ignoreCollision(boxOf(*crate), boxOf(other));
  rt().destroyNow(other);
  // A new collider may reuse the freed memory; it must not inherit the ignore.
  auto& fresh = box("Fresh", {0, 3}, {1, 1});
  EXPECT_FALSE(physics().collisionIgnored(boxOf(*crate), boxOf(fresh)));
  step(60);
  // Had the ignore been inherited, the box would drop through the crate and rest on the floor at
  // 0.5 instead of 1.5.
  EXPECT_NEAR(fresh.position().y, 1.5f, 0.05f);  // stacked on the crate
}

TEST_F(PhysicsLayers, ChangingAnObjectsLayerRefiltersAtOnce) {
  ground->setLayer(layer("Enemy1"));
  step(1);
  ASSERT_TRUE(touching());
  // The project matrix keeps Ghost and Enemy1 apart, so the layer change alone must end the
  // contact, with no ignore call.
  crate->setLayer(layer("Ghost"));
  step(1);
  EXPECT_FALSE(touching());
  crate->setLayer(layer("Default"));
  step(2);
  EXPECT_TRUE(touching());
}

TEST_F(PhysicsLayers, UnknownLayerIsAnErrorNotACrash) {
  // Emptied first, so the message found below can only come from the call under test.
  sb::log::clearCaptured();
  physics().ignoreLayerCollision(3, 40);
  EXPECT_NE(sb::log::captured().find("no layer 40"), std::string::npos);
  EXPECT_FALSE(physics().layersCollide(-1, 0));
  EXPECT_FALSE(physics().layersIgnored(0, 32));
}

}  // namespace
