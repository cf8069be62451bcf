// Pooled particle effects and floating texts, with the game's own effect and text templates.
#include <cmath>
#include <string>
#include <type_traits>

#include "camera/CreateObjectPooling.h"
#include "camera/HitControl.h"
#include "camera/HitSmokeManager.h"
#include "camera/SkillTextManager.h"
#include "camera/TextCoinManager.h"
#include "camera/TitleSkillEffect.h"
#include "camera/feel_world.h"
#include "menus/SoundManager.h"
#include "platform/audio/sound.h"
#include "platform/render/clip_player.h"
#include "platform/render/particles.h"
#include "platform/render/text_sprite.h"

namespace {

using feel_test::FeelWorld;

class ParticlePool : public FeelWorld {
 protected:
  CreateObjectPooling& pool(const std::string& effect, int size) {
    // placed keeps the object inactive until both fields are filled, so the pool builds its copies
    // from them on activation; the tests can then read objectsPool without running a frame first.
    return placed<CreateObjectPooling>("Pool", [&](CreateObjectPooling& p) {
      p.pref = {effect};
      p.maxnumOb = size;
    });
  }
  static sb::Particles& particlesOf(sb::SceneObject& copy) { return *copy.getComponent<sb::Particles>(); }
};

TEST_F(ParticlePool, BuildsIdleCopiesNamedBySlotUnderThePoolOnCreation) {
  for (const char* effect : {"effects/HitSmoke", "effects/HitSpark", "effects/HitCircle", "effects/DeathRing",
                             "effects/DeathBurst"}) {
    auto& p = pool(effect, 3);
    ASSERT_EQ(p.objectsPool.size(), 3u) << effect;
    // Copy 0's name ends in the single digit 0, so cutting one character leaves the part that the
    // copies share.
    const std::string base = p.objectsPool[0]->name().substr(0, p.objectsPool[0]->name().size() - 1);
    for (int i = 0; i < 3; ++i) {
      sb::SceneObject& copy = *p.objectsPool[i];
      EXPECT_EQ(copy.name(), base + std::to_string(i));
      EXPECT_EQ(copy.parent(), &p.object());
      EXPECT_FALSE(copy.activeSelf());
      EXPECT_NE(copy.getComponent<HitControl>(), nullptr) << effect;
      for (const sb::Particles* parts : copy.getComponentsInChildren<sb::Particles>(true))
        EXPECT_EQ(parts->count(), 0u) << effect << ": an idle copy keeps no particles";
    }
  }
}

TEST_F(ParticlePool, ARequestBurstsTheFirstIdleCopyAtThePointAsARootObjectAndDropsWhenAllAreBusy) {
  auto& p = pool("effects/HitSpark", 2);
  // No frame runs between the request and the checks, so the move, the detaching from the pool and
  // the burst must all happen inside the call.
  p._ChooseEffect({3, 4, 0});
  sb::SceneObject& first = *p.objectsPool[0];
  EXPECT_TRUE(first.activeInHierarchy());
  EXPECT_EQ(first.position(), (sb::Vec3{3, 4, 0}));
  EXPECT_EQ(first.parent(), nullptr);
  EXPECT_GT(particlesOf(first).count(), 0u);
  p._ChooseEffect({5, 5, 0});
  sb::SceneObject& second = *p.objectsPool[1];
  EXPECT_TRUE(second.activeInHierarchy());
  EXPECT_EQ(second.position(), (sb::Vec3{5, 5, 0}));
  p._ChooseEffect({9, 9, 0});  // both busy: dropped
  EXPECT_EQ(first.position(), (sb::Vec3{3, 4, 0}));
  EXPECT_EQ(second.position(), (sb::Vec3{5, 5, 0}));
}

TEST_F(ParticlePool, ACopyGoesIdleOnceItsBurstIsOverAndIsHandedOutAgainOutsideThePool) {
  auto& p = pool("effects/HitCircle", 1);
  p._ChooseEffect({1, 1, 0});
  sb::SceneObject& copy = *p.objectsPool[0];
  int guard = 0;
  // The guard gives up just short of 10 s of frames if the copy never goes idle, and the assertion
  // after the loop then fails.
  while (copy.activeSelf() && ++guard < 1000) {
    // Read before the frame runs: if the burst had already stopped by then, that frame must send
    // the copy back, so a copy still active afterwards must have had a burst in progress.
    const bool burstOver = particlesOf(copy).stopped();
    frames(1);
    if (copy.activeSelf()) {
      EXPECT_FALSE(burstOver) << "a finished burst is sent back in the next frame";
    }
  }
  ASSERT_FALSE(copy.activeSelf());
  EXPECT_EQ(copy.parent(), nullptr) << "a used copy stays a root object";
  // With one slot in the pool, this request can be met only by the used copy, though it no longer
  // sits under the pool.
  p._ChooseEffect({-2, 0, 0});
  EXPECT_TRUE(copy.activeSelf());
  EXPECT_EQ(copy.position(), (sb::Vec3{-2, 0, 0}));
}

TEST_F(ParticlePool, ACopyStoppedMidBurstKeepsNoParticles) {
  auto& p = pool("effects/DeathBurst", 1);
  p._ChooseEffect({0, 0, 0});
  sb::SceneObject& copy = *p.objectsPool[0];
  frames(2);
  ASSERT_GT(particlesOf(copy).count(), 0u);
  // Switched off from outside while particles are still live, not at the end of the burst;
  // leftovers kept here would show up in the copy's next use.
  copy.setActive(false);
  EXPECT_EQ(particlesOf(copy).count(), 0u);
}

TEST_F(ParticlePool, ADestroyedCopyIsSkipped) {
  auto& p = pool("effects/HitSmoke", 2);
  // Slot 0 keeps its place in the list after its object is gone, so the request has to pass over
  // it and take slot 1.
  rt().destroyNow(*p.objectsPool[0]);
  p._ChooseEffect({2, 2, 0});
  EXPECT_TRUE(p.objectsPool[1]->activeSelf());
}

// The smoke's spacing rule, with the hit sound that goes with it.
class SmokeThrottle : public ParticlePool {
 protected:
  SmokeThrottle() {
    auto& smokePool = pool("effects/HitSmoke", 4);
    smoke = &placed<HitSmokeManager>("Smoke", [&](HitSmokeManager& m) { m.ob = &smokePool; });
    sb::SceneObject& sound = rt().createObject("Sounds");
    hitSource = &rt().createObject("Hit", &sound).addComponent<sb::SoundSource>();
    // Added to an active object, so unlike the smoke manager it gets its source and clip after it
    // is created, but still before the first frame.
    auto& sounds = sound.addComponent<SoundManager>();
    sounds.Audio_Hit = hitSource;
    sounds.clipHit = {"sounds/hit.wav"};
    frames(1);
  }
  int shown() const {
    int n = 0;
    for (const auto& copy : smoke->ob->objectsPool) n += copy->activeSelf() ? 1 : 0;
    return n;
  }
  HitSmokeManager* smoke = nullptr;
  sb::SoundSource* hitSource = nullptr;
};

TEST_F(SmokeThrottle, ASmokeNeedsMoreThanOneWorldUnitFromTheLastOne) {
  EXPECT_EQ(HitSmokeManager::Instance, smoke);
  // The distance is sqrt(0.36 + 0.36), about 0.85, so neither a smoke nor a sound may result.
  smoke->playEffect({0.6f, 0.6f, 0});  // within a unit of the origin, where "the last one" starts
  EXPECT_EQ(shown(), 0);
  EXPECT_EQ(hitSource->startCount(), 0);
  smoke->playEffect({3, 0, 0});
  // This is 0.8 from the smoke at x = 3, so it is refused and posLate stays at 3. Had posLate
  // moved to 3.8, the later request at 4.2 would be only 0.4 away and refused too.
  smoke->playEffect({3.8f, 0, 0});
  EXPECT_EQ(shown(), 1);
  EXPECT_EQ(hitSource->startCount(), 1);
  EXPECT_EQ(smoke->posLate, (sb::Vec3{3, 0, 0}));
  smoke->playEffect({4.2f, 0, 0});  // 1.2 from the last shown
  EXPECT_EQ(shown(), 2);
  EXPECT_EQ(smoke->posLate, (sb::Vec3{4.2f, 0, 0}));
  EXPECT_EQ(hitSource->startCount(), 1) << "the hit sound still plays, so the second is dropped";
}

// Both text managers behave alike.
template <class Manager>
class TextPool : public FeelWorld {
 protected:
  Manager& manager(int size) {
    return placed<Manager>("Texts", [&](Manager& m) {
      m.pref = {std::is_same_v<Manager, SkillTextManager> ? "effects/TextSkill" : "effects/TextCoin"};
      m.maxNum = size;
    });
  }
  static std::string textOf(sb::SceneObject& copy) {
    return copy.getComponent<TitleSkillEffect>()->txtTitle->text;
  }
};
using TextManagers = ::testing::Types<SkillTextManager, TextCoinManager>;
TYPED_TEST_SUITE(TextPool, TextManagers);

TYPED_TEST(TextPool, TextsStackHalfAUnitLowerPerSlotAndARequestIsDroppedWhenAllShow) {
  // this-> is needed because the base class depends on the type parameter, and plain names are not
  // looked up in such a base.
  auto& m = this->manager(3);
  this->frames(1);
  EXPECT_EQ(TypeParam::Instance, &m);
  ASSERT_EQ(m.Gos.size(), 3u);
  const char* texts[] = {"HEAD KICK", "BODY PUNCH", "30"};
  for (int i = 0; i < 3; ++i) m.playEffect({2, 5, 7}, texts[i]);
  for (int i = 0; i < 3; ++i) {
    sb::SceneObject& copy = *m.Gos[i];
    EXPECT_TRUE(copy.activeSelf());
    EXPECT_EQ(copy.parent(), &m.object());
    // Slots 0, 1 and 2 land at y = 5, 4.5 and 4, and the requested z of 7 is replaced by 0.
    EXPECT_EQ(copy.position(), (sb::Vec3{2, 5 - 0.5f * i, 0}));
    EXPECT_EQ(this->textOf(copy), texts[i]);
  }
  m.playEffect({0, 0, 0}, "LEG KICK");
  for (int i = 0; i < 3; ++i) EXPECT_EQ(this->textOf(*m.Gos[i]), texts[i]) << "the fourth is dropped";
}

TYPED_TEST(TextPool, ATextLastsOneSecondOfGameTimeAndComesBackWithItsAnimationRewound) {
  auto& m = this->manager(1);
  this->frames(1);
  sb::SceneObject& copy = *m.Gos[0];
  sb::ClipPlayer& anim = *copy.getComponent<TitleSkillEffect>()->anim;
  for (const float scale : {1.0f, 0.05f}) {  // in slow motion a second of game time is 20 s of real time
    this->time().setTimeScale(scale);
    m.playEffect({0, 0, 0}, "HEAD KICK");
    // This gives 100 frames at scale 1 and 2000 at 0.05. The rounding matters: 0.05f is slightly
    // above 0.05, so the quotient falls just short of 2000 and a plain cast would give 1999.
    const int framesToGo = static_cast<int>(std::lround(1.0 / (feel_test::kStep * scale)));
    this->frames(framesToGo - 1);
    EXPECT_TRUE(copy.activeSelf()) << "scale " << scale;
    this->frames(1);
    EXPECT_FALSE(copy.activeSelf()) << "scale " << scale;
    EXPECT_FALSE(anim.playing());
    EXPECT_EQ(anim.elapsed(), 0.0);
    EXPECT_EQ(copy.position().y, 0.0f) << "the rise is taken back";
  }
  // Played once more after the last rewind, to show that the animation starts again and is not
  // left stopped.
  m.playEffect({0, 0, 0}, "ARM PUNCH");
  EXPECT_TRUE(anim.playing());
}

}  // namespace
