// Health, the damage tint, death step by step, the game over and the revive.
#include <string>

#include "fight_world.h"
#include "fighter/AutoCheckOut.h"
#include "fighter/BadLogic.h"
#include "fighter/HealthScript.h"
#include "fighter/MovementScript.h"
#include "fighter/SwapColorOnHit.h"
#include "match/GUIScreenSpace.h"
#include "platform/physics/body.h"
#include "platform/physics/joints.h"
#include "platform/physics/physics_world.h"

namespace fight_test {
namespace {

// Damages, kills and revives fighters and checks both their own state and the log of calls that
// the installed managers receive. Death has an immediate part inside changeHealth and a delayed
// part that takes the body apart one step per frame, followed by timers for removal, the next
// enemy or the lost match. Tests therefore advance by frames to watch the steps and by real
// seconds to watch the timers. Many of them clear the log first, so that calls made while the
// fighter was set up cannot satisfy a check.
class Health : public FightWorld {
 protected:
  // The win and lose flags are static and outlive a test. They are cleared at both ends, so that
  // one match result cannot change how the next death is handled.
  void SetUp() override {
    BadLogic::win = BadLogic::lose = false;
    installManagers();
  }
  void TearDown() override { BadLogic::win = BadLogic::lose = false; }

  static std::uint8_t overlayAlpha(HealthScript& h) { return h.SPR_S_C[0]->color32().a; }
  // Finds the first logged call that starts with the given text, so a name matches whatever
  // arguments follow it. The result is -1 when there is none: >= 0 reads as "has happened" and < 0
  // as "not yet".
  int indexOf(const std::string& line) const {
    for (std::size_t i = 0; i < calls.lines.size(); ++i)
      if (calls.lines[i].rfind(line, 0) == 0) return static_cast<int>(i);
    return -1;
  }
  // Sees only joints still below the given object, and is true when there are none. The death test
  // therefore asks before the frame that detaches the parts.
  static bool allJoints(sb::SceneObject& f, bool enabled) {
    for (auto* j : f.getComponentsInChildren<sb::FixedJoint>(true))
      if (j->enabled() != enabled) return false;
    for (auto* j : f.getComponentsInChildren<sb::HingeJoint>(true))
      if (j->enabled() != enabled) return false;
    return true;
  }
};

struct DamageCase {
  int damage;
  int percentLeft;
  std::uint8_t alpha;
  bool dead;
};

// The alpha is 255 * damage / 10 with the fraction dropped: 5 gives 127.5 and so 127, 9 gives
// 229.5 and so 229. It stops at 255, but the percentage has no lower bound, so 11 damage reads
// -10. Damage equal to the health already kills.
TEST_F(Health, TheOverlayTintGrowsWithTheDamageOfAHealthOf10) {
  const DamageCase cases[] = {{0, 100, 0, false}, {5, 50, 127, false}, {9, 10, 229, false},
                              {10, 0, 255, true},  {11, -10, 255, true}};
  float x = 0;
  for (const DamageCase& c : cases) {
    SCOPED_TRACE(c.damage);
    // Fighters of earlier cases stay in the world, so each new one stands 10 units further on,
    // clear of them.
    sb::SceneObject& f = fighter("Enemy", x += 10);
    frames(1);
    HealthScript& h = health(f);
    // The zero case makes no call, so its row describes an untouched fighter.
    if (c.damage) h.changeHealth(c.damage);
    EXPECT_EQ(h.perHealthLeft(), c.percentLeft);
    EXPECT_EQ(h.colorDame.a, c.alpha);
    EXPECT_EQ(overlayAlpha(h), c.alpha);
    EXPECT_EQ(h.SPR_S_C[1]->color32().a, c.alpha);
    EXPECT_EQ(h.SPR_S_C[0]->sortingOrder, 3);
    EXPECT_EQ(h.deathed, c.dead);
  }
}

TEST_F(Health, PerHealthLeftTruncatesTowardZero) {
  sb::SceneObject& f = fighter("Enemy", 0);
  frames(1);
  HealthScript& h = health(f);
  h.health = 3;
  h.dame = 1;
  // 66.67 becomes 66; rounding to nearest would give 67.
  EXPECT_EQ(h.perHealthLeft(), 66);
}

// The state change, the disabled movement, the sound and the reports happen inside changeHealth.
// Then, frame by frame: the first effect, the second, the fixed joints off, the hinges off, and
// finally the parts detached. Each frame also checks that the following step has not run yet.
TEST_F(Health, DeathTakesTheRagdollApartOneStepPerFrame) {
  sb::SceneObject& f = fighter("Enemy", 3);
  frames(1);
  calls.clear();
  HealthScript& h = health(f);
  sb::SceneObject& center = *f.findChild("CenterPoint");
  // The log names the centre point by its id, so the expected line is built from it.
  const int centerId = center.id();
  h.changeHealth(10);
  EXPECT_TRUE(h.deathed);
  EXPECT_FALSE(movement(f).enabled());
  EXPECT_EQ(center.parent(), f.findChild("HeadPlayer")) << "the centre point rides on the head at once";
  EXPECT_EQ(center.localPosition(), sb::Vec3(0, 0, 0));
  EXPECT_TRUE(calls.has("ClipDead"));
  EXPECT_LT(indexOf("SlowOnHit"), indexOf("SlowOnDeath"));
  EXPECT_TRUE(calls.has("RemoveTarger " + std::to_string(centerId)));
  EXPECT_TRUE(calls.has("RemoveEnemy (3, 0)"));

  frames(1);
  EXPECT_GE(indexOf("CircleB"), 0);
  EXPECT_LT(indexOf("HitB"), 0);
  frames(1);
  EXPECT_GE(indexOf("HitB"), 0);
  EXPECT_TRUE(allJoints(f, true));
  frames(1);
  for (auto* j : f.getComponentsInChildren<sb::FixedJoint>(true)) EXPECT_FALSE(j->enabled());
  for (auto* j : f.getComponentsInChildren<sb::HingeJoint>(true)) EXPECT_TRUE(j->enabled());
  frames(1);
  EXPECT_TRUE(allJoints(f, false)) << "the knees too";
  SwapColorOnHit& head = part(f, "HeadPlayer");
  // All joints are off, but the part still hangs below the root until the next frame.
  EXPECT_EQ(head.object().parent(), &f);
  frames(1);
  // Detached parts can no longer be found through the root; this list still reaches them.
  for (auto& p : h.swapColorOnHits) {
    ASSERT_TRUE(p);
    EXPECT_EQ(p->object().parent(), nullptr) << p->object().name();
    EXPECT_FALSE(p->enabled());
    EXPECT_TRUE(p->blockdame && p->blockdame_death && p->death);
  }
}

TEST_F(Health, DamageAfterDeathCountsButDoesNotDieTwice) {
  sb::SceneObject& f = fighter("Enemy", 3);
  frames(1);
  HealthScript& h = health(f);
  h.changeHealth(10);
  frames(1);
  // The contact adds one point to the 10 already taken. Only the count goes up: the tint is
  // already full, and the death sound and the removal report must not come a second time.
  part(f, "2Quad_NECT (2)_1_top").resolveContact(hazard("SPIKES"), {3, 1});
  EXPECT_EQ(h.dame, 11);
  EXPECT_EQ(overlayAlpha(h), 255);
  EXPECT_EQ(calls.count("ClipDead"), 1);
  EXPECT_EQ(calls.count("RemoveEnemy (3, 0)"), 1);
}

struct RemovalCase {
  const char* name;
  bool endless;
  double rootSeconds;   // after the death, scaled
  double partsSeconds;  // after the last step, scaled
};

TEST_F(Health, ADeadEnemyIsRemovedAndItsDetachedPartsAfterThem) {
  const RemovalCase cases[] = {{"level", false, 4, 4}, {"endless", true, 2, 3}};
  for (const RemovalCase& c : cases) {
    SCOPED_TRACE(c.name);
    calls.clear();
    sb::SceneObject& f = fighter("Enemy", 3);
    health(f).endlessMode = c.endless;
    frames(1);
    // These references turn false once their object is destroyed. The head's is taken before the
    // death, while it can still be found under the root.
    sb::Ref<sb::SceneObject> root(&f);
    sb::Ref<sb::SceneObject> head(f.findChild("HeadPlayer"));
    // Turns a point in time into the wait still left, so the frames already run are not counted
    // twice: at 5.08 s, until(9) waits 3.92 s.
    auto until = [&](double t) { realSeconds(t - realNow()); };
    const double died = realNow();
    health(f).changeHealth(10);
    frames(5);  // the last step ran at the end of this frame
    const double lastStep = realNow();
    ASSERT_TRUE(head);
    EXPECT_EQ(head->parent(), nullptr);
    // Only a level enemy is reported through RemoveEnemy; an endless one is not.
    EXPECT_EQ(calls.has("RemoveEnemy (3, 0)"), !c.endless);
    until(died + c.rootSeconds - 0.01);
    EXPECT_TRUE(root);
    until(died + c.rootSeconds + 0.01);
    EXPECT_FALSE(root);
    EXPECT_TRUE(head);
    until(lastStep + c.partsSeconds - 0.01);
    EXPECT_TRUE(head);
    until(lastStep + c.partsSeconds + 0.01);
    EXPECT_FALSE(head);
  }
}

TEST_F(Health, AnEndlessEnemyCallsTheNextOne1sOfRealTimeAfterItsDeath) {
  sb::SceneObject& player = fighter("Player", -3);
  sb::SceneObject& f = fighter("Enemy", 3);
  health(f).endlessMode = true;
  frames(1);
  // At quarter speed a timer on scaled time would need 4 real seconds, so a call after 1 s proves
  // that this one ignores the slow motion.
  rt().time().setTimeScale(0.25f);
  health(f).changeHealth(10);
  realSeconds(0.99);
  EXPECT_LT(indexOf("GetEnemy"), 0);
  realSeconds(0.01);
  EXPECT_GE(indexOf("GetEnemy"), 0);
  (void)player;
}

TEST_F(Health, APlayerDeathLosesTheMatchAfterTheBanner) {
  sb::SceneObject& f = fighter("Player", -3);
  frames(1);
  calls.clear();
  health(f).changeHealth(10);
  EXPECT_TRUE(BadLogic::lose);
  EXPECT_TRUE(calls.has("LoseText"));
  EXPECT_FALSE(GUIScreenSpace::Instance->btnPause->activeSelf());
  realSeconds(4.99);
  EXPECT_FALSE(calls.has("OnLose"));
  realSeconds(0.01);
  EXPECT_TRUE(calls.has("OnLose"));
  // An enemy's parts would have been detached long before these 5 s are over. The revive relies on
  // the difference, as it puts the same body together again.
  EXPECT_EQ(part(f, "HeadPlayer").object().parent(), &f) << "a dead player's parts stay on its root";
}

TEST_F(Health, InTheTwoPlayerModeTheBannerNamesTheWinnerPlayerTwo) {
  // The flags are set before the fighter is built, so that its set-up already sees the two-player
  // mode.
  setMatchFlags(false, true, false);
  sb::SceneObject& f = fighter("Player", -3);
  frames(1);
  health(f).changeHealth(10);
  EXPECT_TRUE(calls.has("SoloText 2"));
  EXPECT_FALSE(calls.has("LoseText"));
}

TEST_F(Health, APlayerKilledAfterTheWinDoesNotLose) {
  BadLogic::win = true;
  sb::SceneObject& f = fighter("Player", -3);
  frames(1);
  health(f).changeHealth(10);
  // Longer than the 5 s between a death and OnLose, so a late call would be caught too.
  realSeconds(6);
  EXPECT_TRUE(health(f).deathed);
  EXPECT_FALSE(BadLogic::lose);
  EXPECT_FALSE(calls.has("LoseText"));
  EXPECT_FALSE(calls.has("OnLose"));
}

TEST_F(Health, ARevivedPlayerIsHeldAtTheOriginFor625sAndThenSteersWithFullHealth) {
  sb::SceneObject& f = fighter("Player", -3);
  frames(1);
  HealthScript& h = health(f);
  sb::SceneObject& center = *f.findChild("FollowPoint");
  // 12 damage overshoots the health of 10, so the later zero shows that the count is reset and not
  // merely reduced by the full health.
  h.changeHealth(12);
  // One frame more than the five death steps, so the revive starts from a body with every joint
  // off.
  frames(6);
  ASSERT_TRUE(allJoints(f, false));
  calls.clear();
  // Switched off by hand so that the end of the revive can be seen to switch it on again.
  GUIScreenSpace::Instance->GUIPlay->setActive(false);
  const double t0 = realNow();
  h.RevivePlayer();
  realSeconds(0.49);
  EXPECT_FALSE(h.inRevive);
  realSeconds(0.01);
  EXPECT_TRUE(h.inRevive);
  EXPECT_TRUE(calls.has("SlowCam"));
  EXPECT_EQ(f.position(), sb::Vec3(0, 0, 0));
  EXPECT_EQ(center.parent(), &f);
  EXPECT_EQ(center.localPosition(), sb::Vec3(0, -2.71f, 0));
  EXPECT_EQ(h.dame, 0);
  EXPECT_EQ(overlayAlpha(h), 0);
  EXPECT_TRUE(allJoints(f, true));
  const int player1 = rt().project().layerIndex("Player1");
  // While the player is held, its layer ignores itself, so the parts cannot push one another away
  // as the joints draw them together. The end of the hold has to undo this.
  EXPECT_TRUE(sb::physics().layersIgnored(player1, player1));
  for (auto& p : h.swapColorOnHits) EXPECT_FLOAT_EQ(p->rg2d->inertia(), 1.0f);

  // Held: pulled away, it is back at the origin the next frame, the head on the root, until 6.75 s after the call.
  while (realNow() < t0 + 6.74 - 1e-9) {
    // Moves the root away before every frame, which shows that the hold is renewed each frame and
    // not applied once at the start.
    f.setPosition({5, 5, 0});
    frames(1);
    ASSERT_EQ(f.position(), sb::Vec3(0, 0, 0));
    ASSERT_EQ(f.findChild("HeadPlayer")->localPosition(), sb::Vec3(0, 0, 0));
    ASSERT_TRUE(h.inRevive && h.deathed);
    ASSERT_FALSE(movement(f).enabled());
  }
  // The next frame ends the hold; until then the player still counts as dead and cannot be
  // steered.
  frames(1);
  EXPECT_FALSE(h.inRevive);
  EXPECT_FALSE(h.deathed);
  EXPECT_FALSE(sb::physics().layersIgnored(player1, player1));
  EXPECT_TRUE(GUIScreenSpace::Instance->GUIPlay->activeSelf());
  EXPECT_TRUE(movement(f).enabled());
  for (auto& p : h.swapColorOnHits) {
    EXPECT_TRUE(p->enabled());
    EXPECT_FALSE(p->blockdame || p->death);
    EXPECT_FLOAT_EQ(p->rg2d->inertia(), 0.31f);
  }
  // It steers again: input to the right speeds the main body up to the right.
  movement(f).setHV(1, 0);
  frames(30);
  EXPECT_GT(movement(f).rigi2d->velocity().x, 0.5f);
  // Neither the reassembly nor the half second of movement may cost health.
  EXPECT_EQ(h.dame, 0);
}

}  // namespace
}  // namespace fight_test
