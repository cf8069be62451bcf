#pragma once
// --replay FILE: plays a recorded run again on the recorded frame times, feeding the recorded input through
// the input service, and checks the world against the recorded checksum after every frame.
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

#include "platform/input/input_recording.h"

namespace sb {
class FrameClock;
class Runtime;
}  // namespace sb

namespace sb::app {

struct AppOptions;

class RunReplayer {
 public:
  // Throws sb::RecordingError for a file that is damaged, cut short or not a recording of this game.
  explicit RunReplayer(const std::string& path);

  // The recorded run's options over the replay's own (headless or window, report, assets).
  AppOptions options(const AppOptions& given) const;
  // The saved state, date and network the recorded run started with.
  void restoreDevice() const;
  bool recordedInWindow() const;
  // After the online settings are made: the ads show as they did in the recorded run (on screen, or closing
  // themselves).
  void restoreOnline() const;
  std::unique_ptr<FrameClock> clock() const;
  std::size_t frames() const { return recording_.frames.size(); }
  bool framesLeft() const { return next_ < recording_.frames.size(); }

  void beforeFrame(Runtime& rt);
  void afterFrame(Runtime& rt);
  // 1-based; empty while every frame matched.
  std::optional<std::size_t> firstDivergence() const { return diverged_; }

  // Says whether the replay reached the recorded report (its game-decided lines) and the recorded world
  // at every frame; true when both did.
  bool conclude(const std::string& outcome, std::ostream& out, std::ostream& err) const;

 private:
  std::string path_;
  Recording recording_;
  std::size_t next_ = 0;
  std::optional<std::size_t> diverged_;
};

}  // namespace sb::app
