// The fight camera: where it goes, how it glides and locks, its framing check and its target list; and the
// menu's camera effect.
#include <algorithm>
#include <cmath>
#include <vector>

#include "camera/CameraScript.h"
#include "camera/EffectFadeCamera.h"
#include "camera/OldTVScript.h"
#include "camera/SlowMotionScript.h"
#include "camera/feel_world.h"
#include "platform/render/alpha_tween.h"

namespace {

using feel_test::FeelWorld;
using Targets = std::vector<sb::Ref<sb::SceneObject>>;

// Calls addNewEnemies from inside a frame, the way a spawner does.
class SpawnerProbe : public sb::Behavior {
 public:
  int atFrame = -1;
  std::int32_t value = 0;
  Targets points;
  void onFrame() override {
    if (--atFrame == 0) CameraScript::Instance->addNewEnemies(value, points);
  }
};

class FightCamera : public FeelWorld {
 protected:
  FightCamera() {
    cam = &mainCamera();
    sb::SceneObject& tv = rt().createObject("OldTV", &cam->object());
    tween = &tv.addComponent<sb::AlphaTween>();
    tween->from = 0.6f;
    tween->to = 0;
    tween->duration = 0.3f;
    oldTV = &tv.addComponent<OldTVScript>();
    oldTV->twAl = tween;
    playerRoot = &rt().createObject("Player");
    playerRoot->setTag("Player");
    follow = &rt().createObject("FollowPoint", playerRoot);
    script = &cam->object().addComponent<CameraScript>();  // reads its fields from the first frame on
    script->OldTV = oldTV;
  }

  // An enemy fighter root with its framing point "CenterPoint" at (x, y).
  sb::SceneObject& enemy(float x, float y = 0) {
    sb::SceneObject& root = rt().createObject("Enemy");
    sb::SceneObject& point = rt().createObject("CenterPoint", &root);
    point.setPosition({x, y, 0});
    return point;
  }
  void setTargets(const Targets& t) { script->enemiesTrans = t; }
  sb::Vec3 camPos() const { return cam->object().position(); }

