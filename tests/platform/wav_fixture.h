#pragma once
// WAV files made by the tests themselves, silent, with exactly the header under test.
#include <cstdint>
#include <fstream>
#include <optional>
#include <string>

namespace sbtest {

struct WavSpec {
  int format = 1;  // 1 PCM, 3 float
  int channels = 1;
  int rate = 8000;
  int bits = 16;
  std::uint32_t frames = 4000;
  bool extensible = false;              // WAVE_FORMAT_EXTENSIBLE with `format` as its sub-format
  std::string chunkBeforeData;          // a "LIST" chunk of this content (odd sizes get a pad byte)
  std::optional<std::uint32_t> declaredFrames;  // the data size the header claims, if not `frames`
  bool dataBeforeFormat = false;
  bool noData = false;
};

inline void put(std::string& out, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

inline std::string wavBytes(const WavSpec& s) {
  const int frameBytes = s.channels * s.bits / 8;
  std::string fmt = "fmt ";
  put(fmt, s.extensible ? 40 : 16, 4);
  put(fmt, s.extensible ? 0xFFFE : s.format, 2);
  put(fmt, s.channels, 2);
  put(fmt, s.rate, 4);
  put(fmt, s.rate * frameBytes, 4);
  put(fmt, frameBytes, 2);
  put(fmt, s.bits, 2);
  if (s.extensible) {
    put(fmt, 22, 2);
    put(fmt, s.bits, 2);
    put(fmt, 0, 4);
    put(fmt, s.format, 2);
    fmt += std::string(14, '\x01');  // rest of the sub-format GUID
  }
  std::string extra;
  if (!s.chunkBeforeData.empty()) {
    extra = "LIST";
    put(extra, static_cast<std::uint32_t>(s.chunkBeforeData.size()), 4);
    extra += s.chunkBeforeData;
    if (s.chunkBeforeData.size() % 2) extra.push_back('\0');
  }
  std::string data;
  if (!s.noData) {
    data = "data";
    put(data, s.declaredFrames.value_or(s.frames) * frameBytes, 4);
    data += std::string(static_cast<std::size_t>(s.frames) * frameBytes, '\0');
  }
  const std::string body = s.dataBeforeFormat ? data + fmt + extra : fmt + extra + data;
  std::string out = "RIFF";
  put(out, static_cast<std::uint32_t>(4 + body.size()), 4);
  return out + "WAVE" + body;
}

inline void writeWav(const std::string& path, const WavSpec& s) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << wavBytes(s);
}

// A plain clip of the given length: 16-bit mono at 8000 Hz.
inline void writeClip(const std::string& path, double seconds) {
  WavSpec s;
  s.frames = static_cast<std::uint32_t>(seconds * s.rate + 0.5);
  writeWav(path, s);
}

}  // namespace sbtest
