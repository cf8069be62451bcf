/*
 * Works out a WAV file's length in frames by walking its RIFF chunks, without reading the samples.
 * The format chunk must come before the data chunk, because its channel count and sample width
 * turn the data size into frames. The walk ends at the first data chunk; chunks of other kinds are
 * skipped. Failures return empty through fail(), which also fills in the reason if the caller
 * wants one.
 */
#include "platform/audio/wav_info.h"

#include <algorithm>
#include <cstring>
#include <fstream>

namespace sb {
namespace {

std::uint32_t le32(const unsigned char* p) {
  // The top byte is widened to unsigned first: as an int, shifting 0x80 or more by 24 would reach
  // the sign bit.
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t le16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

std::optional<WavInfo> fail(std::string* why, const std::string& reason) {
  if (why) *why = reason;
  return std::nullopt;
}

bool readFormat(std::istream& in, std::uint32_t size, WavInfo& info) {
  unsigned char f[40] = {};
  // At most 40 bytes are read; the caller seeks from the chunk's start, so a longer format chunk
  // is still skipped whole.
  if (size < 16 || !in.read(reinterpret_cast<char*>(f), size < sizeof f ? size : sizeof f)) return false;
  info.format = le16(f);
  info.channels = le16(f + 2);
  info.sampleRate = static_cast<int>(le32(f + 4));
  info.bitsPerSample = le16(f + 14);
  // WAVE_FORMAT_EXTENSIBLE keeps the real format in the first two bytes of its sub-format GUID.
  if (info.format == 0xFFFE && size >= 26) info.format = le16(f + 24);
  return true;
}

}  // namespace

std::optional<WavInfo> readWavInfo(const std::string& path, std::string* why) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return fail(why, "cannot open " + path);
  const std::streamoff fileSize = in.tellg();
  in.seekg(0);
  unsigned char head[12];
  if (!in.read(reinterpret_cast<char*>(head), 12) || std::memcmp(head, "RIFF", 4) != 0 ||
      std::memcmp(head + 8, "WAVE", 4) != 0)
    return fail(why, path + " is not a WAV file");

  WavInfo info;
  bool haveFormat = false;
  unsigned char chunk[8];
  while (in.read(reinterpret_cast<char*>(chunk), 8)) {
    const std::uint32_t size = le32(chunk + 4);
    const std::streamoff body = in.tellg();
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      haveFormat = readFormat(in, size, info);
      if (!haveFormat) return fail(why, path + " has a short format chunk");
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      if (!haveFormat) return fail(why, path + " has its samples before its format");
      // Sample widths round up to whole bytes: 12-bit stereo takes 2 * 2 = 4 bytes per frame.
      const int frameBytes = info.channels * ((info.bitsPerSample + 7) / 8);
      if (info.channels <= 0 || info.sampleRate <= 0 || frameBytes <= 0)
        return fail(why, path + " has a malformed format chunk");
      // A truncated file (or a streamed one, size 0xFFFFFFFF) holds only what is really there.
      const std::streamoff available = fileSize - body;
      const std::streamoff bytes = std::min<std::streamoff>(size, available);
      // An incomplete last frame is dropped: 10 bytes at 4 per frame count as 2 frames.
      info.frames = static_cast<std::uint32_t>(bytes / frameBytes);
      return info;
    }
    // A chunk of 5 bytes moves the walk on by 6.
    in.seekg(body + size + (size & 1));  // chunks are padded to an even length
  }
  return fail(why, path + " has no sample data");
}

}  // namespace sb
