// The effect sounds, the music and the audio switch, with the game's own clips. Without an audio device
// a source keeps time all the same, so "is playing" answers as it would with sound.
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fighter/BadLogic.h"
#include "menus/MusicAndSoundMan.h"
#include "menus/MusicManager.h"
#include "menus/SoundManager.h"
#include "platform/audio/sound.h"
#include "platform/store/store.h"
#include "support/test_world.h"

namespace {

// Plays the game's clips on a virtual clock and judges the sound managers by what their sources
// report: start counts, frames until silence, the chosen clip, and the loop and mute flags. The
// fixtures build the object tree by hand, with each source on a child object of its own, and the
// effect and music managers are handed theirs directly. One frame is 1/100 s, so clip lengths turn
// into frame counts. The audio switch is steered through the store: settings are written first,
// and changeInfo() then applies them.
constexpr double kStep = 0.01;

// The game's assets on a virtual clock of 1/100 s frames.
class AudioWorld : public ::testing::Test {
 protected:
  sb::Runtime& rt() { return world_.rt(); }
  void frames(int n) { world_.frames(n); }

 private:
  sbtest::TestWorld world_{sbtest::gameAssets(), kStep};
};

const sb::SoundClip kHit{"sounds/hit.wav"};
const sb::SoundClip kDamage{"sounds/damage.wav"};
const sb::SoundClip kDeath{"sounds/death.wav"};

sb::SoundSource& source(sb::Runtime& rt, const std::string& name, sb::SceneObject* parent) {
  return rt.createObject(name, parent).addComponent<sb::SoundSource>();
}

class EffectSounds : public AudioWorld {
 protected:
  EffectSounds() {
    sb::SceneObject& o = rt().createObject("SoundManager");
    hit = &source(rt(), "Audio_Hit", &o);
    dame = &source(rt(), "Audio_Dame", &o);
    manager = &o.addComponent<SoundManager>();
    manager->Audio_Hit = hit;
    manager->Audio_Dame = dame;
    manager->clipHit = kHit;
    manager->clipDame = kDamage;
    manager->clipDead_Player = kDeath;
    frames(1);
  }
  // Frames until the source falls silent; returns how many it played for.
  int framesUntilSilent(const sb::SoundSource& s) {
    int n = 0;
    // The cap of 100000 frames, 1000 s of virtual time, ends the loop if a source never falls
    // silent.
    while (s.isPlaying() && n < 100000) {
      frames(1);
      ++n;
    }
    return n;
  }
  // Rounds up, as a clip that ends within a frame still plays for part of it: 0.255 s gives 26
  // frames. Taking off 1e-6 keeps a quotient that rounding put a hair above a whole number from
  // costing an extra frame.
  static int framesOf(const sb::SoundClip& c) { return static_cast<int>(std::ceil(c.lengthSeconds() / kStep - 1e-6)); }

