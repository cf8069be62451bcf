// The game's own sounds: readable clips of sane length and level, small enough to ship.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/audio/sound.h"
#include "platform/audio/wav_info.h"
#include "support/test_world.h"

namespace {

namespace fs = std::filesystem;

// Checks the shipped sound files in two ways. A parameterized test runs once per entry of kClips:
// it reads the header through readWavInfo for format and length, then loads the raw samples to
// measure the loudest one. A separate test adds up the size of the whole sounds folder and asks a
// SoundClip for its length through its relative path. A new sound needs an entry in the table to
// get the per-clip checks, while the folder total counts it anyway.
std::string soundsDir() { return sbtest::gameAssets() + "/sounds"; }

// The 16-bit samples of a canonical mono PCM file.
std::vector<std::int16_t> samples(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), {}};
  const std::size_t data = bytes.find("data");
  std::vector<std::int16_t> out;
  if (data == std::string::npos) return out;
  std::uint32_t size;
  // The four bytes after the "data" tag hold the byte count, and the samples start right behind
  // them, hence the offsets 4 and 8. WAV numbers are little-endian, so the plain copy relies on a
  // little-endian host.
  std::memcpy(&size, bytes.data() + data + 4, 4);
  out.resize(size / 2);
  std::memcpy(out.data(), bytes.data() + data + 8, out.size() * 2);
  return out;
}

struct Clip {
  const char* file;
  double minSeconds, maxSeconds;
};

const Clip kClips[] = {
    {"hit.wav", 0.05, 0.5},          {"damage.wav", 0.05, 0.6},   {"death.wav", 0.5, 2.5},
    {"countdown_tick.wav", 0.05, 0.4}, {"countdown_go.wav", 0.2, 1.0}, {"countdown.wav", 3.0, 4.0},
    {"saw.wav", 0.5, 3.0},           {"gunshot.wav", 0.1, 1.0},   {"music_bright.wav", 8, 20},
    {"music_driving.wav", 8, 20},
};

void PrintTo(const Clip& c, std::ostream* os) { *os << c.file; }

struct GameSound : ::testing::TestWithParam<Clip> {};

TEST_P(GameSound, IsMono16BitPcmOfSaneLengthWithHeadroomAndNoClipping) {
  const std::string path = soundsDir() + "/" + GetParam().file;
  std::string why;
  const auto info = sb::readWavInfo(path, &why);
  ASSERT_TRUE(info) << why;
  EXPECT_EQ(info->format, 1);
  EXPECT_EQ(info->channels, 1);
  EXPECT_EQ(info->bitsPerSample, 16);
  EXPECT_TRUE(info->sampleRate == 22050 || info->sampleRate == 44100) << info->sampleRate;
  EXPECT_GE(info->seconds(), GetParam().minSeconds);
  EXPECT_LE(info->seconds(), GetParam().maxSeconds);

  int peak = 0;
  // In int, -32768 has a positive counterpart, which 16 bits cannot hold.
  for (const std::int16_t s : samples(path)) peak = std::max(peak, std::abs(static_cast<int>(s)));
  // Decibels relative to full scale: the allowed band of -7 to -1 dB is a peak of roughly 14637 to
  // 29204. A silent clip has peak 0, whose logarithm is minus infinity, so it fails the lower
  // bound.
  const double peakDb = 20 * std::log10(peak / 32768.0);
  EXPECT_LE(peakDb, -1.0);  // headroom: nothing at or near full scale
  EXPECT_GE(peakDb, -7.0);  // and not too quiet beside the others
}

// Names each case after its file up to the first dot, "saw.wav" giving "saw", because a dot is not
// allowed in a gtest name.
INSTANTIATE_TEST_SUITE_P(Assets, GameSound, ::testing::ValuesIn(kClips), [](const auto& info) {
  std::string n = info.param.file;
  return n.substr(0, n.find('.'));
});

TEST(GameSounds, AreSmallEnoughToShipAndNamedByClipPath) {
  std::uintmax_t total = 0;
  for (const auto& e : fs::directory_iterator(soundsDir())) total += e.file_size();
  // 3u << 20 is 3 MiB, or 3145728 bytes, for the whole folder together.
  EXPECT_LT(total, 3u << 20);
  // Without a runtime a clip path is found under the shipped assets.
  EXPECT_NEAR(sb::SoundClip{"sounds/countdown.wav"}.lengthSeconds(), 3.6, 1e-3);
}

}  // namespace
