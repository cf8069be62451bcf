/*
 * Loads a recording, rebuilds the conditions its run started from, and plays its frames while
 * checking that the world comes out the same. The constructor validates the header, options() and
 * the restore methods turn it back into settings, and clock() hands out the recorded frame times.
 * During the run, beforeFrame() and afterFrame() share one position in the recording and must be
 * called as a pair around each frame. conclude() then judges both the checksums and the final
 * report.
 */
#include "app/run_replayer.h"

#include <cstdlib>
#include <ostream>
#include <sstream>

#include "app/options.h"
#include "app/world_checksum.h"
#include "platform/device/local_date.h"
#include "platform/device/network.h"
#include "platform/input/input_service.h"
#include "platform/render/camera.h"
#include "platform/runtime/game_time.h"
#include "platform/runtime/runtime.h"
#include "platform/services/online_settings.h"
#include "platform/store/store.h"

namespace sb::app {
namespace {

// The recorded frame times, one a frame, then the last one again.
class ReplayClock final : public FrameClock {
 public:
  explicit ReplayClock(std::vector<double> seconds) : seconds_(std::move(seconds)) {}
  double nextFrameSeconds() override {
    if (seconds_.empty()) return 1.0 / 60.0;
    // Calls past the end repeat the last time: with three recorded frames, the fourth call still
    // reads index 2. The empty case has to return earlier, since size() - 1 would wrap around.
    const double s = seconds_[std::min(next_, seconds_.size() - 1)];
    ++next_;
    return s;
  }

