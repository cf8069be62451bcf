// The slow-motion and zoom director on the virtual clock: the frozen start and its glide, hit and death
// slow motion, the physics step, the zoom switch and pause.
#include <functional>
#include <string>
#include <vector>

#include "camera/SlowMotionScript.h"
#include "camera/feel_world.h"
#include "match/GUIScreenSpace.h"

namespace {

using feel_test::FeelWorld;
using feel_test::kStep;

constexpr float kEps = 1e-4f;

// Stands in for the match HUD: records that the director asked for the countdown.
class CountdownHud : public GUIScreenSpace {
 public:
  int countdowns = 0;
  void startCountReady() override { ++countdowns; }
  void setTextSoloMode(std::string) override {}
  void setTextOnLose() override {}
};

class Director : public FeelWorld {
 protected:
  Director() {
    cam = &mainCamera();
    slow = &placed<SlowMotionScript>("Director", [](SlowMotionScript& s) {
      s.ortgSizeMin = 9;
      s.ortgSizeMax = 14;
      s.ortgSizeNormal = 12;
      s.timeScale = 1;
      s.smooth = 0.05f;
      s.speedZoomOut = 4;
    });
    frames(1);
  }

  // Play as the end of the countdown leaves it.
  void startPlay(float size) {
    slow->camstart = false;
    time().setTimeScale(slow->timeScale);
    cam->orthographicSize = size;
  }

  // The time scale after each of n frames; beforeFrame(i) runs before frame i.
  std::vector<float> scales(int n, const std::function<void(int)>& beforeFrame = {}) {
    std::vector<float> out;
    for (int i = 0; i < n; ++i) {
      if (beforeFrame) beforeFrame(i);
      frames(1);
      out.push_back(time().timeScale());
    }
    return out;
  }

  // How many frames from the first were slowed in a row, and whether every later one ran at normal speed.
  static int slowedRun(const std::vector<float>& s, float slowScale) {
    int n = 0;
    while (n < static_cast<int>(s.size()) && s[n] == slowScale) ++n;
    for (std::size_t i = n; i < s.size(); ++i)
      if (s[i] != 1.0f) return -1;
    return n;
  }