  sb::Camera* cam = nullptr;
  sb::AlphaTween* tween = nullptr;
  OldTVScript* oldTV = nullptr;
  sb::SceneObject* playerRoot = nullptr;
  sb::SceneObject* follow = nullptr;
  CameraScript* script = nullptr;
};

TEST_F(FightCamera, SetUpFindsThePlayersFramingPointAndStartsWithAGlide) {
  frames(1);
  EXPECT_EQ(CameraScript::Instance, script);
  EXPECT_EQ(script->player.get(), follow);
  EXPECT_TRUE(script->enemiesTrans.empty());
  EXPECT_TRUE(script->styleA);
  EXPECT_TRUE(script->blockStyleA) << "the first framing pass began the end-of-glide checks";
}

TEST_F(FightCamera, TargetIsTheAverageOfThePlayerAndTheLivingTargets) {
  frames(1);
  follow->setPosition({0, 2, 0});
  setTargets({&enemy(10, 2), nullptr, &enemy(-4, 8)});
  frames(1);
  EXPECT_EQ(script->countIndex, 3);
  EXPECT_EQ(script->target, (sb::Vec3{2, 4, -10}));
  EXPECT_EQ(script->point_Cam_check, (sb::Vec3{10, 2, 0})) << "the farthest from the camera";
}

TEST_F(FightCamera, AlonePlayerIsTheTargetAndTheCheckPointIsTheFartherOfItAndTheLastEnemyPoint) {
  frames(1);
  sb::SceneObject& e = enemy(10);
  setTargets({&e});
  frames(1);
  ASSERT_EQ(script->point_Cam_check, (sb::Vec3{10, 0, 0}));
  script->_RemoveTarger(e.id());
  follow->setPosition({1, 0, 0});
  frames(1);
  EXPECT_EQ(script->target, (sb::Vec3{1, 0, -10}));
  EXPECT_EQ(script->point_Cam_check, (sb::Vec3{10, 0, 0})) << "the last enemy point is farther";
  follow->setPosition({-30, 0, 0});
  frames(1);
  EXPECT_EQ(script->point_Cam_check, (sb::Vec3{-30, 0, 0}));
}

TEST_F(FightCamera, GlideMovesFivePercentASixtiethAndLocksAtTheFirstHalfSecondCheckInContact) {
  follow->setPosition({10, 0, 0});
  // 5 % of the way per 1/60 s of real time: in a frame of 1/100 s, 1 - 0.95^0.6 of it.
  const float share = 1.0f - std::pow(0.95f, 0.6f);
  frames(1);  // glide starts, its checks run every 0.5 s of real time from now
  const double started = realNow();
  EXPECT_NEAR(camPos().x, 10 * share, 1e-5f);
  frames(1);
  EXPECT_NEAR(camPos().x, 10 * share + 10 * (1 - share) * share, 1e-5f);
  EXPECT_FLOAT_EQ(camPos().z, -10.0f);
  // In contact (within 0.05) after 1.73 s, as at 60 Hz: the checks up to 1.5 s find it short, the one at 2 s locks.
  while (realNow() < started + 2.0 - 1e-9) {
    EXPECT_TRUE(script->styleA) << "at " << realNow() - started << " s";
    frames(1);
  }
  EXPECT_TRUE(script->contact);
  EXPECT_FALSE(script->styleA);
  follow->setPosition({3, -1, 0});
  frames(1);
  EXPECT_EQ(camPos(), (sb::Vec3{3, -1, -10})) << "locked onto the target";
}

TEST_F(FightCamera, EveryGlideStartPlaysTheOldTvOnce) {
  frames(1);
  EXPECT_TRUE(tween->enabled());
  frames(60);  // the tween ends; the glide locks at the 0.5 s check
  ASSERT_FALSE(script->styleA);
  EXPECT_FALSE(tween->enabled());
  script->slowCam();
  frames(1);
  EXPECT_TRUE(tween->enabled());
  EXPECT_EQ(tween->elapsed(), 0.0) << "played again from the beginning";
  EXPECT_EQ(tween->value(), 0.6f);
}

TEST_F(FightCamera, AnEmptyEntryRestartsTheGlideAfterEveryLock) {
  frames(1);  // the first glide and its old-TV effect
  setTargets({nullptr});
  int plays = tween->enabled() ? 1 : 0;
  bool playing = tween->enabled();
  for (int i = 0; i < 199; ++i) {  // to 2.0 s
    frames(1);
    if (tween->enabled() && !playing) ++plays;
    playing = tween->enabled();
  }
  EXPECT_EQ(plays, 4) << "a lock at every 0.5 s check, each followed at once by a new glide and effect";
}

TEST_F(FightCamera, FramingBoxIsTheStrictLowerLeftSeventyPercent) {
  frames(1);
  struct Case {
    float vx, vy;
    bool framed;
  };
  const Case cases[] = {{0.35f, 0.35f, true}, {0.69f, 0.69f, true}, {0.75f, 0.35f, false}, {0.0f, 0.35f, false},
                        {0.35f, 0.0f, false}, {0.35f, 0.7f, false}, {0.7f, 0.35f, false}, {-0.1f, 0.35f, false}};
  for (const Case& c : cases) {
    const sb::Vec3 world = cam->viewportToWorld({c.vx, c.vy, 10});
    const sb::Vec3 back = cam->worldToViewport(world);
    ASSERT_NEAR(back.x, c.vx, 1e-6f);
    ASSERT_NEAR(back.y, c.vy, 1e-6f);
    for (const float edge : {0.0f, 0.7f}) {  // a point meant to be on an edge must be exactly on it
      if (c.vx == edge) {
        ASSERT_EQ(back.x, edge);
      }
      if (c.vy == edge) {
        ASSERT_EQ(back.y, edge);
      }
    }
    EXPECT_EQ(script->check(world), c.framed) << c.vx << ", " << c.vy;
  }
}

TEST_F(FightCamera, FramingCheckReachesTheDirector) {
  auto& slow = placed<SlowMotionScript>("Director", [](SlowMotionScript&) {});
  frames(1);
  follow->setPosition({1, 1, 0});
  frames(1);
  EXPECT_TRUE(slow.lookedPlayer);
  follow->setPosition({-1, 1, 0});  // left of the view's centre... still inside the box
  frames(1);
  EXPECT_TRUE(slow.lookedPlayer);
  follow->setPosition({40, 0, 0});
  frames(1);
  EXPECT_FALSE(slow.lookedPlayer);
}

TEST_F(FightCamera, RemoveTargerEmptiesEveryEntryOfThatIdentifierAndKeepsTheLength) {
  sb::SceneObject& a = enemy(1);
  sb::SceneObject& b = enemy(2);
  setTargets({&a, &b, &a});
  script->_RemoveTarger(a.id());
  ASSERT_EQ(script->enemiesTrans.size(), 3u);
  EXPECT_FALSE(script->enemiesTrans[0]);
  EXPECT_EQ(script->enemiesTrans[1].get(), &b);
  EXPECT_FALSE(script->enemiesTrans[2]);
}

TEST_F(FightCamera, AddNewEnemiesReplacesTheListAtTheEndOfTheFrame) {
  frames(1);
  follow->setPosition({0, 0, 0});
  setTargets({&enemy(10)});
  frames(1);
  auto& probe = placed<SpawnerProbe>("Spawner", [&](SpawnerProbe& p) {
    p.atFrame = 1;
    p.value = 3;
    p.points = {&enemy(-10)};
  });
  frames(1);  // the probe asks during this frame; the camera still frames the old list in it
  EXPECT_EQ(script->target.x, 5.0f);
  ASSERT_EQ(script->enemiesTrans.size(), 3u);
  EXPECT_EQ(script->enemiesTrans[0].get(), probe.points[0].get());
  EXPECT_FALSE(script->enemiesTrans[1]);
  EXPECT_FALSE(script->enemiesTrans[2]);
  frames(1);
  EXPECT_EQ(script->target.x, -5.0f);
}

TEST_F(FightCamera, AddNewEnemiesAndSlowCamStartAGlide) {
  frames(60);
  ASSERT_FALSE(script->styleA);
  script->addNewEnemies(1, {&enemy(4)});
  EXPECT_TRUE(script->styleA);
  EXPECT_FALSE(script->blockStyleA);
  frames(160);  // 5 % of the way per 1/60 s: within 0.05 of the new target by the 1.5 s check
  ASSERT_FALSE(script->styleA);
  script->slowCam();
  EXPECT_TRUE(script->styleA);
}

TEST_F(FightCamera, TheFirstLivingCameraKeepsTheInstance) {
  frames(1);
  sb::Camera& second = mainCamera();
  second.object().addComponent<CameraScript>();
  frames(1);
  EXPECT_EQ(CameraScript::Instance, script);
  rt().destroy(cam->object());
  frames(1);
  EXPECT_EQ(CameraScript::Instance, nullptr) << "the second camera set itself up while the first was alive";
}

TEST_F(FightCamera, PauseLeavesTheCameraWhereItIs) {
  frames(1);
  const sb::Vec3 before = camPos();
  BadLogic::pause = true;
  follow->setPosition({20, 5, 0});
  frames(10);
  EXPECT_EQ(camPos(), before);
}

// Zooming in is held back at the size that keeps every living framed fighter's centre in view, a margin from the
// edges: a slow motion must not zoom the player off the screen.
TEST_F(FightCamera, ZoomingInStopsWhereAFramedFighterWouldLeaveTheView) {
  auto& slow = placed<SlowMotionScript>("Director", [](SlowMotionScript& s) {
    s.ortgSizeMin = 3;
    s.ortgSizeNormal = 4;
    s.timeScale = 1;
  });
  follow->setPosition({-6, 0, 0});
  sb::SceneObject& far = enemy(6, 1);
  frames(1);
  setTargets({sb::Ref<sb::SceneObject>(&far)});
  slow.camstart = false;
  time().setTimeScale(1);
  cam->orthographicSize = 14;
  cam->object().setPosition({0, 0.5f, -10});
  const float aspect = cam->aspect();
  const float needed = (6 + 2.5f) / aspect;  // the widest of the two, with the margin
  EXPECT_NEAR(script->smallestFramingSize(), std::max(needed, 0.5f + 2.5f), 1e-3f);
  for (int i = 0; i < 200; ++i) {
    if (i % 10 == 0) slow._SlowOnHit();
    slow.lookedPlayer = true;
    frames(1);
    for (const sb::SceneObject* p : std::vector<const sb::SceneObject*>{follow, &far}) {
      const sb::Vec3 v = cam->worldToViewport(p->position());
      ASSERT_TRUE(v.x > 0 && v.x < 1 && v.y > 0 && v.y < 1)
          << p->name() << " off screen at frame " << i << ": viewport (" << v.x << ", " << v.y << "), size "
          << cam->orthographicSize << ", camera at " << camPos().x << ", " << camPos().y;
    }
  }
  EXPECT_GT(cam->orthographicSize, 4.0f);
  EXPECT_NEAR(cam->orthographicSize, script->smallestFramingSize(), 0.05f);
  // A dead fighter is no longer framed: its entry is emptied at its death.
  script->_RemoveTarger(far.id());
  follow->setPosition({0, 0.5f, 0});
  EXPECT_NEAR(script->smallestFramingSize(), 2.5f, 1e-3f);
}

// The menu's camera effect.
class MenuCamera : public FeelWorld {};

TEST_F(MenuCamera, EffectMovesAtMostDurationASixtiethAndJumpsHomeOnArrival) {
  sb::Camera& cam = mainCamera();
  auto& fx = placed<EffectFadeCamera>("Effect", [](EffectFadeCamera& e) {
    e.From = {0, 0, -10};
    e.To = {{-3, 0, -10}, {10, 0, -10}};
    e.duration = 2;
  });
  frames(1);
  EXPECT_EQ(EffectFadeCamera::Instance, &fx);
  fx.PlayEffect(1);
  for (int i = 1; i <= 8; ++i) {
    frames(1);
    EXPECT_NEAR(cam.object().position().x, 1.2f * i, 1e-4f);  // 2 per 1/60 s, in frames of 1/100 s
    EXPECT_TRUE(fx.playEffect);
  }
  frames(1);  // reaches the destination and jumps back in the same frame
  EXPECT_FALSE(fx.playEffect);
  EXPECT_EQ(cam.object().position(), (sb::Vec3{0, 0, -10}));
  frames(3);
  EXPECT_EQ(cam.object().position(), (sb::Vec3{0, 0, -10}));
}

}  // namespace
