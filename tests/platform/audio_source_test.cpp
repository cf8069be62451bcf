// Sound sources keep time on the real clock, with or without a mixer behind them, exactly alike.
#include <gtest/gtest.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "platform/audio/audio_service.h"
#include "platform/audio/sound.h"
#include "platform/runtime/log.h"
#include "support/temp_dir.h"
#include "support/test_world.h"
#include "wav_fixture.h"

namespace {

// Runs one set of timing expectations against three set-ups: no audio service, a service without a
// device, and a service on SDL's dummy device. The SoundTiming fixture builds a private assets
// folder, a world stepping 0.05 s a frame and one source, and the tests move time on by stepping
// frames. Check times stay at least one frame away from a clip's end, so rounding cannot decide a
// result. The remaining tests look at mixer voices, at a device that fails to open, and at reading
// clip fields from data.
constexpr double kStep = 0.05;

enum class Mixer { None, NoDevice, DummyDevice };

std::string mixerName(Mixer m) {
  switch (m) {
    case Mixer::None: return "NoService";
    case Mixer::NoDevice: return "ServiceWithoutDevice";
    case Mixer::DummyDevice: return "DummyDevice";
  }
  return "";
}

void PrintTo(Mixer m, std::ostream* os) { *os << mixerName(m); }

// An assets folder of its own: the runtime fixture's project and two clips of known length.
struct AudioAssets {
  sbtest::TempDir dir;
  AudioAssets() {
    std::filesystem::copy_file(sbtest::fixtureAssets("runtime") + "/project.json", dir.file("project.json"));
    std::filesystem::create_directory(dir.file("sounds"));
    sbtest::writeClip(dir.file("sounds/half.wav"), 0.5);
    sbtest::writeClip(dir.file("sounds/quarter.wav"), 0.25);
  }
};

// The dummy driver is SDL's own device that plays into nothing: the real mixer path, no hardware.
std::unique_ptr<sb::AudioService> makeMixer(Mixer m) {
  // With no service, SetUp adds nothing to the runtime, and the sources have to keep time by
  // themselves.
  if (m == Mixer::None) return nullptr;
  auto a = std::make_unique<sb::AudioService>();
  if (m == Mixer::DummyDevice) {
    // The variable is set just around the opening, since SDL reads it when audio starts and a
    // lasting value would leak into later tests of the process.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const bool opened = a->openDevice();
    unsetenv("SDL_AUDIODRIVER");
    // EXPECT and not ASSERT, because a gtest ASSERT can stand only in a function that returns
    // void.
    EXPECT_TRUE(opened) << sb::log::captured();
  }
  return a;
}

struct SoundTiming : ::testing::TestWithParam<Mixer> {
  // Must stay above w: members are built in declaration order and w needs the folder's path. They
  // are destroyed in reverse, so the world is gone before its assets are.
  AudioAssets assets;
  sbtest::TestWorld w{assets.dir.path(), kStep};
  sb::SoundSource* src = nullptr;
  const sb::SoundClip half{"sounds/half.wav"};
  const sb::SoundClip quarter{"sounds/quarter.wav"};