  sb::Camera* cam = nullptr;
  SlowMotionScript* slow = nullptr;
};

TEST_F(Director, FreezesTheMatchBeforeTheFirstFrame) {
  EXPECT_EQ(SlowMotionScript::Instance, slow);
  EXPECT_EQ(cam->orthographicSize, 16.0f);
  EXPECT_EQ(slow->ortgSizeMax, 16.0f);
  EXPECT_TRUE(slow->camstart);
  EXPECT_EQ(time().timeScale(), 0.0f);
  EXPECT_EQ(time().fixedStep(), 0.0f);
}

TEST_F(Director, BeforeTheCountdownEndsOnlyTheGlideRuns) {
  auto& hud = placed<CountdownHud>("HUD", [](CountdownHud&) {});
  GUIScreenSpace::Instance = &hud;
  slow->lookedPlayer = false;
  slow->_SlowOnHit();  // the per-frame work is off: no slow motion, no zoom-out
  slow->startCamZoom();
  EXPECT_EQ(hud.countdowns, 1);
  for (int step = 1; step <= 20; ++step) {
    frames(5);  // smooth = 0.05 s of real time: the glide's rate is 0.02 per smooth
    EXPECT_NEAR(cam->orthographicSize, 16.0f - 0.02f * step, kEps) << "step " << step;
    EXPECT_EQ(time().timeScale(), 0.0f);
  }
  EXPECT_TRUE(slow->camstart);
  GUIScreenSpace::Instance = nullptr;
}

TEST_F(Director, WithoutAHudPlayBeginsWhenTheGlideEnds) {
  BadLogic::pause = true;  // as the match controller leaves it before the countdown
  slow->ortgSizeNormal = 15.81f;  // between two glide steps, clear of rounding
  const double t0 = realNow();
  slow->startCamZoom();
  int guard = 0;
  while (slow->camstart && ++guard < 1000) {
    EXPECT_EQ(time().timeScale(), 0.0f);
    frames(1);
  }
  ASSERT_FALSE(slow->camstart);
  EXPECT_NEAR(cam->orthographicSize, 15.81f, kEps);  // the glide stops at the normal size
  EXPECT_NEAR(realNow() - t0, 0.48, 1e-6);  // 0.19 at 0.02 per 0.05 s: the 48th frame of 0.01 s gets there
  EXPECT_EQ(time().timeScale(), 1.0f);
  EXPECT_FALSE(BadLogic::pause);
}

TEST_F(Director, OneHitSlowsTimeForAFifthOfASecondOfRealTime) {
  startPlay(12);
  frames(1);
  slow->_SlowOnHit();
  const auto s = scales(60);
  EXPECT_EQ(slowedRun(s, 0.05f), 20);
  EXPECT_FALSE(slow->slowOnHit);
  EXPECT_EQ(slow->countSlowOnHit, 0);
}

TEST_F(Director, HitsATenthApartExtendTheSlowMotionUntilAQuietCheck) {
  startPlay(12);
  frames(1);
  // Hits at 0, 0.1, ... 1.0 s; the checks at 0.2, 0.4, ... 1.2 s each see a new one, the one at 1.4 s does not.
  const auto s = scales(200, [&](int i) {
    if (i % 10 == 0 && i <= 100) slow->_SlowOnHit();
  });
  EXPECT_EQ(slowedRun(s, 0.05f), 140);
}

TEST_F(Director, AKillingHitKeepsTimeSlowForEightTenthsOfASecond) {
  startPlay(12);
  frames(1);
  slow->_SlowOnHit();  // the health change
  slow->_slowOnDeath();
  EXPECT_EQ(time().timeScale(), 0.01f);
  EXPECT_TRUE(slow->slowDeath);
  std::vector<float> s;
  for (int i = 0; i < 120; ++i) {
    frames(1);
    s.push_back(time().timeScale());
    if (i == 20) {
      EXPECT_FALSE(slow->slowDeath) << "the quiet check at 0.2 s only ends the death phase";
      EXPECT_TRUE(slow->slowOnHit);
    }
  }
  EXPECT_EQ(slowedRun(s, 0.05f), 80);
}

TEST_F(Director, FixedStepIsAFiftiethOfTheTimeScaleInEveryFrame) {
  startPlay(12);
  for (int i = 0; i < 300; ++i) {
    if (i % 37 == 5) slow->_SlowOnHit();
    if (i == 150) {
      slow->_SlowOnHit();
      slow->_slowOnDeath();
      EXPECT_FLOAT_EQ(time().fixedStep(), 0.01f * 0.02f);
    }
    frames(1);
    EXPECT_FLOAT_EQ(time().fixedStep(), time().timeScale() * 0.02f) << "frame " << i;
  }
}

TEST_F(Director, AZoomSwitchTakesEffectAQuarterSecondAfterTheFramingCheckChanges) {
  startPlay(13);
  slow->lookedPlayer = false;
  frames(1);  // asks for zoom-out
  const double asked = realNow();
  while (realNow() < asked + 0.25 - 1e-9) {
    EXPECT_EQ(cam->orthographicSize, 13.0f);
    frames(1);
  }
  EXPECT_TRUE(slow->zoomOUT);
  frames(1);
  EXPECT_NEAR(cam->orthographicSize, 13.0f + 4 * kStep, kEps);  // speedZoomOut x scaled frame time

  slow->lookedPlayer = true;
  frames(1);  // the switch stops zooming at once
  const float held = cam->orthographicSize;
  const double askedIn = realNow();
  while (realNow() < askedIn + 0.25 - 1e-9) {
    EXPECT_EQ(cam->orthographicSize, held);
    frames(1);
  }
  frames(1);
  EXPECT_NEAR(cam->orthographicSize, held - 0.06f, kEps);  // 0.1 per 1/60 s, in a frame of 1/100 s
  frames(100);
  EXPECT_NEAR(cam->orthographicSize, 12.0f, 1e-4f);  // down to ortgSizeNormal and no further
}

TEST_F(Director, AFramingCheckThatFlipsEveryFrameKeepsZoomingStopped) {
  startPlay(13);
  for (int i = 0; i < 100; ++i) {
    slow->lookedPlayer = i % 2 == 0;
    frames(1);
    EXPECT_EQ(cam->orthographicSize, 13.0f) << "frame " << i;
  }
}

TEST_F(Director, HitSlowMotionZoomsInToTheMinimumAndNormalPlayHoldsIt) {
  startPlay(11.95f);
  slow->lookedPlayer = true;
  frames(40);  // zoom-in requested; below the normal size it has nothing to do
  EXPECT_EQ(cam->orthographicSize, 11.95f);
  scales(60, [&](int i) {
    if (i % 10 == 0) slow->_SlowOnHit();
  });
  EXPECT_NEAR(cam->orthographicSize, 9.0f, 1e-4f);  // 0.1 per 1/60 s down to ortgSizeMin
  frames(100);
  ASSERT_FALSE(slow->slowOnHit);
  const float zoomed = cam->orthographicSize;
  frames(100);
  EXPECT_EQ(cam->orthographicSize, zoomed) << "no zoom-out while the framing check holds";

  slow->lookedPlayer = false;
  frames(26);
  EXPECT_EQ(cam->orthographicSize, zoomed);
  frames(1);
  EXPECT_GT(cam->orthographicSize, zoomed);
}

TEST_F(Director, PauseHoldsTheTimeScaleWhileTheChecksRun) {
  startPlay(13);
  slow->lookedPlayer = false;
  frames(1);
  BadLogic::pause = true;
  time().setTimeScale(0);
  slow->_SlowOnHit();
  frames(60);
  EXPECT_EQ(time().timeScale(), 0.0f);
  EXPECT_EQ(cam->orthographicSize, 13.0f);
  EXPECT_FALSE(slow->slowOnHit) << "the real-time check ends the slow motion during the pause";
  slow->SetCamNormal();
  EXPECT_EQ(cam->orthographicSize, 14.0f);
}

}  // namespace
