#pragma once
// A recorded run: what the input service received from outside the game, frame by frame, with each frame's
// real time, the screen's size and a checksum of the world after it; a header of named values (what the run
// needs to start the same way) and, at the end, what the run came to. Written as it goes, so a long run costs
// no memory; read back whole.
//
// The file: "SBREPLAY" and a version, the header, then one record a frame and an end record. Integers are
// little-endian variable-length; floats keep their exact bits. A file that is damaged, of another version
// or cut short is a RecordingError naming the file and the place.
#include <cstdint>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/math.h"
#include "platform/input/pointer.h"

namespace sb {

struct RecordedEvent {
  enum class Kind : std::uint8_t {
    FingerDown = 1,
    FingerMove,
    FingerUp,
    FingerUpWhereItWas,  // a release without a position
    Hover,               // the mouse moved with no button down
    FocusLost,
    Key,      // code: the scancode; down
    Nav,      // code: the focus key
    PadAxes,  // code: the pad's slot; at: the axes it writes (x the horizontal, y the vertical)
    Axis,     // axis: its name; value (a direct write: the bot's stick)
  };
  Kind kind = Kind::FingerDown;
  FingerId finger = 0;
  Vec2 at{};
  int code = 0;
  bool down = false;
  std::string axis;
  float value = 0;

  bool operator==(const RecordedEvent&) const = default;
};

struct RecordedFrame {
  double seconds = 0;  // the frame's real time
  int screenWidth = 0, screenHeight = 0;
  std::vector<RecordedEvent> events;  // in the order they arrived, before the frame
  std::uint64_t checksum = 0;         // of the world after the frame
};

struct Recording {
  std::vector<std::pair<std::string, std::string>> header;
  std::vector<RecordedFrame> frames;
  std::string ending;  // what the run came to (its report)

  // The header's value for key, or fallback.
  std::string value(const std::string& key, const std::string& fallback = "") const;
};

class RecordingError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr std::uint32_t kRecordingVersion = 1;

// Reads a whole recording; throws RecordingError.
Recording readRecording(const std::string& path);
// Writes a whole recording at once (tools and tests); throws RecordingError.
void writeRecording(const std::string& path, const Recording& recording);

// Writes a recording frame by frame.
class RecordingWriter {
 public:
  // Throws RecordingError when the file cannot be written.
  RecordingWriter(const std::string& path, const std::vector<std::pair<std::string, std::string>>& header);
  ~RecordingWriter();
  RecordingWriter(const RecordingWriter&) = delete;
  RecordingWriter& operator=(const RecordingWriter&) = delete;

  void frame(const RecordedFrame& frame);
  // The end record; the file is complete and closed. False when it could not be written.
  bool finish(const std::string& ending);
  const std::string& path() const { return path_; }

 private:
  void put(const std::string& bytes);

  std::string path_;
  std::ofstream out_;
  std::map<std::string, std::uint32_t> axisIds_;
  double lastSeconds_ = -1;
  int lastWidth_ = -1, lastHeight_ = -1;
  std::size_t frames_ = 0;
  bool finished_ = false;
};

}  // namespace sb
