#include "platform/input/input_recording.h"

#include <bit>
#include <cmath>
#include <iterator>

namespace sb {
namespace {

constexpr char kMagic[] = "SBREPLAY";
constexpr std::size_t kMagicSize = 8;
constexpr char kFrameRecord = 'F';
constexpr char kEndRecord = 'E';
constexpr std::uint8_t kNewSeconds = 1;
constexpr std::uint8_t kNewScreen = 2;
constexpr std::uint64_t kMaxString = 1 << 24;
constexpr std::uint64_t kMaxEvents = 1 << 20;
constexpr std::uint64_t kMaxScreenSide = 1 << 16;

using Kind = RecordedEvent::Kind;

// Encoding.
void putVarint(std::string& out, std::uint64_t v) {
  while (v >= 0x80) {
    out.push_back(static_cast<char>((v & 0x7f) | 0x80));
    v >>= 7;
  }
  out.push_back(static_cast<char>(v));
}
void putSigned(std::string& out, std::int64_t v) {
  putVarint(out, (static_cast<std::uint64_t>(v) << 1) ^ static_cast<std::uint64_t>(v >> 63));
}
void putFixed(std::string& out, std::uint64_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}
void putFloat(std::string& out, float f) { putFixed(out, std::bit_cast<std::uint32_t>(f), 4); }
void putString(std::string& out, const std::string& s) {
  putVarint(out, s.size());
  out += s;
}
void putHeader(std::string& out, const std::vector<std::pair<std::string, std::string>>& header) {
  out.append(kMagic, kMagicSize);
  putVarint(out, kRecordingVersion);
  putVarint(out, header.size());
  for (const auto& [k, v] : header) {
    putString(out, k);
    putString(out, v);
  }
}

// Decoding: every read checks what is left, so a file cut short or damaged is an error, never a wild read.
class Reader {
 public:
  Reader(std::string path, std::string bytes) : path_(std::move(path)), bytes_(std::move(bytes)) {}

  [[noreturn]] void fail(const std::string& why) const {
    throw RecordingError(path_ + ": " + why + " (at byte " + std::to_string(at_) + where_ + ")");
  }
  void setWhere(std::string where) { where_ = std::move(where); }
  bool atEnd() const { return at_ == bytes_.size(); }
  std::size_t offset() const { return at_; }
  const std::string& bytes() const { return bytes_; }

  std::uint8_t byte() {
    need(1);
    return static_cast<std::uint8_t>(bytes_[at_++]);
  }
  std::uint64_t varint() {
    std::uint64_t v = 0;
    for (int shift = 0; shift < 64; shift += 7) {
      const std::uint8_t b = byte();
      v |= static_cast<std::uint64_t>(b & 0x7f) << shift;
      if (!(b & 0x80)) return v;
    }
    fail("a number runs on too long");
  }
  std::uint64_t varint(std::uint64_t max, const char* what) {
    const std::uint64_t v = varint();
    if (v > max) fail(std::string(what) + " out of range: " + std::to_string(v));
    return v;
  }
  std::int64_t signedVarint() {
    const std::uint64_t v = varint();
    return static_cast<std::int64_t>((v >> 1) ^ (~(v & 1) + 1));
  }
  std::uint64_t fixed(int n) {
    need(static_cast<std::size_t>(n));
    std::uint64_t v = 0;
    for (int i = 0; i < n; ++i) v |= static_cast<std::uint64_t>(static_cast<std::uint8_t>(bytes_[at_++])) << (8 * i);
    return v;
  }
  float finiteFloat(const char* what) {
    const float f = std::bit_cast<float>(static_cast<std::uint32_t>(fixed(4)));
    if (!std::isfinite(f)) fail(std::string(what) + " is not a finite number");
    return f;
  }
  std::string string() {
    const std::uint64_t n = varint(kMaxString, "a text's length");
    need(n);
    std::string s = bytes_.substr(at_, n);
    at_ += n;
    return s;
  }

 private:
  void need(std::size_t n) const {
    if (bytes_.size() - at_ < n) fail("the recording is cut short");
  }