  sb::SoundSource* hit = nullptr;
  sb::SoundSource* dame = nullptr;
  SoundManager* manager = nullptr;
};

TEST_F(EffectSounds, TheManagerIsKeptAcrossLoadsAndReachable) {
  EXPECT_EQ(SoundManager::Instance, manager);
  EXPECT_TRUE(manager->object().keptAcrossLoads());
  ASSERT_GT(kHit.lengthSeconds(), 0.0f);
  ASSERT_GT(kDamage.lengthSeconds(), kHit.lengthSeconds());  // the clips the tests below lean on
}

TEST_F(EffectSounds, AHitWhileTheHitSoundPlaysIsDropped) {
  manager->playClipHit();
  frames(1);
  manager->playClipHit();
  EXPECT_EQ(hit->startCount(), 1);
  // One frame has gone by since the only start, hence one less than the whole clip.
  EXPECT_NEAR(framesUntilSilent(*hit), framesOf(kHit) - 1, 1);
  manager->playClipHit();
  EXPECT_EQ(hit->startCount(), 2);
}

TEST_F(EffectSounds, ANewDamageSoundRestartsFromItsBeginning) {
  manager->playClipDame();
  // Stopping halfway makes the restart visible: if the second call left the first sound running,
  // silence would come after about half a clip instead of a whole one.
  frames(framesOf(kDamage) / 2);
  manager->playClipDame();
  EXPECT_EQ(dame->startCount(), 2);
  EXPECT_NEAR(framesUntilSilent(*dame), framesOf(kDamage), 1) << "the whole clip again, from the second start";
}

TEST_F(EffectSounds, TheDeathSoundPlaysOverTheDamageSound) {
  manager->clipDead_Player = kHit;  // shorter than the damage sound, so a cut would show
  manager->playClipDame();
  frames(1);
  // Both sounds share the source dame, so its start count rises to 2 while the damage sound keeps
  // running; a cut would bring silence after the shorter hit clip.
  manager->playClip_Dead();
  EXPECT_EQ(dame->startCount(), 2);
  EXPECT_NEAR(framesUntilSilent(*dame), framesOf(kDamage) - 1, 1) << "the damage sound plays on to its end";
}

TEST_F(EffectSounds, TheNewestManagerTakesOverAndTheOneKeptBeforeItGoes) {
  sb::SceneObject& next = rt().createObject("SoundManager");
  auto& newer = next.addComponent<SoundManager>();
  // This reference reads empty once the object is destroyed, while the fixture's plain manager
  // pointer must not be used after the next frame.
  const sb::Ref<sb::SceneObject> older = &manager->object();
  frames(1);
  EXPECT_EQ(SoundManager::Instance, &newer);
  EXPECT_FALSE(older) << "kept managers must not pile up load after load";
  EXPECT_FALSE(next.destroyed());
}

class Music : public AudioWorld {
 protected:
  Music() {
    sb::SceneObject& o = rt().createObject("MusicManager");
    // Inactive until enable() has handed over the tracks, so that the manager wakes with its list
    // and both sources in place.
    o.setActive(false);
    countdown = &source(rt(), "adCountTime", &o);
    countdown->clip = {"sounds/countdown.wav"};
    bg = &source(rt(), "admusicBG", &o);
    manager = &o.addComponent<MusicManager>();
    manager->adCountTime = countdown;
    manager->admusicBG = bg;
  }
  void enable(std::vector<sb::SoundClip> tracks) {
    manager->clipsBG = std::move(tracks);
    manager->object().setActive(true);
  }
  sb::SoundSource* countdown = nullptr;
  sb::SoundSource* bg = nullptr;
  MusicManager* manager = nullptr;
};

TEST_F(Music, WithOneTrackTheBackgroundMusicIsAlwaysThatTrackOnALoop) {
  enable({{"sounds/music_bright.wav"}});
  EXPECT_EQ(MusicManager::Instance, manager);
  for (int i = 0; i < 5; ++i) {
    manager->playClipBG();
    EXPECT_EQ(bg->clip.path, "sounds/music_bright.wav");
    EXPECT_TRUE(bg->loop);
    EXPECT_TRUE(bg->isPlaying());
  }
  manager->stopMusic();
  EXPECT_FALSE(bg->isPlaying());
}

TEST_F(Music, BackgroundTracksArePickedAmongTheListAndEachComesUp) {
  enable({{"sounds/music_bright.wav"}, {"sounds/music_driving.wav"}});
  std::set<std::string> played;
  // If both tracks are equally likely on each pick, 40 picks miss one of them about twice in a
  // million million runs.
  for (int i = 0; i < 40; ++i) {
    manager->playClipBG();
    played.insert(bg->clip.path);
  }
  EXPECT_EQ(played, (std::set<std::string>{"sounds/music_bright.wav", "sounds/music_driving.wav"}));
}

TEST_F(Music, TheCountdownSoundRestartsFromItsBeginning) {
  enable({{"sounds/music_bright.wav"}});
  manager->PlayClip();
  frames(30);
  manager->PlayClip();
  EXPECT_EQ(countdown->startCount(), 2);
  // Counted from the first start this is about 29 frames past the clip's end, so the sound can
  // still be playing only because it was restarted.
  frames(static_cast<int>(countdown->clip.lengthSeconds() / kStep) - 1);
  EXPECT_TRUE(countdown->isPlaying());
}

class AudioSwitch : public AudioWorld {
 protected:
  AudioSwitch() {
    sb::SceneObject& o = rt().createObject("Audio");
    music = &source(rt(), "Music", &o);
    music->object().setTag("MUSIC");
    effects = &source(rt(), "Effects", &o);
    audioSwitch = &o.addComponent<MusicAndSoundMan>();  // enabled with its tree in place, as a scene loads it
    later = &source(rt(), "Later", &o);  // made after the switch collected its sources
  }
  ~AudioSwitch() override {
    // The store and the vibration flag are global, so they are set to 0 and off for the tests that
    // follow.
    for (const char* key : {"MUSIC", "SOUND", "VIBRATION"}) sb::store().setInt(key, 0);
    BadLogic::isVibration = false;
  }
  static void settings(int music, int sound, int vibration) {
    sb::store().setInt("MUSIC", music);
    sb::store().setInt("SOUND", sound);
    sb::store().setInt("VIBRATION", vibration);
  }
  sb::SoundSource* music = nullptr;
  sb::SoundSource* effects = nullptr;
  sb::SoundSource* later = nullptr;
  MusicAndSoundMan* audioSwitch = nullptr;
};

TEST_F(AudioSwitch, MutesTheCollectedSourcesBySettingAndSetsVibration) {
  EXPECT_EQ(MusicAndSoundMan::Instance, audioSwitch);
  EXPECT_EQ(audioSwitch->AD.size(), 2u);
  struct Case {
    int music, sound, vibration;
  };
  for (const Case c : {Case{0, 1, 1}, Case{1, 0, 0}, Case{1, 1, 1}, Case{0, 0, 0}}) {
    settings(c.music, c.sound, c.vibration);
    audioSwitch->changeInfo();
    // Only a stored 1 lets a source be heard; the source tagged MUSIC follows the music setting
    // and the untagged one the sound setting.
    EXPECT_EQ(music->mute, c.music != 1);
    EXPECT_EQ(effects->mute, c.sound != 1);
    EXPECT_FALSE(later->mute) << "a source made later is not the switch's";
    EXPECT_EQ(BadLogic::isVibration, c.vibration == 1);
  }
}

TEST_F(AudioSwitch, AbsentSettingsMuteEverything) {
  // An absent setting counts as anything but 1 does, so both collected sources are muted and
  // vibration stays off.
  audioSwitch->changeInfo();
  EXPECT_TRUE(music->mute);
  EXPECT_TRUE(effects->mute);
  EXPECT_FALSE(BadLogic::isVibration);
}

}  // namespace
