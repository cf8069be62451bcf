// Contact and trigger callbacks: when they come, who is told, what they carry, and callbacks that change the
// world under the delivery.
#include <algorithm>
#include <cmath>

#include "physics_fixture.h"

namespace {

using sb::Vec2;
using Kinds = std::vector<std::string>;

struct PhysicsContacts : PhysicsTest {};

TEST_F(PhysicsContacts, ContactBeginsOnceAndStaysOnEveryLaterStep) {
  auto& ground = floor();
  auto& crate = box("Crate", {0, 0.6f}, {1, 1});
  auto& mine = crate.addComponent<ContactProbe>();
  auto& theirs = ground.addComponent<ContactProbe>();
  std::int64_t began = -1;
  for (int i = 0; i < 40; ++i) {
    step(1);
    const Kinds now = mine.inStep(steps());
    if (began < 0 && !now.empty()) {
      began = steps();
      EXPECT_EQ(now, Kinds{"begin"});
    } else if (began >= 0) {
      EXPECT_EQ(now, Kinds{"stay"}) << "step " << steps();
    }
    EXPECT_EQ(theirs.inStep(steps()), now);  // both sides, alike
  }
  ASSERT_GE(began, 0);
  EXPECT_EQ(mine.count("begin"), 1);
  const auto& c = mine.last("stay")->contact;
  EXPECT_EQ(c.ownCollider, &boxOf(crate));
  EXPECT_EQ(c.otherCollider, &boxOf(ground));
  EXPECT_EQ(c.otherObject, &ground);
  EXPECT_EQ(c.otherBody, &bodyOf(ground));
  EXPECT_EQ(c.pointCount, 2);
  EXPECT_EQ(theirs.last("stay")->contact.otherBody, &bodyOf(crate));
}

TEST_F(PhysicsContacts, TriggerEntersOnceAndStaysOnEveryStepItOverlaps) {
  auto& zone = rt().createObject("Zone");
  zone.setPosition({0, 0});
  auto& zc = zone.addComponent<sb::BoxCollider>();  // no body: static level geometry
  zc.size = {2, 2};
  zc.isTrigger = true;
  auto& zoneProbe = zone.addComponent<ContactProbe>();
  auto& ball = rt().createObject("Ball");
  ball.setPosition({0, 3});
  ball.addComponent<sb::Body>();
  ball.addComponent<sb::CircleCollider>().radius = 0.25f;
  auto& ballProbe = ball.addComponent<ContactProbe>();
  step(120);
  ASSERT_EQ(ballProbe.count("enter"), 1);
  EXPECT_EQ(zoneProbe.count("enter"), 1);
  EXPECT_EQ(ballProbe.count("begin") + ballProbe.count("stay"), 0);  // a trigger is not a contact
  // Stays on each step from the one after entering to the last overlapping one, with no gap.
  const std::int64_t entered = ballProbe.last("enter")->step;
  const int stays = ballProbe.count("tstay");
  ASSERT_GT(stays, 0);
  EXPECT_EQ(ballProbe.last("tstay")->step, entered + stays);
  EXPECT_EQ(zoneProbe.count("tstay"), stays);
  // The ball left the zone through its bottom.
  EXPECT_LT(ball.position().y, -1.25f);
  const auto& c = ballProbe.last("enter")->contact;
  EXPECT_EQ(c.pointCount, 0);
  EXPECT_EQ(c.otherObject, &zone);
  EXPECT_EQ(c.otherBody, nullptr);
  EXPECT_NEAR(c.point.x, 0.0f, 1e-4f);
  EXPECT_LE(c.point.y, 1.0f);
  EXPECT_GT(c.point.y, 0.5f);  // middle of the overlap with the zone's top edge
}

TEST_F(PhysicsContacts, FirstContactPointLiesOnBothShapes) {
  floor();
  auto& crate = box("Crate", {0, 1}, {1, 0.6f}, sb::BodyType::Dynamic, 30);
  auto& probe = crate.addComponent<ContactProbe>();
  step(60);
  ASSERT_NE(probe.last("stay"), nullptr);
  const Vec2 p = probe.last("stay")->contact.point;
  const float slop = 0.01f;
  EXPECT_NEAR(p.y, 0.0f, slop);  // on the floor's top
  // On the crate's outline: inside its box, on an edge.
  const Vec2 local = crate.inverseTransformPoint(p);
  EXPECT_LE(std::fabs(local.x), 0.5f + slop);
  EXPECT_LE(std::fabs(local.y), 0.3f + slop);
  EXPECT_TRUE(std::fabs(std::fabs(local.x) - 0.5f) < slop || std::fabs(std::fabs(local.y) - 0.3f) < slop);
}

TEST_F(PhysicsContacts, DeliveredToTheCollidersObjectAndItsBodysObjectOnceEach) {
  floor();
  auto& fighter = box("Fighter", {0, 0.5f}, {1, 1});
  auto& foot = rt().createObject("Foot", &fighter);  // a collider child with no body of its own
  foot.setLocalPosition({2, 0});
  foot.addComponent<sb::BoxCollider>().size = {1, 1};
  auto& atBody = fighter.addComponent<ContactProbe>();
  auto& atFoot = foot.addComponent<ContactProbe>();
  step(5);
  // The body's own collider and the foot both touch: the body's object hears both, the foot only its own.
  const Kinds both{"stay", "stay"};
  EXPECT_EQ(atBody.inStep(steps()), both);
  EXPECT_EQ(atFoot.inStep(steps()), Kinds{"stay"});
  EXPECT_EQ(atFoot.last("stay")->contact.ownCollider, foot.getComponent<sb::BoxCollider>());
  EXPECT_EQ(boxOf(foot).attachedBody(), &bodyOf(fighter));
}

// Writes down which side heard a contact begin, in the order of delivery.
std::vector<std::string>& journal() {
  static std::vector<std::string> j;
  return j;
}
struct Listener : sb::Behavior {
  std::string name;
  void onContactBegin(const sb::Contact&) override { journal().push_back(name); }
};

// Reacts to its first contact by doing something to the world.
struct Meddler : sb::Behavior {
  enum class Act { DestroyOther, DeactivateSelf, DisableOtherCollider, DestroySelf } act{};
  void onContactBegin(const sb::Contact& c) override {
    journal().push_back("meddler");
    switch (act) {
      case Act::DestroyOther: object().runtime().destroyNow(*c.otherObject); break;
      case Act::DeactivateSelf: object().setActive(false); break;
      case Act::DisableOtherCollider: c.otherCollider->setEnabled(false); break;
      case Act::DestroySelf: object().runtime().destroyNow(object()); break;
    }
  }
};

TEST_F(PhysicsContacts, CallbacksThatChangeTheWorldStopFurtherDeliveriesOfThatContact) {
  using Act = Meddler::Act;
  for (const Act act : {Act::DestroyOther, Act::DeactivateSelf, Act::DisableOtherCollider, Act::DestroySelf}) {
    SCOPED_TRACE(static_cast<int>(act));
    journal().clear();
    sbtest::TestWorld w{sbtest::fixtureAssets("physics"), 0.02};
    auto make = [&](const char* name, Vec2 pos, sb::BodyType type) -> sb::SceneObject& {
      auto& o = w.rt().createObject(name);
      o.setPosition(pos);
      o.addComponent<sb::Body>().bodyType = type;
      o.addComponent<sb::BoxCollider>();
      return o;
    };
    auto& ground = make("Ground", {0, -0.5f}, sb::BodyType::Static);
    auto& crate = make("Crate", {0, 0.6f}, sb::BodyType::Dynamic);
    crate.addComponent<Meddler>().act = act;
    crate.addComponent<Listener>().name = "crate";  // after the meddler on the same object
    ground.addComponent<Listener>().name = "ground";
    w.frames(10);
    // The ground side may have heard the contact before the meddler acted, nobody after it.
    ASSERT_FALSE(journal().empty());
    EXPECT_EQ(journal().back(), "meddler");
    EXPECT_LE(journal().size(), 2u);
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "crate"), 0);
    w.frames(1);  // and the frame's deferred work copes with what is left
  }
}

TEST_F(PhysicsContacts, DisabledComponentsAndInactiveCollidersHearNothing) {
  floor();
  auto& crate = box("Crate", {0, 0.6f}, {1, 1});
  auto& deaf = crate.addComponent<ContactProbe>();
  deaf.setEnabled(false);
  auto& ghost = rt().createObject("GhostFoot", &crate);
  ghost.addComponent<sb::BoxCollider>();
  ghost.setLocalPosition({3, 0});
  auto& ghostProbe = ghost.addComponent<ContactProbe>();
  ghost.setActive(false);
  auto& listening = crate.addComponent<ContactProbe>();
  step(10);
  EXPECT_EQ(deaf.seen.size(), 0u);
  EXPECT_EQ(ghostProbe.seen.size(), 0u);
  EXPECT_EQ(listening.count("begin"), 1);
  EXPECT_EQ(listening.last("begin")->contact.ownCollider, &boxOf(crate));
}

}  // namespace
