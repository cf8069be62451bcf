// The test arena with its combat feel, headless on a fixed seed: the frozen start, then a bot-driven fight
// in which the body parts' own calls reach the director, the camera, the pools and the sounds.
#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "camera/CameraScript.h"
#include "camera/HiAManScript.h"
#include "camera/HitBMan.h"
#include "camera/HitCircleManager.h"
#include "camera/SkillTextManager.h"
#include "camera/SlowMotionScript.h"
#include "camera/TitleSkillEffect.h"
#include "fighter/BadLogic.h"
#include "fighter/HealthScript.h"
#include "menus/SoundManager.h"
#include "platform/audio/sound.h"
#include "platform/input/axes.h"
#include "platform/render/camera.h"
#include "platform/render/text_sprite.h"
#include "support/test_world.h"

namespace {

struct ArenaFeel : ::testing::Test {
  sbtest::TestWorld w{sbtest::gameAssets(), 1.0 / 60.0};
  void SetUp() override {
    BadLogic::pause = false;
    sb::input::clearAxes();
    w.rt().random().seed(7);
    w.rt().loadSceneNow("TestArena");
  }
  void TearDown() override { sb::input::clearAxes(); }

  // Steers the player at the nearest living enemy, backing off now and then, the way a person would.
  void steer(int frame = 0) {
    const sb::SceneObject* follow = CameraScript::Instance->player.get();
    sb::Vec2 best{};
    float bestDistance = 1e9f;
    for (auto* h : w.rt().findObjectsOfType<HealthScript>()) {
      if (h->deathed || h->isPlayer) continue;
      const sb::SceneObject* c = h->object().findChild("CenterPoint");
      const sb::Vec2 d = c ? (c->position() - follow->position()).xy() : sb::Vec2{};
      if (c && d.length() < bestDistance) bestDistance = d.length(), best = d;
    }
    sb::Vec2 dir = best.normalized();
    if (frame % 240 > 200) dir = -dir;
    sb::input::setAxis("Horizontal", dir.x);
    sb::input::setAxis("Vertical", dir.y);
  }
  // Through the kickoff and the glide; false when play never begins.
  bool untilPlay() {
    w.frames(1);
    for (int i = 0; i < 600 && SlowMotionScript::Instance && SlowMotionScript::Instance->camstart; ++i) w.frames(1);
    return SlowMotionScript::Instance && !SlowMotionScript::Instance->camstart;
  }
  static const sb::SceneObject* shownText() {
    for (const auto& copy : SkillTextManager::Instance->Gos)
      if (copy && copy->activeInHierarchy()) return copy.get();
    return nullptr;
  }
  static int shown(const std::vector<sb::Ref<sb::SceneObject>>& pool) {
    int n = 0;
    for (const auto& copy : pool) n += copy && copy->activeInHierarchy() ? 1 : 0;
    return n;
  }
};

TEST_F(ArenaFeel, TheArenaIsFrozenUntilTheGlideEndsThenFramesEveryFighter) {
  w.frames(2);
  ASSERT_NE(SlowMotionScript::Instance, nullptr);
  EXPECT_EQ(w.rt().time().timeScale(), 0.0f);
  EXPECT_EQ(CameraScript::Instance->enemiesTrans.size(), 2u) << "the arena's two enemies";
  const sb::Vec3 player = CameraScript::Instance->player->position();
  w.seconds(2);
  EXPECT_EQ(CameraScript::Instance->player->position(), player) << "nothing moves while frozen";
  ASSERT_TRUE(untilPlay());
  EXPECT_EQ(w.rt().time().timeScale(), 1.0f);
  EXPECT_LE(sb::Camera::main()->orthographicSize, SlowMotionScript::Instance->ortgSizeNormal);
}

TEST_F(ArenaFeel, ARealHitSlowsTimeAndShowsItsSparkRingTextAndSound) {
  ASSERT_TRUE(untilPlay());
  const sb::SceneObject* text = nullptr;
  for (int frame = 0; frame < 60 * 60 && !text; ++frame) {
    steer();
    w.frames(1);
    text = shownText();
  }
  ASSERT_NE(text, nullptr) << "a scored hit within a minute";
  // The text waits for the end of its hit's frame; the slow motion starts in the next frame.
  w.frames(1);
  EXPECT_EQ(w.rt().time().timeScale(), SlowMotionScript::Instance->timeSacleOnHit);
  EXPECT_GE(shown(HiAManScript::Instance->ob->objectsPool), 1);
  EXPECT_GE(shown(HitCircleManager::Instance->ob->objectsPool), 1);
  EXPECT_TRUE(SoundManager::Instance->Audio_Dame->isPlaying());
  const std::string label = text->getComponent<TitleSkillEffect>()->txtTitle->text;
  EXPECT_NE(label.find(' '), std::string::npos) << label << ": a body-part label, a blank and the blow";
  std::cout << "[ feel ] first scored hit: \"" << label << "\"\n";
}

TEST_F(ArenaFeel, ADeathBurstsDropsTheFighterFromTheCameraAndSlowsTime) {
  ASSERT_TRUE(untilPlay());
  HealthScript* dead = nullptr;
  for (int frame = 0; frame < 60 * 120 && !dead; ++frame) {
    steer(frame);
    w.frames(1);
    for (auto* h : w.rt().findObjectsOfType<HealthScript>())
      if (h->deathed) dead = h;
  }
  ASSERT_NE(dead, nullptr) << "a fighter dies within two minutes";
  EXPECT_TRUE(SlowMotionScript::Instance->slowDeath);
  EXPECT_EQ(shown(HitBMan::Instance->ob->objectsPool), 0);
  w.frames(3);  // the death sequence bursts two frames in
  EXPECT_EQ(shown(HitBMan::Instance->ob->objectsPool), 1);
  EXPECT_LT(w.rt().time().timeScale(), 1.0f);
  int empty = 0;
  for (const auto& entry : CameraScript::Instance->enemiesTrans) empty += entry ? 0 : 1;
  EXPECT_EQ(empty, dead->isPlayer ? 0 : 1);
}

}  // namespace