  std::string path_;
  std::string bytes_;
  std::size_t at_ = 0;
  std::string where_;
};

void putEvent(std::string& out, const RecordedEvent& e, std::map<std::string, std::uint32_t>& axisIds) {
  out.push_back(static_cast<char>(e.kind));
  switch (e.kind) {
    case Kind::FingerDown:
    case Kind::FingerMove:
    case Kind::FingerUp:
      putSigned(out, e.finger);
      putFloat(out, e.at.x);
      putFloat(out, e.at.y);
      return;
    case Kind::FingerUpWhereItWas:
      putSigned(out, e.finger);
      return;
    case Kind::Hover:
      putFloat(out, e.at.x);
      putFloat(out, e.at.y);
      return;
    case Kind::FocusLost:
      return;
    case Kind::Key:
      putVarint(out, static_cast<std::uint64_t>(e.code));
      out.push_back(e.down ? 1 : 0);
      return;
    case Kind::Nav:
      putVarint(out, static_cast<std::uint64_t>(e.code));
      return;
    case Kind::PadAxes:
      putVarint(out, static_cast<std::uint64_t>(e.code));
      putFloat(out, e.at.x);
      putFloat(out, e.at.y);
      return;
    case Kind::Axis: {
      // An axis is named the first time it appears, then by number.
      const auto found = axisIds.find(e.axis);
      if (found == axisIds.end()) {
        const auto id = static_cast<std::uint32_t>(axisIds.size());
        axisIds.emplace(e.axis, id);
        putVarint(out, id);
        putString(out, e.axis);
      } else {
        putVarint(out, found->second);
      }
      putFloat(out, e.value);
      return;
    }
  }
}

RecordedEvent readEvent(Reader& in, std::vector<std::string>& axisNames) {
  RecordedEvent e;
  const std::uint8_t kind = in.byte();
  if (kind < static_cast<std::uint8_t>(Kind::FingerDown) || kind > static_cast<std::uint8_t>(Kind::Axis))
    in.fail("unknown kind of input " + std::to_string(kind));
  e.kind = static_cast<Kind>(kind);
  switch (e.kind) {
    case Kind::FingerDown:
    case Kind::FingerMove:
    case Kind::FingerUp:
      e.finger = in.signedVarint();
      e.at.x = in.finiteFloat("a finger's position");
      e.at.y = in.finiteFloat("a finger's position");
      break;
    case Kind::FingerUpWhereItWas:
      e.finger = in.signedVarint();
      break;
    case Kind::Hover:
      e.at.x = in.finiteFloat("the pointer's position");
      e.at.y = in.finiteFloat("the pointer's position");
      break;
    case Kind::FocusLost:
      break;
    case Kind::Key:
      e.code = static_cast<int>(in.varint(1 << 16, "a key code"));
      e.down = in.byte() != 0;
      break;
    case Kind::Nav:
      e.code = static_cast<int>(in.varint(255, "a focus key"));
      break;
    case Kind::PadAxes:
      e.code = static_cast<int>(in.varint(255, "a pad slot"));
      e.at.x = in.finiteFloat("a pad's axis");
      e.at.y = in.finiteFloat("a pad's axis");
      break;
    case Kind::Axis: {
      const std::uint64_t id = in.varint(axisNames.size(), "an axis number");
      if (id == axisNames.size()) axisNames.push_back(in.string());
      e.axis = axisNames[id];
      e.value = in.finiteFloat("an axis value");
      break;
    }
  }
  return e;
}

std::string encodeFrame(const RecordedFrame& f, bool newSeconds, bool newScreen,
                        std::map<std::string, std::uint32_t>& axisIds) {
  std::string out;
  out.push_back(kFrameRecord);
  out.push_back(static_cast<char>((newSeconds ? kNewSeconds : 0) | (newScreen ? kNewScreen : 0)));
  if (newSeconds) putFixed(out, std::bit_cast<std::uint64_t>(f.seconds), 8);
  if (newScreen) {
    putVarint(out, static_cast<std::uint64_t>(f.screenWidth));
    putVarint(out, static_cast<std::uint64_t>(f.screenHeight));
  }
  putVarint(out, f.events.size());
  for (const auto& e : f.events) putEvent(out, e, axisIds);
  putFixed(out, f.checksum, 8);
  return out;
}

std::string encodeEnd(std::size_t frames, const std::string& ending) {
  std::string out;
  out.push_back(kEndRecord);
  putVarint(out, frames);
  putString(out, ending);
  return out;
}

}  // namespace

std::string Recording::value(const std::string& key, const std::string& fallback) const {
  for (const auto& [k, v] : header)
    if (k == key) return v;
  return fallback;
}

Recording readRecording(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw RecordingError(path + ": cannot be read");
  std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (file.bad()) throw RecordingError(path + ": cannot be read");
  if (bytes.compare(0, kMagicSize, kMagic, kMagicSize) != 0)
    throw RecordingError(path + ": not a recording of this game (it does not start with \"SBREPLAY\")");
  Reader in(path, std::move(bytes));
  for (std::size_t i = 0; i < kMagicSize; ++i) in.byte();
  const std::uint64_t version = in.varint();
  if (version != kRecordingVersion)
    in.fail("a recording of version " + std::to_string(version) + "; this build reads version " +
            std::to_string(kRecordingVersion));
  Recording r;
  in.setWhere(", in the header");
  const std::uint64_t entries = in.varint(kMaxEvents, "the header's size");
  for (std::uint64_t i = 0; i < entries; ++i) {
    std::string key = in.string();
    std::string value = in.string();
    r.header.emplace_back(std::move(key), std::move(value));
  }
  std::vector<std::string> axisNames;
  double seconds = 0;
  int width = 0, height = 0;
  for (;;) {
    in.setWhere(", in frame " + std::to_string(r.frames.size() + 1));
    if (in.atEnd()) in.fail("the recording is cut short: it has no end (the recorded run did not finish)");
    const char tag = static_cast<char>(in.byte());
    if (tag == kEndRecord) break;
    if (tag != kFrameRecord) in.fail("damaged: not a frame");
    RecordedFrame f;
    const std::uint8_t flags = in.byte();
    if (flags & ~(kNewSeconds | kNewScreen)) in.fail("damaged: unknown frame flags");
    if (flags & kNewSeconds) {
      seconds = std::bit_cast<double>(in.fixed(8));
      if (!std::isfinite(seconds) || seconds < 0 || seconds > 3600) in.fail("damaged: a frame time out of range");
    } else if (r.frames.empty()) {
      in.fail("damaged: the first frame has no time");
    }
    if (flags & kNewScreen) {
      width = static_cast<int>(in.varint(kMaxScreenSide, "the screen's width"));
      height = static_cast<int>(in.varint(kMaxScreenSide, "the screen's height"));
      if (width == 0 || height == 0) in.fail("damaged: an empty screen");
    } else if (r.frames.empty()) {
      in.fail("damaged: the first frame has no screen size");
    }
    f.seconds = seconds;
    f.screenWidth = width;
    f.screenHeight = height;
    const std::uint64_t events = in.varint(kMaxEvents, "the number of inputs");
    f.events.reserve(events);
    for (std::uint64_t i = 0; i < events; ++i) f.events.push_back(readEvent(in, axisNames));
    f.checksum = in.fixed(8);
    r.frames.push_back(std::move(f));
  }
  in.setWhere(", in the end record");
  const std::uint64_t frames = in.varint();
  if (frames != r.frames.size())
    in.fail("damaged: the end says " + std::to_string(frames) + " frames, the file holds " +
            std::to_string(r.frames.size()));
  r.ending = in.string();
  if (!in.atEnd()) in.fail("damaged: bytes after the end");
  return r;
}

void writeRecording(const std::string& path, const Recording& recording) {
  RecordingWriter w(path, recording.header);
  for (const auto& f : recording.frames) w.frame(f);
  if (!w.finish(recording.ending)) throw RecordingError(path + ": cannot be written");
}

RecordingWriter::RecordingWriter(const std::string& path,
                                 const std::vector<std::pair<std::string, std::string>>& header)
    : path_(path), out_(path, std::ios::binary | std::ios::trunc) {
  if (!out_) throw RecordingError(path + ": cannot be written");
  std::string bytes;
  putHeader(bytes, header);
  put(bytes);
}

RecordingWriter::~RecordingWriter() = default;

void RecordingWriter::frame(const RecordedFrame& f) {
  if (finished_) return;
  const bool newSeconds = f.seconds != lastSeconds_;
  const bool newScreen = f.screenWidth != lastWidth_ || f.screenHeight != lastHeight_;
  lastSeconds_ = f.seconds;
  lastWidth_ = f.screenWidth;
  lastHeight_ = f.screenHeight;
  ++frames_;
  put(encodeFrame(f, newSeconds, newScreen, axisIds_));
}

bool RecordingWriter::finish(const std::string& ending) {
  if (finished_) return false;
  finished_ = true;
  put(encodeEnd(frames_, ending));
  out_.close();
  return !out_.fail();
}

void RecordingWriter::put(const std::string& bytes) { out_.write(bytes.data(), static_cast<std::streamsize>(bytes.size())); }

}  // namespace sb