 private:
  std::vector<double> seconds_;
  std::size_t next_ = 0;
};

// Undoes the recorder's comma join. Empty items are dropped, so an empty header value gives an
// empty list.
std::vector<std::string> splitList(const std::string& s) {
  std::vector<std::string> out;
  std::stringstream in(s);
  for (std::string item; std::getline(in, item, ',');)
    if (!item.empty()) out.push_back(item);
  return out;
}

// The first line where two reports differ, as "line: recorded / replayed"; empty when they agree.
std::string firstDifference(const std::string& recorded, const std::string& replayed) {
  std::stringstream a(recorded), b(replayed);
  std::string la, lb;
  for (;;) {
    // Both streams advance on every turn, so the lines stay paired and a shorter report is
    // compared as "(nothing)": recorded lines a, b against a replayed a alone report b against
    // (nothing).
    const bool ha = static_cast<bool>(std::getline(a, la)), hb = static_cast<bool>(std::getline(b, lb));
    if (!ha && !hb) return "";
    if (!ha) la = "(nothing)";
    if (!hb) lb = "(nothing)";
    if (la != lb) return "recorded \"" + la + "\", replayed \"" + lb + "\"";
  }
}

}  // namespace

// Checks the header up front, because options() and restoreDevice() later convert the same values
// without testing them.
RunReplayer::RunReplayer(const std::string& path) : path_(path), recording_(readRecording(path)) {
  const auto fail = [&](const std::string& why) { throw RecordingError(path + ": " + why); };
  if (recording_.value("game") != "stickbrawl") fail("not a recording of this game");
  if (recording_.value("scene").empty()) fail("the recording names no scene");
  const std::string date = recording_.value("date");
  if (!device::parseDate(date)) fail("the recording's date \"" + date + "\" is not a date");
  if (!parseOptions({"--seed", recording_.value("seed")}).options) fail("the recording's seed is not a number");
  const std::string speed = recording_.value("game_speed");
  if (!speed.empty()) {
    char* end = nullptr;
    const float v = std::strtof(speed.c_str(), &end);
    // The negated range test also rejects NaN, for which both comparisons are false.
    if (*end != '\0' || !(v >= 0 && v <= 10)) fail("the recording's game speed \"" + speed + "\" is out of range");
  }
  for (const auto& [key, value] : recording_.header) {
    if (key.rfind("store:", 0) != 0) continue;
    // The length test comes first so that indexes 6 and 7 exist.
    if (key.size() < 8 || key[7] != ':' || (key[6] != 'i' && key[6] != 'f' && key[6] != 's'))
      fail("a saved value of an unknown kind: \"" + key + "\"");
    // For a string value end stays null, which skips the number check below.
    char* end = nullptr;
    if (key[6] == 'i') std::strtol(value.c_str(), &end, 10);
    if (key[6] == 'f') std::strtof(value.c_str(), &end);
    if (end && (value.empty() || *end != '\0')) fail("the saved value " + key.substr(8) + " is not a number");
  }
}

AppOptions RunReplayer::options(const AppOptions& given) const {
  AppOptions o = given;
  o.scene = recording_.value("scene");
  o.seed = std::strtoull(recording_.value("seed").c_str(), nullptr, 10);
  o.date = recording_.value("date");
  const std::string speed = recording_.value("game_speed");
  // A speed given to the replay is dropped even when the recording has none, so an unpinned run is
  // replayed unpinned.
  o.gameSpeed.reset();
  if (!speed.empty()) o.gameSpeed = std::strtof(speed.c_str(), nullptr);
  o.offline = recording_.value("offline") == "1";
  o.failingAdUnits = splitList(recording_.value("ad_fail"));
  o.remoteConfig = recording_.value("remote_config");
  o.bot = o.campaign = o.botBoosters = o.botShop = false;  // the recorded input plays instead
  o.dataDir.clear();
  o.soak = 0;
  return o;
}

void RunReplayer::restoreDevice() const {
  device::pinLocalDate(device::parseDate(recording_.value("date")));
  device::setReachabilityOverride(recording_.value("reachable") == "1");
  Store& s = store();
  for (const auto& [key, value] : recording_.header) {
    if (key.rfind("store:", 0) != 0) continue;
    const std::string name = key.substr(8);
    if (key[6] == 'i')
      s.setInt(name, static_cast<std::int32_t>(std::strtol(value.c_str(), nullptr, 10)));
    else if (key[6] == 'f')
      s.setFloat(name, std::strtof(value.c_str(), nullptr));
    else
      s.setString(name, value);
  }
}

bool RunReplayer::recordedInWindow() const { return recording_.value("window") == "1"; }

void RunReplayer::restoreOnline() const {
  onlineSettings().adPresentation =
      recording_.value("ads_on_screen") == "1" ? AdPresentation::OnScreen : AdPresentation::Instant;
}

std::unique_ptr<FrameClock> RunReplayer::clock() const {
  std::vector<double> seconds;
  seconds.reserve(recording_.frames.size());
  for (const auto& f : recording_.frames) seconds.push_back(f.seconds);
  return std::make_unique<ReplayClock>(std::move(seconds));
}

void RunReplayer::beforeFrame(Runtime& rt) {
  if (!framesLeft()) return;
  // The position is only read here; afterFrame() advances it, so both calls see the same record.
  const RecordedFrame& f = recording_.frames[next_];
  Screen::setSize(f.screenWidth, f.screenHeight);
  if (auto* input = rt.service<InputService>()) {
    // Live input is shut out first, so that the player's own keys do not mix with the recorded
    // events.
    input->ignoreLiveInput(true);
    for (const auto& e : f.events) input->replay(e);
  }
}

void RunReplayer::afterFrame(Runtime& rt) {
  if (!framesLeft()) return;
  const RecordedFrame& f = recording_.frames[next_++];
  // The position has already moved on, so it equals the 1-based frame number: a mismatch at index
  // 0 stores 1. Once set, the number is kept and later checksums are not computed.
  if (!diverged_ && worldChecksum(rt) != f.checksum) diverged_ = next_;
}

// The outcome is compared line by line with the recorded ending, so both must be written in the
// same form. Both kinds of difference are reported before the result is returned.
bool RunReplayer::conclude(const std::string& outcome, std::ostream& out, std::ostream& err) const {
  const std::string difference = firstDifference(recording_.ending, outcome);
  if (diverged_)
    err << "replay: " << path_ << " first diverged at frame " << *diverged_ << " of " << frames()
        << ": the world differs from the recording from there on\n";
  if (!difference.empty()) err << "replay: the report differs from the recording: " << difference << '\n';
  if (diverged_ || !difference.empty()) return false;
  out << "replay: " << frames() << " frames, the same world at every frame and the same report as the recording\n";
  return true;
}

}  // namespace sb::app
