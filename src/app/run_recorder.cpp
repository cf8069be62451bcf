/*
 * Writes one run to a recording: a header of options, device state and saved values when the
 * recorder is built, then one record a frame, then the ending. beforeFrame() and afterFrame() must
 * bracket each frame, because a record joins the screen size from before it with the time, input
 * and world checksum from after it. The text forms chosen here are the ones RunReplayer parses
 * back.
 */
#include "app/run_recorder.h"

#include <cstdio>
#include <utility>
#include <variant>
#include <vector>

#include "app/options.h"
#include "app/world_checksum.h"
#include "platform/device/local_date.h"
#include "platform/device/network.h"
#include "platform/input/input_recording.h"
#include "platform/input/input_service.h"
#include "platform/render/camera.h"
#include "platform/runtime/runtime.h"
#include "platform/services/online_settings.h"
#include "platform/store/store.h"

namespace sb::app {
namespace {

// Hexadecimal floating point keeps the exact value, so strtof in the replayer gets it back without
// decimal rounding; 1.5 becomes text like 0x1.8p+0.
std::string exactFloat(double v) {
  char text[64];
  std::snprintf(text, sizeof text, "%a", v);
  return text;
}

std::string dateText(const device::LocalDate& d) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.year, d.month, d.day);
  return text;
}

std::string joined(const std::vector<std::string>& items) {
  std::string out;
  for (const auto& s : items) out += (out.empty() ? "" : ",") + s;
  return out;
}

std::vector<std::pair<std::string, std::string>> headerOf(const AppOptions& o, const std::string& scene, bool window) {
  std::vector<std::pair<std::string, std::string>> h = {
      {"game", "stickbrawl"},
      {"command", o.commandLine},
      {"scene", scene},
      {"seed", std::to_string(o.seed)},
      {"date", dateText(device::localDate())},
      {"game_speed", o.gameSpeed ? exactFloat(*o.gameSpeed) : ""},
      {"offline", o.offline ? "1" : "0"},
      {"reachable", device::networkReachable() ? "1" : "0"},
      {"ad_fail", joined(o.failingAdUnits)},
      {"remote_config", o.remoteConfig},
      {"window", window ? "1" : "0"},
      {"ads_on_screen", onlineSettings().adPresentation == AdPresentation::OnScreen ? "1" : "0"},
  };
  // The saved state the run starts from: progress, wallet, settings.
  for (const auto& [key, value] : store().values()) {
    // The letter after "store:" tells the replayer which setter to use. It reads that letter at
    // index 6 and the name from index 8, so the three prefixes must stay eight characters long.
    if (const auto* i = std::get_if<std::int32_t>(&value))
      h.emplace_back("store:i:" + key, std::to_string(*i));
    else if (const auto* f = std::get_if<float>(&value))
      h.emplace_back("store:f:" + key, exactFloat(*f));
    else
      h.emplace_back("store:s:" + key, std::get<std::string>(value));
  }
  return h;
}

}  // namespace

RunRecorder::RunRecorder(Runtime& rt, const AppOptions& opts, const std::string& scene, bool window)
    : rt_(rt), writer_(std::make_unique<RecordingWriter>(opts.record, headerOf(opts, scene, window))) {
  if (auto* input = rt.service<InputService>()) input->startRecording();
}

RunRecorder::~RunRecorder() = default;

const std::string& RunRecorder::path() const { return writer_->path(); }

// The size is taken first because a full-screen switch during the frame can change it, while the
// replayer sets the size before the frame runs.
void RunRecorder::beforeFrame() {
  screenWidth_ = Screen::width();
  screenHeight_ = Screen::height();
}

void RunRecorder::afterFrame() {
  RecordedFrame f;
  f.seconds = rt_.time().realFrameSeconds();
  f.screenWidth = screenWidth_;
  f.screenHeight = screenHeight_;
  if (auto* input = rt_.service<InputService>()) f.events = input->takeRecorded();
  f.checksum = worldChecksum(rt_);
  writer_->frame(f);
  ++frames_;
}

bool RunRecorder::finish(const std::string& ending) { return writer_->finish(ending); }

}  // namespace sb::app