  void SetUp() override {
    if (auto m = makeMixer(GetParam())) w.rt().addService(std::move(m));
    src = &w.rt().createObject("Speaker").addComponent<sb::SoundSource>();
    src->clip = half;
    // Leaves the captured log empty, so that a test searching it finds lines from its own actions
    // and not from the set-up.
    sb::log::clearCaptured();
  }
  // Rounds to whole frames. 0.3 / 0.05 comes out just under 6 in floating point, and cutting it
  // off would step 5 frames instead of 6.
  void after(double seconds) { w.frames(static_cast<int>(std::lround(seconds / kStep))); }
};

TEST_P(SoundTiming, AClipPlaysForItsLengthInRealTimeAtAnyTimeScale) {
  // Each round checks at 0.4 s and 0.6 s around the clip's end at 0.5 s. At scale 0 game time
  // stands still, so a source that counted scaled time would never finish. The rounds share one
  // source, which is why three starts are expected afterwards.
  for (const float scale : {1.0f, 0.05f, 0.0f}) {
    w.rt().time().setTimeScale(scale);
    src->play();
    EXPECT_TRUE(src->isPlaying());
    after(0.4);
    EXPECT_TRUE(src->isPlaying()) << "scale " << scale;
    after(0.2);
    EXPECT_FALSE(src->isPlaying()) << "scale " << scale;
  }
  EXPECT_EQ(src->startCount(), 3);
  EXPECT_EQ(half.lengthSeconds(), 0.5f);
}

TEST_P(SoundTiming, ALoopPlaysUntilStopped) {
  src->loop = true;
  src->play();
  // 2000 frames, or 200 lengths of the half-second clip.
  after(100);
  EXPECT_TRUE(src->isPlaying());
  src->stop();
  EXPECT_FALSE(src->isPlaying());
  after(0.1);
  EXPECT_FALSE(src->isPlaying());
}

TEST_P(SoundTiming, StopCutsAtOnceAndPlayStartsAgainFromTheBeginning) {
  src->play();
  after(0.3);
  src->stop();
  EXPECT_FALSE(src->isPlaying());
  src->play();
  // Had play() gone on from 0.3 s, the clip would have ended 0.2 s after the restart; still
  // sounding at 0.45 s proves that it began anew.
  after(0.45);
  EXPECT_TRUE(src->isPlaying());
  after(0.1);
  EXPECT_FALSE(src->isPlaying());
}

TEST_P(SoundTiming, AOneShotPlaysOverAPlayingClipWithoutReplacingIt) {
  src->play();
  after(0.3);
  src->playOneShot(half);  // ends at 0.8 s, after the clip's own end at 0.5 s
  EXPECT_EQ(src->clip, half);
  // Now at 0.6 s: the clip itself is over, and the one-shot alone keeps the source playing. The
  // next step leads to 0.85 s, past the one-shot's end at 0.8 s.
  after(0.3);
  EXPECT_TRUE(src->isPlaying());
  after(0.25);
  EXPECT_FALSE(src->isPlaying());
  EXPECT_EQ(src->startCount(), 2);
}

TEST_P(SoundTiming, AShorterOneShotDoesNotShortenALongerOne) {
  src->playOneShot(half);
  after(0.1);
  src->playOneShot(quarter);  // would end at 0.35 s; the first ends at 0.5 s
  // Now at 0.45 s, between the two ends. If the later one-shot had overwritten the end time, the
  // source would already be silent.
  after(0.35);
  EXPECT_TRUE(src->isPlaying());
  after(0.1);
  EXPECT_FALSE(src->isPlaying());
}

TEST_P(SoundTiming, StopAlsoCutsOneShots) {
  src->play();
  src->playOneShot(quarter);
  src->stop();
  EXPECT_FALSE(src->isPlaying());
}

TEST_P(SoundTiming, PauseHoldsThePlaceAndUnpauseGoesOnFromIt) {
  src->play();
  // At the pause the one-shot has 0.05 s left and the clip 0.3 s. Both are held, and the clip
  // decides when the source falls silent after unpausing.
  src->playOneShot(quarter);
  after(0.2);
  src->pause();
  EXPECT_FALSE(src->isPlaying());
  after(10);
  EXPECT_FALSE(src->isPlaying());
  src->unpause();
  EXPECT_TRUE(src->isPlaying());
  after(0.25);  // 0.45 s of the clip played
  EXPECT_TRUE(src->isPlaying());
  after(0.1);
  EXPECT_FALSE(src->isPlaying());
}

TEST_P(SoundTiming, AMutedSourceKeepsItsTime) {
  src->setMute(true);
  src->play();
  after(0.4);
  EXPECT_TRUE(src->isPlaying());
  after(0.2);
  EXPECT_FALSE(src->isPlaying());
}

TEST_P(SoundTiming, ADisabledOrInactiveSourceDoesNotPlayAndDeactivationStopsIt) {
  src->setEnabled(false);
  src->play();
  EXPECT_FALSE(src->isPlaying());
  // A refused play() is not counted as a start; it leaves a log line naming the object instead.
  EXPECT_EQ(src->startCount(), 0);
  EXPECT_NE(sb::log::captured().find("disabled sound source of \"Speaker\""), std::string::npos);

  src->setEnabled(true);
  src->loop = true;
  src->play();
  src->object().setActive(false);
  EXPECT_FALSE(src->isPlaying());
  src->object().setActive(true);
  EXPECT_FALSE(src->isPlaying());  // not set to play on enable
}

TEST_P(SoundTiming, PlayOnEnableStartsTheClipEachTimeTheSourceComesOn) {
  src->playOnEnable = true;
  // The object is already active when playOnEnable is set, so it has to go off and on again for
  // the flag to take effect.
  src->object().setActive(false);
  src->object().setActive(true);
  EXPECT_TRUE(src->isPlaying());
  EXPECT_EQ(src->startCount(), 1);
}

TEST_P(SoundTiming, AClipThatCannotBeReadStartsNothingAndSaysWhy) {
  src->clip = {"sounds/missing.wav"};
  src->play();
  src->playOneShot({"sounds/missing.wav"});
  EXPECT_FALSE(src->isPlaying());
  EXPECT_EQ(src->startCount(), 0);
  EXPECT_NE(sb::log::captured().find("sound: cannot open"), std::string::npos) << sb::log::captured();
  // An unreadable clip has length 0 rather than raising an error.
  EXPECT_EQ(src->clip.lengthSeconds(), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Mixers, SoundTiming, ::testing::Values(Mixer::None, Mixer::NoDevice, Mixer::DummyDevice),
                         [](const auto& info) { return mixerName(info.param); });

// With a device, the mixer's voices follow the sources: none is left sounding by a stopped,
// disabled or destroyed source.
TEST(SoundMixer, VoicesEndWithTheirSources) {
  AudioAssets assets;
  sbtest::TestWorld w{assets.dir.path(), kStep};
  w.rt().addService(makeMixer(Mixer::DummyDevice));
  auto& speaker = w.rt().createObject("Speaker");
  auto& src = speaker.addComponent<sb::SoundSource>();
  src.clip = {"sounds/half.wav"};
  // Looping keeps the clip's voice from running out by itself, so a count of 0 can come only from
  // the action under test.
  src.loop = true;

  src.play();
  src.playOneShot({"sounds/half.wav"});
  // Mix_Playing(-1) counts the voices sounding on all channels: here one for the looping clip and
  // one for the one-shot.
  EXPECT_EQ(Mix_Playing(-1), 2);
  src.play();  // restarts its clip on the same voice count
  EXPECT_EQ(Mix_Playing(-1), 2);
  src.stop();
  EXPECT_EQ(Mix_Playing(-1), 0);

  src.play();
  src.setEnabled(false);
  EXPECT_EQ(Mix_Playing(-1), 0);
  src.setEnabled(true);
  src.play();
  // Destroys the object while its loop still sounds; the voice must not outlive the source.
  w.rt().destroyNow(speaker);
  EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST(SoundMixer, NoDeviceIsHarmlessAndSaysSo) {
  sb::log::clearCaptured();
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  sb::AudioService a;
  EXPECT_FALSE(a.openDevice());
  unsetenv("SDL_AUDIODRIVER");
  EXPECT_FALSE(a.hasDevice());
  EXPECT_NE(sb::log::captured().find("the game plays without sound"), std::string::npos) << sb::log::captured();
  // Nothing is expected of these two calls except that they return normally without a device.
  a.suspend(true);
  a.endFrame();
}

// Reading a clip needs no scene objects, so the lookup throws: a codec that asked for one would
// fail the test.
struct NoObjects : sb::LoadContext {
  sb::SceneObject* resolveObject(const std::string& path) override { throw sb::LoadError("no " + path); }
};

TEST(SoundClipData, AMissingFileIsALoadErrorAndNullIsNoClip) {
  AudioAssets assets;
  sbtest::TestWorld w{assets.dir.path(), kStep};
  NoObjects ctx;
  sb::SoundClip c;
  sb::FieldCodec<sb::SoundClip>::read(c, "sounds/half.wav", ctx);
  EXPECT_EQ(c.path, "sounds/half.wav");
  // The misspelt name is refused while data is being read, not later when the clip is first
  // played. The number below it is refused in the same way.
  EXPECT_THROW(sb::FieldCodec<sb::SoundClip>::read(c, "sounds/hti.wav", ctx), sb::LoadError);
  EXPECT_THROW(sb::FieldCodec<sb::SoundClip>::read(c, 3, ctx), sb::LoadError);
  EXPECT_EQ(c.path, "sounds/half.wav");  // a refused value changes nothing
  // Null clears the clip, which then converts to false.
  sb::FieldCodec<sb::SoundClip>::read(c, nullptr, ctx);
  EXPECT_FALSE(c);
}

}  // namespace
