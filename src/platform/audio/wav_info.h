#pragma once
// What a WAV file's header says: enough to know a clip's length without decoding it or opening a device.
#include <cstdint>
#include <optional>
#include <string>

namespace sb {

struct WavInfo {
  int format = 0;  // 1 = integer PCM, 3 = IEEE float
  int channels = 0;
  int sampleRate = 0;
  int bitsPerSample = 0;
  std::uint32_t frames = 0;
  double seconds() const { return sampleRate > 0 ? static_cast<double>(frames) / sampleRate : 0.0; }
};

// Empty, with the reason in *why when given, for a file that is missing or not a readable WAV.
std::optional<WavInfo> readWavInfo(const std::string& path, std::string* why = nullptr);

}  // namespace sb
