// Saw blades and the shot sound: the saw does not restart its sound while it plays, and "SOUND" mutes them.
#include "platform/audio/sound.h"
#include "platform/store/store.h"
#include "weapon_world.h"
#include "weapons/BulletPoolingManager.h"
#include "weapons/SawBladeScript.h"

using namespace weapons_test;

namespace {

// Checks when the saw blade and the bullet pool make a sound. Each test writes SOUND to the store
// before it creates the object, runs a frame, and then reads the audio source's start count,
// playing state or mute flag. The destructor puts SOUND back to 0, because the store is reached
// globally and not through the fixture.
class HazardSound : public WeaponWorld {
 protected:
  ~HazardSound() override { sb::store().setInt("SOUND", 0); }
  SawBladeScript& saw(int sound) {
    sb::store().setInt("SOUND", sound);
    sb::SceneObject& s = rt().instantiate("weapons/SawBlade");
    frames(1);
    return *s.getComponent<SawBladeScript>();
  }
};

}  // namespace

TEST_F(HazardSound, SawSoundDoesNotRestartWhilePlaying) {
  SawBladeScript& s = saw(1);
  ASSERT_TRUE(s.ads);
  const float length = s.ads->clip.lengthSeconds();
  ASSERT_GT(length, 0.2f) << "sounds/saw.wav is missing";
  sb::SceneObject& body = rt().createObject("Someone");
  s.onContactBegin(contactWith(body, s.object().position().xy()));
  EXPECT_EQ(s.ads->startCount(), 1);
  EXPECT_TRUE(s.ads->isPlaying());
  // The two waits add up to the clip length plus 0.05 s, so the second contact falls halfway
  // through the sound and the third after its end.
  realSeconds(length / 2);
  s.onContactBegin(contactWith(body, s.object().position().xy()));
  EXPECT_EQ(s.ads->startCount(), 1);
  realSeconds(length / 2 + 0.05);
  EXPECT_FALSE(s.ads->isPlaying());
  s.onContactBegin(contactWith(body, s.object().position().xy()));
  EXPECT_EQ(s.ads->startCount(), 2);
}

TEST_F(HazardSound, SoundOtherThanOneMutesTheSawAndThePool) {
  // The 2 shows that only exactly 1 unmutes, not just a non-zero value; each setting gets a newly
  // created saw and pool.
  for (int sound : {0, 2, 1}) {
    SawBladeScript& s = saw(sound);
    sb::SceneObject& p = rt().instantiate("weapons/BulletPool");
    frames(1);
    auto* pool = p.getComponent<BulletPoolingManager>();
    ASSERT_TRUE(pool->ad);
    EXPECT_EQ(s.ads->mute, sound != 1) << "SOUND " << sound;
    EXPECT_EQ(pool->ad->mute, sound != 1) << "SOUND " << sound;
    rt().destroyNow(p);
  }
}

TEST_F(HazardSound, PoolPlaysTheShotSoundOnce) {
  sb::store().setInt("SOUND", 1);
  sb::SceneObject& p = rt().instantiate("weapons/BulletPool");
  frames(1);
  auto* pool = p.getComponent<BulletPoolingManager>();
  EXPECT_EQ(BulletPoolingManager::Instance, pool);
  pool->playSound();
  EXPECT_EQ(pool->ad->startCount(), 1);
  EXPECT_TRUE(pool->ad->isPlaying());
}
