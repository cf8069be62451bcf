/*
 * Runs sound sources on the real-time clock: a start stores a time, and isPlaying() compares the
 * clock with that time plus the clip's length, so no answer depends on the mixer. Playing,
 * stopping, pausing and muting change the source's own state first and then pass the request to
 * the active audio service, if there is one. Clip lengths come from clipSeconds().
 */
#include "platform/audio/sound.h"

#include <algorithm>

#include "platform/audio/audio_service.h"
#include "platform/audio/clip_files.h"
#include "platform/runtime/log.h"
#include "platform/runtime/runtime.h"

namespace sb {

float SoundClip::lengthSeconds() const { return path.empty() ? 0.0f : clipSeconds(path).value_or(0.0f); }

void FieldCodec<SoundClip>::read(SoundClip& v, const nlohmann::json& j, LoadContext&) {
  // Null means no clip, and play() then does nothing, without a warning. A path that is not
  // readable as a WAV fails the load here.
  if (j.is_null()) return void(v.path.clear());
  if (!j.is_string()) detail::badValue("a sound path", j);
  std::string why;
  if (!clipSeconds(j.get<std::string>(), &why)) throw LoadError("no usable sound: " + why);
  v.path = j.get<std::string>();
}

void SoundSource::describe(FieldTable<SoundSource>& t) {
  t.field("clip", &SoundSource::clip)
      .field("loop", &SoundSource::loop)
      .field("mute", &SoundSource::mute)
      .field("volume", &SoundSource::volume)
      .field("playOnEnable", &SoundSource::playOnEnable);
}

namespace {

double now(const SoundSource& s) { return s.object().runtime().time().realtimeSinceStartup(); }

// Sounds start only on a live source, and only with a clip that has sound in it.
bool canStart(const SoundSource& s, const SoundClip& c) {
  if (!s.enabled() || !s.object().activeInHierarchy()) {
    log::warn("sound: cannot play on the disabled sound source of \"" + s.object().name() + "\"");
    return false;
  }
  if (!c) return false;
  std::string why;
  if (!clipSeconds(c.path, &why)) {
    log::warn("sound: " + why);
    return false;
  }
  return true;
}

}  // namespace

void SoundSource::play() {
  if (!canStart(*this, clip)) return;
  // Without this, a start on a paused source would leave pausedAt_ set, and isPlaying() would
  // answer false for the new sound.
  unpause();
  startedAt_ = now(*this);
  ++starts_;
  if (auto* a = AudioService::active()) a->startClip(*this);
}

void SoundSource::playOneShot(const SoundClip& c) {
  if (!canStart(*this, c)) return;
  unpause();
  // Overlapping one-shots share the latest end: a 2 s one started at 10 ends at 12, and a 0.5 s
  // one started at 11 leaves that unchanged.
  oneShotUntil_ = std::max(oneShotUntil_, now(*this) + c.lengthSeconds());
  ++starts_;
  if (auto* a = AudioService::active()) a->startOneShot(*this, c);
}

void SoundSource::stop() {
  startedAt_ = pausedAt_ = oneShotUntil_ = -1;
  if (auto* a = AudioService::active()) a->stopAll(*this);
}

void SoundSource::pause() {
  if (pausedAt_ >= 0 || !isPlaying()) return;
  pausedAt_ = now(*this);
  if (auto* a = AudioService::active()) a->pauseAll(*this);
}

void SoundSource::unpause() {
  if (pausedAt_ < 0) return;
  // Everything that was playing picks up where it stopped, so its end moves by the time spent paused.
  const double held = now(*this) - pausedAt_;
  // Started at 10, paused at 12 and resumed at 15, held is 3: the start moves to 13, so a 5 s clip
  // ends at 18.
  if (startedAt_ >= 0) startedAt_ += held;
  if (oneShotUntil_ >= 0) oneShotUntil_ += held;
  pausedAt_ = -1;
  if (auto* a = AudioService::active()) a->resumeAll(*this);
}

bool SoundSource::isPlaying() const {
  if (pausedAt_ >= 0) return false;
  const double t = now(*this);
  const bool clipPlays = startedAt_ >= 0 && (loop || t < startedAt_ + clip.lengthSeconds());
  return clipPlays || t < oneShotUntil_;
}

void SoundSource::setMute(bool m) {
  mute = m;
  if (auto* a = AudioService::active()) a->applyVolume(*this);
}

void SoundSource::onEnable() {
  if (playOnEnable && clip) play();
}

// Disabling forgets the position too; enabling again plays from the beginning, and only with
// playOnEnable set.
void SoundSource::onDisable() { stop(); }
void SoundSource::onDestroy() { stop(); }

}  // namespace sb

using sb::SoundSource;
SB_COMPONENT(SoundSource);
