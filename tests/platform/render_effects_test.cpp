/*
 * Steps particles, clips and alpha tweens frame by frame and checks the state they expose, without
 * drawing. A typical test prepares a component on an inactive object, sets its fields, activates
 * it and then runs a known number of frames at 60 a second. The time scale changes how far scaled
 * effects advance per frame, while real-time ones carry on even at 0. Clips and tweens meet in
 * inheritedAlpha, which multiplies their factors up the parents.
 */
#include <gtest/gtest.h>

#include "platform/render/alpha_source.h"
#include "platform/render/alpha_tween.h"
#include "platform/render/clip_player.h"
#include "platform/render/particles.h"
#include "platform/runtime/runtime.h"
#include "support/test_world.h"

namespace {

using sb::AlphaTween;
using sb::ClipPlayer;
using sb::Particles;

// Components get their fields before their object comes alive, as scene data would give them.
struct EffectsTest : ::testing::Test {
  sbtest::TestWorld world{sbtest::fixtureAssets("render")};

  template <class T>
  T& dormant(const std::string& name) {
    // The object must be inactive before the component is added: on an active one the enabling
    // hook would run at once, with the default fields.
    auto& o = world.rt().createObject(name);
    o.setActive(false);
    return o.addComponent<T>();
  }
  Particles& burst(int count, float lifetime) {
    auto& ps = dormant<Particles>("Burst");
    ps.burstCount = count;
    ps.lifetime = lifetime;
    return ps;
  }
  // Frames until pred holds, at most limit; the number of frames run.
  template <class Pred>
  int framesUntil(Pred pred, int limit = 1000) {
    // The condition is first tested after a frame, so one that already holds gives 1. The -1 on
    // running out matches no expected count, so a hang shows up as a failed comparison.
    for (int n = 1; n <= limit; ++n) {
      world.frames(1);
      if (pred()) return n;
    }
    return -1;
  }
};

// ---- particles

TEST_F(EffectsTest, BurstStopsWhenItsLastParticleDies) {
  struct Case {
    float timeScale;
    int frames;  // at 60 frames a second, for a 0.5 s lifetime
  };
  // At half speed a frame is worth 1/120 s, so 0.5 s takes 60 frames; at double speed it is 1/30 s
  // and takes 15.
  for (const Case c : {Case{1.0f, 30}, Case{0.5f, 60}, Case{2.0f, 15}}) {
    SCOPED_TRACE(c.timeScale);
    Particles& ps = burst(5, 0.5f);
    world.rt().time().setTimeScale(c.timeScale);
    ps.object().setActive(true);  // emits on enable
    EXPECT_EQ(ps.count(), 5u);
    EXPECT_FALSE(ps.stopped());
    EXPECT_EQ(framesUntil([&] { return ps.stopped(); }), c.frames);
    // Removed at once, so that no finished burst is left in the world for the next pass.
    world.rt().destroyNow(ps.object());
  }
}

TEST_F(EffectsTest, FrozenTimeFreezesParticles) {
  Particles& ps = burst(3, 0.1f);
  world.rt().time().setTimeScale(0);
  ps.object().setActive(true);
  // Two seconds of real time, twenty times the lifetime, and none has died.
  world.frames(120);
  EXPECT_EQ(ps.count(), 3u);
  // Needs no time to pass: a burst without particles counts as stopped.
  ps.clear();
  EXPECT_TRUE(ps.stopped());
}

TEST_F(EffectsTest, NoEmissionWithoutEmitOnEnableUntilPlayed) {
  Particles& ps = burst(4, 1);
  ps.emitOnEnable = false;
  ps.object().setActive(true);
  EXPECT_TRUE(ps.stopped());
  ps.play();
  // A second play() adds to the living particles instead of replacing them: 4 + 4 = 8.
  ps.play();
  EXPECT_EQ(ps.count(), 8u);
}

TEST_F(EffectsTest, ParticlesLeaveAlongTheTurnedConeAndFall) {
  Particles& ps = burst(6, 10);
  ps.speed = 2;
  // Direction 0 points along the object's x axis, which its turn of 90 degrees makes straight up.
  // No spread means one common direction, so the velocity is (0, 2).
  ps.direction = 0;
  ps.spread = 0;
  ps.gravity = 1;
  ps.object().setPosition({1, 1, 0});
  ps.object().setRotation(90);
  ps.object().setActive(true);
  for (const sb::Particle& p : ps.particles()) {
    EXPECT_NEAR(p.velocity.x, 0, 1e-5f);
    EXPECT_NEAR(p.velocity.y, 2, 1e-5f);
    // Particle positions are world positions, starting at the object's own.
    EXPECT_EQ(p.position, (sb::Vec2{1, 1}));
  }
  world.frames(60);  // one second: up at 2, pulled down at 9.81
  for (const sb::Particle& p : ps.particles()) {
    EXPECT_NEAR(p.position.x, 1, 1e-4f);
    // Exact motion would give a speed of 2 - 9.81 = -7.81 and a height of 1 + 2 - 4.905 = -1.905.
    // The bounds of -7.7 and -1.8 leave a little room for stepping. The 10 s lifetime keeps the
    // particles alive to be checked.
    EXPECT_LT(p.velocity.y, 2 - 9.8f + 0.1f);
    EXPECT_LT(p.position.y, 1 + 2 - 4.8f);
  }
}

TEST_F(EffectsTest, ColourAndSizeChangeOverLife) {
  Particles& ps = burst(1, 1);
  ps.startColor = {1, 0, 0, 1};
  ps.endColor = {0, 0, 1, 0};
  ps.size = 1;
  ps.endSize = 0;
  ps.object().setActive(true);
  // Half of the 1 s life: red and blue meet at 0.5, and alpha and size are halfway to 0.
  world.frames(30);
  const sb::Particle& p = ps.particles().at(0);
  EXPECT_NEAR(ps.colorOf(p).r, 0.5f, 1e-4f);
  EXPECT_NEAR(ps.colorOf(p).b, 0.5f, 1e-4f);
  EXPECT_NEAR(ps.colorOf(p).a, 0.5f, 1e-4f);
  EXPECT_NEAR(ps.sizeOf(p), 0.5f, 1e-4f);
}

TEST_F(EffectsTest, SameSeedSameBurst) {
  auto positions = [&] {
    // Seeded before activation, since that is when the burst draws its random values. The
    // variation in speed makes a different sequence show up in the positions.
    world.rt().random().seed(7);
    Particles& ps = burst(8, 1);
    ps.speedVariation = 1;
    ps.object().setActive(true);
    world.frames(3);
    std::vector<sb::Vec2> out;
    for (const auto& p : ps.particles()) out.push_back(p.position);
    world.rt().destroyNow(ps.object());
    return out;
  };
  EXPECT_EQ(positions(), positions());
}

// ---- clips

ClipPlayer& clipOn(sb::SceneObject& o, const char* kinds, float duration) {
  // Callers pass an object that is inactive, itself or through its parent, so these fields are set
  // before the clip starts.
  auto& c = o.addComponent<ClipPlayer>();
  c.clip = sb::ClipKinds::parse(kinds);
  c.duration = duration;
  return c;
}

TEST_F(EffectsTest, ClipKindsParseAndRefuseUnknownNames) {
  const sb::ClipKinds all = sb::ClipKinds::parse("pop+floatUp, fade");
  EXPECT_TRUE(all.pop && all.floatUp && all.fade);
  const sb::ClipKinds one = sb::ClipKinds::parse("floatUp");
  EXPECT_TRUE(!one.pop && one.floatUp && !one.fade);
  // One unknown name refuses the whole text, even after a valid one.
  EXPECT_THROW(sb::ClipKinds::parse("pop+wobble"), sb::LoadError);
}

TEST_F(EffectsTest, PopStartsSmallAndEndsAtTheObjectsScale) {
  auto& o = world.rt().createObject("Count");
  o.setActive(false);
  o.setLocalScale({2, 2, 1});
  ClipPlayer& clip = clipOn(o, "pop", 0.5f);
  bool ended = false;
  clip.onFinished = [&] { ended = true; };
  o.setActive(true);
  // The start pose is applied on activation, before any frame, and is a factor on the object's own
  // scale of 2 rather than an absolute size.
  EXPECT_NEAR(o.localScale().x, 2 * clip.popFrom, 1e-5f);
  world.frames(12);  // 40 %: the overshoot
  EXPECT_NEAR(o.localScale().x, 2 * clip.popPeak, 1e-4f);
  // The 12 frames above and these 18 make up the 30 frames of 0.5 s.
  EXPECT_EQ(framesUntil([&] { return ended; }), 18);
  EXPECT_FLOAT_EQ(o.localScale().x, 2);
  EXPECT_FALSE(clip.playing());
}

TEST_F(EffectsTest, RealTimeClipPlaysWhileTheGameIsFrozenAndScaledOneWaits) {
  auto& a = world.rt().createObject("Real");
  a.setActive(false);
  ClipPlayer& real = clipOn(a, "fade", 1);
  real.realTime = true;
  auto& b = world.rt().createObject("Scaled");
  b.setActive(false);
  ClipPlayer& scaled = clipOn(b, "fade", 1);
  world.rt().time().setTimeScale(0);
  a.setActive(true);
  b.setActive(true);
  world.frames(60);
  EXPECT_TRUE(real.finished());
  // A finished fade keeps its final factor of 0, while the waiting one has not left 1.
  EXPECT_FLOAT_EQ(real.alphaFactor(), 0);
  EXPECT_TRUE(scaled.playing());
  EXPECT_FLOAT_EQ(scaled.alphaFactor(), 1);
}

TEST_F(EffectsTest, FloatUpRisesOnTopOfWhereTheGamePutsTheObject) {
  auto& o = world.rt().createObject("Text");
  o.setActive(false);
  o.setPosition({3, 1, 0});
  ClipPlayer& clip = clipOn(o, "floatUp+fade", 0.5f);
  clip.rise = 1;
  o.setActive(true);
  world.frames(30);
  EXPECT_TRUE(clip.finished());
  EXPECT_NEAR(o.position().y, 2, 1e-5f);
  EXPECT_NEAR(sb::inheritedAlpha(o), 0, 1e-6f);
  // The pool puts the copy somewhere else, then resets the clip: the rise comes off, the new place stays.
  o.setPosition({-4, 6, 0});
  // The clip takes off its own rise of 1 from wherever the object now is, 6 - 1 = 5. Putting back
  // a remembered position would undo the pool's move.
  clip.resetToStart();
  EXPECT_NEAR(o.position().x, -4, 1e-5f);
  EXPECT_NEAR(o.position().y, 5, 1e-5f);
  EXPECT_FLOAT_EQ(clip.alphaFactor(), 1);
  EXPECT_FALSE(clip.playing());
}

TEST_F(EffectsTest, RewindRestartsFromTheStartPoseAndResetWaitsForTheNextActivation) {
  auto& o = world.rt().createObject("Text");
  o.setActive(false);
  ClipPlayer& clip = clipOn(o, "pop+floatUp", 1);
  o.setActive(true);
  world.frames(30);
  const float midY = o.localPosition().y;
  // Halfway through the time the rise is already past half of its full 1 unit, so it does not run
  // at a constant speed.
  EXPECT_GT(midY, 0.5f);
  // Puts the start pose back at once and keeps playing, unlike resetToStart() below, which leaves
  // the clip stopped.
  clip.rewind();
  EXPECT_TRUE(clip.playing());
  EXPECT_DOUBLE_EQ(clip.elapsed(), 0);
  EXPECT_NEAR(o.localPosition().y, 0, 1e-5f);
  EXPECT_NEAR(o.localScale().x, clip.popFrom, 1e-5f);
  world.frames(30);
  EXPECT_NEAR(o.localPosition().y, midY, 1e-5f);  // the same path again, not from the risen point

  clip.resetToStart();
  o.setActive(false);
  // Reset restores the object's full scale, not the small size the pop begins with. The next
  // activation then starts the clip without a call to play().
  EXPECT_NEAR(o.localScale().x, 1, 1e-6f);
  o.setActive(true);
  EXPECT_TRUE(clip.playing());
  world.frames(60);
  EXPECT_TRUE(clip.finished());
  EXPECT_NEAR(o.localPosition().y, 1, 1e-5f);
}

TEST_F(EffectsTest, StopHoldsThePoseAndPlayCarriesOn) {
  auto& o = world.rt().createObject("Panel");
  o.setActive(false);
  ClipPlayer& clip = clipOn(o, "fade", 1);
  o.setActive(true);
  world.frames(15);
  // 15 of 60 frames bring the fade to 0.75. The 30 frames while stopped do not count, so 15 more
  // after play() reach 0.5 rather than 0.
  clip.stop();
  world.frames(30);
  EXPECT_NEAR(clip.alphaFactor(), 0.75f, 1e-4f);
  clip.play();
  world.frames(15);
  EXPECT_NEAR(clip.alphaFactor(), 0.5f, 1e-4f);
}

TEST_F(EffectsTest, ClipCanDeactivateItsObjectAtTheEnd) {
  auto& o = world.rt().createObject("Banner");
  o.setActive(false);
  ClipPlayer& clip = clipOn(o, "fade", 0.25f);
  clip.deactivateOnFinish = true;
  o.setActive(true);
  // 0.25 s at 60 frames a second is 15 frames; the clip switches off the object's own active flag.
  EXPECT_EQ(framesUntil([&] { return !o.activeSelf(); }), 15);
}

// ---- alpha tween

TEST_F(EffectsTest, AlphaTweenRunsOnRealTimeAndEndsOnce) {
  AlphaTween& tw = dormant<AlphaTween>("OldTV");
  tw.from = 1;
  tw.to = 0;
  tw.duration = 1;
  int ended = 0;
  tw.onFinished = [&] { ++ended; };
  world.rt().time().setTimeScale(0);  // the match is frozen; the overlay still fades
  tw.object().setActive(true);
  EXPECT_FLOAT_EQ(tw.value(), 1);
  world.frames(30);
  EXPECT_NEAR(tw.value(), 0.5f, 1e-4f);
  EXPECT_EQ(framesUntil([&] { return ended > 0; }), 30);
  // The tween disables itself at the end, which is why further frames do not call onFinished
  // again. Its factor still applies while it is disabled.
  EXPECT_FALSE(tw.enabled());
  world.frames(30);
  EXPECT_EQ(ended, 1);
  EXPECT_FLOAT_EQ(tw.alphaFactor(), 0);  // the end value stays
}

TEST_F(EffectsTest, AlphaTweenRestartsWhenEnabledOrResetAndPlayed) {
  AlphaTween& tw = dormant<AlphaTween>("OldTV");
  tw.from = 0;
  tw.to = 1;
  tw.duration = 0.5f;
  // Must follow scaled time for the half-speed run at the end to take longer.
  tw.realTime = false;
  tw.object().setActive(true);
  world.frames(30);
  EXPECT_FALSE(tw.enabled());
  EXPECT_FLOAT_EQ(tw.value(), 1);
  // Enabling a finished tween starts it over from its first value, before any frame runs.
  tw.setEnabled(true);
  EXPECT_FLOAT_EQ(tw.value(), 0);
  world.frames(15);
  EXPECT_NEAR(tw.value(), 0.5f, 1e-4f);
  // Enable, reset, play: the overlay starts over from the beginning.
  tw.resetToBeginning();
  tw.play();
  EXPECT_FLOAT_EQ(tw.value(), 0);
  world.rt().time().setTimeScale(0.5f);
  // At half speed the 0.5 s tween needs 1 s of real time, or 60 frames.
  EXPECT_EQ(framesUntil([&] { return !tw.enabled(); }), 60);
}

TEST_F(EffectsTest, InheritedAlphaMultipliesUpTheParents) {
  auto& root = world.rt().createObject("Root");
  root.setActive(false);
  AlphaTween& tw = root.addComponent<AlphaTween>();
  // Equal ends make the parent a constant factor of 0.5, so the child's half-faded clip gives 0.5
  // * 0.5 = 0.25. The parent's own result is unaffected by its child.
  tw.from = 0.5f;
  tw.to = 0.5f;
  auto& child = world.rt().createObject("Child", &root);
  ClipPlayer& clip = clipOn(child, "fade", 1);
  clip.realTime = true;
  root.setActive(true);
  world.frames(30);
  EXPECT_NEAR(sb::inheritedAlpha(child), 0.25f, 1e-4f);
  EXPECT_NEAR(sb::inheritedAlpha(root), 0.5f, 1e-4f);
}

}  // namespace
