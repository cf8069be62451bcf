#pragma once
// --record FILE: writes what a run needs to be played again (its options, seed, date, saved state, and every
// frame's input, real time, screen size and world checksum), frame by frame, then what it came to.
#include <memory>
#include <string>

namespace sb {
class Runtime;
class RecordingWriter;
}  // namespace sb

namespace sb::app {

struct AppOptions;

class RunRecorder {
 public:
  // Before the scene loads (the saved state is taken as it is now). Throws sb::RecordingError when the file
  // cannot be written.
  RunRecorder(Runtime& rt, const AppOptions& opts, const std::string& scene, bool window);
  ~RunRecorder();
  RunRecorder(const RunRecorder&) = delete;
  RunRecorder& operator=(const RunRecorder&) = delete;

  // Around every frame.
  void beforeFrame();
  void afterFrame();
  // The end record; false when the file could not be completed.
  bool finish(const std::string& ending);
  long long frames() const { return frames_; }
  const std::string& path() const;

 private:
  Runtime& rt_;
  std::unique_ptr<RecordingWriter> writer_;
  int screenWidth_ = 0, screenHeight_ = 0;
  long long frames_ = 0;
};

}  // namespace sb::app
