// Routine waits on every clock, their lifetime, scheduled calls and the physics step count.
#include <gtest/gtest.h>

#include "platform/runtime/routine_scheduler.h"
#include "platform/runtime/runtime.h"
#include "support/test_world.h"

namespace {

// endedAt stays at -1 until a wait finishes; the tests read a negative value as "still waiting".
struct Waiter : sb::Behavior {
  double endedAt = -1;
  int resumes = 0;
  sb::Routine waitReal(double s) {
    co_await sb::WaitReal{s};
    endedAt = sb::gameTime().realtimeSinceStartup();
  }
  // Waits on scaled time but records real time, so the stretch can be measured: 1 scaled second at
  // scale 0.05 should end about 20 real seconds after the start.
  sb::Routine waitScaled(double s) {
    co_await sb::WaitScaled{s};
    endedAt = sb::gameTime().realtimeSinceStartup();
  }
  // Never finishes by itself, so resumes stops growing only when the runtime stops resuming the
  // routine.
  sb::Routine frames() {
    for (;;) {
      co_await sb::NextFrame{};
      ++resumes;
    }
  }
  sb::Routine endOfFrame(std::vector<std::string>* order) {
    order->push_back("before");
    co_await sb::EndOfFrame{};
    order->push_back("end");
  }
  // Silent while order is null, which lets a test choose the frame from which the hook is
  // recorded.
  void onAfterFrame() override {
    if (order) order->push_back("after");
  }
  std::vector<std::string>* order = nullptr;
};

struct Clocks : ::testing::TestWithParam<float> {
  sbtest::TestWorld w{sbtest::fixtureAssets("runtime")};
};

TEST_P(Clocks, RealWaitIgnoresTheTimeScale) {
  w.rt().time().setTimeScale(GetParam());
  auto& c = w.rt().createObject("w").addComponent<Waiter>();
  const double start = w.now();
  c.start(c.waitReal(0.25));
  // 14 frames make about 0.233 s, still short of 0.25.
  w.frames(14);
  EXPECT_LT(c.endedAt, 0);
  w.frames(1);  // 15 frames of 1/60 s
  EXPECT_NEAR(c.endedAt - start, 0.25, 1e-9);
}

TEST_P(Clocks, ScaledWaitStretchesWithTheTimeScale) {
  const float scale = GetParam();
  w.rt().time().setTimeScale(scale);
  auto& c = w.rt().createObject("w").addComponent<Waiter>();
  const double start = w.now();
  c.start(c.waitScaled(1.0));
  // Handled apart because 1.0 / scale below has no usable value at 0.
  if (scale == 0) {
    w.seconds(30);
    EXPECT_LT(c.endedAt, 0) << "scaled time stands still at scale 0";
    return;
  }
  // The extra 0.05 s is three frames of slack. The wait can only end on a frame, hence the
  // tolerance of one frame plus rounding.
  w.seconds(1.0 / scale + 0.05);
  ASSERT_GE(c.endedAt, 0);
  EXPECT_NEAR(c.endedAt - start, 1.0 / scale, 1.0 / 60.0 + 1e-6);
}

// The number of steps per real second stays the same while each step shrinks with the scale: at
// 0.05 there are still 50 steps, each 0.02 * 0.05 = 0.001 s long. At scale 0 no step runs.
TEST_P(Clocks, PhysicsRunsFiftyStepsPerRealSecondUnlessStopped) {
  w.rt().time().setTimeScale(GetParam());
  const auto before = w.rt().physicsSteps();
  w.seconds(1.0);
  EXPECT_EQ(w.rt().physicsSteps() - before, GetParam() == 0 ? 0 : 50);
  EXPECT_FLOAT_EQ(w.rt().time().fixedStep(), 0.02f * GetParam());
}

INSTANTIATE_TEST_SUITE_P(TimeScales, Clocks, ::testing::Values(0.0f, 0.05f, 1.0f));

TEST(Routines, ExactTimingOnTheVirtualClock) {
  // The second argument is the frame length. Three frames reach 0.15 s and the fourth 0.2 s,
  // counted from a clock that starts at 0.
  sbtest::TestWorld w{sbtest::fixtureAssets("runtime"), 0.05};
  auto& c = w.rt().createObject("w").addComponent<Waiter>();
  c.start(c.waitReal(0.2));
  w.frames(3);
  EXPECT_LT(c.endedAt, 0);
  w.frames(1);
  EXPECT_NEAR(c.endedAt, 0.2, 1e-9);  // the fourth frame of 0.05 s
}

TEST(Routines, EndOfFrameRunsAfterTheAfterFrameHooks) {
  sbtest::TestWorld w{sbtest::fixtureAssets("runtime")};
  std::vector<std::string> order;
  auto& c = w.rt().createObject("w").addComponent<Waiter>();
  // Passes with order still null, so the list compared below holds the entries of exactly one
  // frame.
  w.frames(1);
  c.order = &order;
  c.start(c.endOfFrame(&order));
  w.frames(1);
  EXPECT_EQ(order, (std::vector<std::string>{"before", "after", "end"}));
}

TEST(Routines, EndWithTheirObjectNotWithTheirComponent) {
  sbtest::TestWorld w{sbtest::fixtureAssets("runtime")};
  auto& o = w.rt().createObject("w");
  auto& c = o.addComponent<Waiter>();
  c.start(c.frames());
  w.frames(2);
  EXPECT_EQ(c.resumes, 2);
  c.setEnabled(false);
  w.frames(2);
  EXPECT_EQ(c.resumes, 4) << "disabling the component does not stop its routines";
  o.setActive(false);
  w.frames(2);
  EXPECT_EQ(c.resumes, 4) << "deactivating the object does";
  o.setActive(true);
  w.frames(2);
  EXPECT_EQ(c.resumes, 4) << "and they do not come back";
  // A newly started routine runs as usual on the reactivated object; only the old one is gone for
  // good.
  c.start(c.frames());
  w.frames(1);
  EXPECT_EQ(c.resumes, 5);
  w.rt().destroyNow(o);
  // Counts both routines: the one dropped at deactivation and the one still waiting when the
  // object is destroyed.
  EXPECT_EQ(w.rt().routines().size(), 0u);
}

TEST(Routines, ScheduledCallsRunOnScaledTime) {
  sbtest::TestWorld w{sbtest::fixtureAssets("runtime"), 0.1};
  auto& c = w.rt().createObject("w").addComponent<Waiter>();
  int once = 0, repeated = 0;
  c.invokeAfter(0.5, [&] { ++once; });
  // First argument is the delay to the first call, second the interval. The fourth call would fall
  // at 1.1 s, just past the ten frames.
  c.invokeRepeating(0.2, 0.3, [&] { ++repeated; });
  w.frames(10);  // 1 s: the repeating call ran at 0.2, 0.5 and 0.8
  EXPECT_EQ(once, 1);
  EXPECT_EQ(repeated, 3);
  // Ten more frames would bring the clock past 1.1 s if it ran on real time; at scale 0 that call
  // never comes due.
  w.rt().time().setTimeScale(0);
  w.frames(10);
  EXPECT_EQ(repeated, 3);
}

}  // namespace
