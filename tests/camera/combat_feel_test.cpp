// The arena's combat-feel set (effects/CombatFeel and effects/OldTV) wired together as a scene holds them:
// the frozen start, the glide and play without a HUD, and what one hit shows.
#include "camera/CameraScript.h"
#include "camera/HiAManScript.h"
#include "camera/HitBMan.h"
#include "camera/HitCircleBMan.h"
#include "camera/HitCircleManager.h"
#include "camera/HitSmokeManager.h"
#include "camera/OldTVScript.h"
#include "camera/SkillTextManager.h"
#include "camera/SlowMotionScript.h"
#include "camera/TextCoinManager.h"
#include "camera/TitleSkillEffect.h"
#include "camera/feel_world.h"
#include "menus/MusicManager.h"
#include "menus/SoundManager.h"
#include "platform/audio/sound.h"
#include "platform/render/text_sprite.h"

namespace {

using feel_test::FeelWorld;

// Builds a camera with the old-TV effect under it, a tagged player and a tagged enemy, then
// instantiates the combat-feel set last and runs one frame, so each test begins at 0.01 s and the
// fighters already exist when the set is created.
class CombatFeel : public FeelWorld {
 protected:
  CombatFeel() {
    // The tests never see this 13.6: after the constructor's one frame the size reads 16.
    sb::Camera& cam = mainCamera(13.6f);
    sb::SceneObject& tv = rt().instantiate("effects/OldTV", &cam.object());
    cam.object().addComponent<CameraScript>().OldTV = tv.getComponent<OldTVScript>();
    sb::SceneObject& player = rt().createObject("Player");
    player.setTag("Player");
    rt().createObject("FollowPoint", &player).setPosition({-6, -4, 0});
    sb::SceneObject& enemy = rt().createObject("Enemy");
    enemy.setTag("Enemy");
    // Kept so that a test can check by identity that the camera frames this child point and not
    // the enemy's root.
    enemyPoint = &rt().createObject("CenterPoint", &enemy);
    enemyPoint->setPosition({6, -4, 0});
    rt().instantiate("effects/CombatFeel");
    frames(1);
  }
  // Runs until play begins; false when it never does.
  bool untilPlay() {
    // The cap is 2000 frames of 0.01 s, 20 s of real time, so a start that never ends fails the
    // caller's assertion instead of hanging the run.
    for (int i = 0; i < 2000 && SlowMotionScript::Instance->camstart; ++i) frames(1);
    return !SlowMotionScript::Instance->camstart;
  }
  static int activeCopies(const std::vector<sb::Ref<sb::SceneObject>>& pool) {
    int n = 0;
    // && binds tighter than ?:, so an empty reference is not dereferenced and counts as idle.
    for (const auto& copy : pool) n += copy && copy->activeInHierarchy() ? 1 : 0;
    return n;
  }
  sb::SceneObject* enemyPoint = nullptr;
};

TEST_F(CombatFeel, EveryManagerIsReachableAndTheMatchIsFrozen) {
  EXPECT_NE(SlowMotionScript::Instance, nullptr);
  EXPECT_NE(CameraScript::Instance, nullptr);
  EXPECT_NE(HitSmokeManager::Instance, nullptr);
  EXPECT_NE(HiAManScript::Instance, nullptr);
  EXPECT_NE(HitCircleManager::Instance, nullptr);
  EXPECT_NE(HitCircleBMan::Instance, nullptr);
  EXPECT_NE(HitBMan::Instance, nullptr);
  EXPECT_NE(SkillTextManager::Instance, nullptr);
  EXPECT_NE(TextCoinManager::Instance, nullptr);
  EXPECT_NE(SoundManager::Instance, nullptr);
  EXPECT_NE(MusicManager::Instance, nullptr);
  EXPECT_EQ(time().timeScale(), 0.0f);
  EXPECT_EQ(sb::Camera::main()->orthographicSize, 16.0f);
}

TEST_F(CombatFeel, TheArenaStartsWithTheCountdownSoundAndPlaysAfterTheGlideWithMusic) {
  frames(1);
  ASSERT_EQ(CameraScript::Instance->enemiesTrans.size(), 1u);
  EXPECT_EQ(CameraScript::Instance->enemiesTrans[0].get(), enemyPoint) << "the arena's enemies are framed";
  const sb::SoundSource& countdown = *MusicManager::Instance->adCountTime;
  const sb::SoundSource& music = *MusicManager::Instance->admusicBG;
  // With the constructor's frame and the one at the top of this test, this makes 50 frames, or
  // 0.50 s, and the sound must not have started yet; two more frames bring the clock to 0.52 s, so
  // the start has to fall in between.
  frames(48);
  EXPECT_EQ(countdown.startCount(), 0);
  frames(2);
  EXPECT_EQ(countdown.startCount(), 1) << "half a second of real time in";
  ASSERT_TRUE(untilPlay());
  EXPECT_EQ(time().timeScale(), 1.0f);
  EXPECT_LE(sb::Camera::main()->orthographicSize, SlowMotionScript::Instance->ortgSizeNormal);
  EXPECT_FALSE(BadLogic::pause);
  // untilPlay returns right after the frame that clears camstart, so the music gets one more frame
  // before it is checked.
  frames(1);
  EXPECT_TRUE(music.isPlaying());
  EXPECT_TRUE(music.loop);
}

TEST_F(CombatFeel, AHitSlowsTimeAndShowsItsSparkRingTextAndSound) {
  ASSERT_TRUE(untilPlay());
  const sb::Vec3 p{1, -2, 0};
  // What a damaging head kick asks for, in the body part's order.
  SlowMotionScript::Instance->_SlowOnHit();
  SoundManager::Instance->playClipDame();
  HiAManScript::Instance->play(p);
  HitCircleManager::Instance->playHit(p);
  SkillTextManager::Instance->playEffect(p, "HEAD KICK");
  frames(1);
  EXPECT_EQ(time().timeScale(), SlowMotionScript::Instance->timeSacleOnHit);
  EXPECT_EQ(activeCopies(HiAManScript::Instance->ob->objectsPool), 1);
  EXPECT_EQ(activeCopies(HitCircleManager::Instance->ob->objectsPool), 1);
  sb::SceneObject& text = *SkillTextManager::Instance->Gos[0];
  ASSERT_TRUE(text.activeInHierarchy());
  EXPECT_EQ(text.getComponent<TitleSkillEffect>()->txtTitle->text, "HEAD KICK");
  EXPECT_TRUE(SoundManager::Instance->Audio_Dame->isPlaying());
  // Together with the frame above this is 0.31 s of real time: long enough for the 0.2 s of hit
  // slow motion to end, yet well below the text's one second of game time.
  frames(30);
  EXPECT_EQ(time().timeScale(), 1.0f);
  EXPECT_TRUE(text.activeInHierarchy()) << "a second of game time, much of it slowed";
}

}  // namespace
