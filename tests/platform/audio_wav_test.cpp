// A clip's length comes from its WAV header alone, whatever the layout of the file.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "platform/audio/wav_info.h"
#include "support/temp_dir.h"
#include "wav_fixture.h"

namespace {

// Writes small WAV files of different layouts and checks what readWavInfo makes of them. Each row
// of kLayouts pairs a file description with the length expected from it, a negative length meaning
// that the file must be refused. The parameterized test writes the file into a fresh temporary
// folder, reads it back, and compares the length or looks for the file's path in the reason. A
// last test covers a missing file and one that is not a WAV.
struct Layout {
  const char* name;
  sbtest::WavSpec spec;
  double seconds;  // < 0: not readable
};

// Starts from the default description and applies one change to it, so a table row states just
// what makes it differ.
sbtest::WavSpec spec(std::function<void(sbtest::WavSpec&)> change) {
  sbtest::WavSpec s;
  change(s);
  return s;
}

// Lengths are frames over rate, such as 22050 / 44100 = 0.5. When the header declares more frames
// than the file holds, those present count: 2000 at 8000 a second give 0.25 s, not the declared 1
// s. The odd chunk has 7 bytes, and RIFF pads chunks to an even size, so a reader that skips
// exactly 7 misses the next header.
const Layout kLayouts[] = {
    {"MonoPcm16", {}, 0.5},
    {"StereoPcm16At44100", spec([](auto& s) { s.channels = 2, s.rate = 44100, s.frames = 22050; }), 0.5},
    {"Pcm8", spec([](auto& s) { s.bits = 8, s.rate = 11025, s.frames = 2756; }), 2756.0 / 11025},
    {"Float32", spec([](auto& s) { s.format = 3, s.bits = 32, s.frames = 8000; }), 1.0},
    {"Extensible", spec([](auto& s) { s.extensible = true, s.channels = 2; }), 0.5},
    {"OddChunkBeforeTheSamples", spec([](auto& s) { s.chunkBeforeData = "INFOabc"; }), 0.5},
    {"TruncatedSamples", spec([](auto& s) { s.declaredFrames = 8000, s.frames = 2000; }), 0.25},
    {"StreamedSize", spec([](auto& s) { s.declaredFrames = 0x7FFFFFFF; }), 0.5},
    {"SamplesBeforeTheFormat", spec([](auto& s) { s.dataBeforeFormat = true; }), -1},
    {"NoSamples", spec([](auto& s) { s.noData = true; }), -1},
    {"ZeroChannels", spec([](auto& s) { s.channels = 0; }), -1},
};

void PrintTo(const Layout& l, std::ostream* os) { *os << l.name; }

struct WavHeader : ::testing::TestWithParam<Layout> {
  sbtest::TempDir dir;
};

TEST_P(WavHeader, GivesTheLengthOrAReason) {
  const std::string file = dir.file("clip.wav");
  sbtest::writeWav(file, GetParam().spec);
  std::string why;
  const auto info = sb::readWavInfo(file, &why);
  if (GetParam().seconds < 0) {
    EXPECT_FALSE(info);
    // A refusal must name the file, so that the reason makes sense on its own in a log.
    EXPECT_NE(why.find(file), std::string::npos) << why;
  } else {
    ASSERT_TRUE(info) << why;
    EXPECT_NEAR(info->seconds(), GetParam().seconds, 1e-9);
  }
}

INSTANTIATE_TEST_SUITE_P(Layouts, WavHeader, ::testing::ValuesIn(kLayouts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WavHeaderFile, MissingOrForeignFilesAreRefused) {
  sbtest::TempDir dir;
  std::string why;
  EXPECT_FALSE(sb::readWavInfo(dir.file("none.wav"), &why));
  EXPECT_NE(why.find("cannot open"), std::string::npos);
  // Starts with RIFF but lacks the WAVE tag at byte 8, so checking the first four bytes alone
  // would accept it. The unnamed stream closes at the end of the statement, which puts the text on
  // disk before it is read.
  std::ofstream(dir.file("text.wav")) << "RIFF but not really a wave file";
  EXPECT_FALSE(sb::readWavInfo(dir.file("text.wav"), &why));
  EXPECT_NE(why.find("not a WAV"), std::string::npos);
}

}  // namespace
