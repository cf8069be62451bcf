/*
 * Plays a scale pop, a rise and a fade on one shared clock, in any mix. onFrame() advances
 * elapsed_ and hands the fraction to apply(), which writes scale and position to the object and
 * keeps alpha_ for alphaFactor() to report. The first apply() of a run saves the scale, and
 * undoPose() restores it before the next run starts.
 */
#include "platform/render/clip_player.h"

#include <algorithm>
#include <sstream>

#include "platform/runtime/runtime.h"

namespace sb {

namespace {
constexpr double kTimeSlack = 1e-6;  // frame-time sums land a hair short of round durations
constexpr float kPopPeakAt = 0.4f;

float easeOut(float t) { return 1.0f - (1.0f - t) * (1.0f - t); }
}  // namespace

ClipKinds ClipKinds::parse(const std::string& text) {
  std::string spaced = text;
  std::replace_if(spaced.begin(), spaced.end(), [](char c) { return c == '+' || c == ','; }, ' ');
  std::istringstream words(spaced);
  ClipKinds kinds;
  for (std::string w; words >> w;) {
    if (w == "pop") kinds.pop = true;
    else if (w == "floatUp") kinds.floatUp = true;
    else if (w == "fade") kinds.fade = true;
    else throw LoadError("unknown clip kind \"" + w + "\" (expected pop, floatUp or fade)");
  }
  return kinds;
}

void FieldCodec<ClipKinds>::read(ClipKinds& v, const nlohmann::json& j, LoadContext&) {
  if (!j.is_string()) detail::badValue("a clip such as \"pop+fade\"", j);
  v = ClipKinds::parse(j.get<std::string>());
}

void ClipPlayer::describe(FieldTable<ClipPlayer>& t) {
  t.field("clip", &ClipPlayer::clip);
  t.field("duration", &ClipPlayer::duration);
  t.field("realTime", &ClipPlayer::realTime);
  t.field("playOnEnable", &ClipPlayer::playOnEnable);
  t.field("popFrom", &ClipPlayer::popFrom);
  t.field("popPeak", &ClipPlayer::popPeak);
  t.field("rise", &ClipPlayer::rise);
  t.field("fadeStart", &ClipPlayer::fadeStart);
  t.field("deactivateOnFinish", &ClipPlayer::deactivateOnFinish);
}

void ClipPlayer::play() {
  // A clip stopped midway has elapsed_ above 0 and is not finished, so it skips this and goes on
  // from there.
  if (finished_ || (!playing_ && elapsed_ == 0)) return rewind();
  playing_ = true;
}

void ClipPlayer::stop() { playing_ = false; }

void ClipPlayer::rewind() {
  resetToStart();
  playing_ = true;
  apply(0);
}

void ClipPlayer::resetToStart() {
  undoPose();
  elapsed_ = 0;
  playing_ = false;
  finished_ = false;
  alpha_ = clip.fade ? fadeAlpha(0) : 1.0f;
}

void ClipPlayer::onEnable() {
  if (playOnEnable) rewind();
}

void ClipPlayer::onFrame() {
  if (!playing_) return;
  const GameTime& time = object().runtime().time();
  elapsed_ += realTime ? time.unscaledDeltaTime() : time.deltaTime();
  if (duration > 0 && elapsed_ + kTimeSlack < duration) return apply(static_cast<float>(elapsed_ / duration));
  apply(1);
  playing_ = false;
  finished_ = true;
  if (onFinished) onFinished();
  if (deactivateOnFinish) object().setActive(false);
}

void ClipPlayer::apply(float t) {
  SceneObject& o = object();
  // The scale is read once per run: reading it again on later frames would multiply the factors
  // together.
  if (!posed_) {
    baseScale_ = o.localScale();
    posed_ = true;
  }
  if (clip.pop) {
    const float f = popFactor(t);
    o.setLocalScale({baseScale_.x * f, baseScale_.y * f, baseScale_.z});
  }
  if (clip.floatUp) {
    const float offset = riseOffset(t);
    // Only the change since the last frame is added: from 0.3 to 0.5 the object moves 0.2, so
    // moves made by game code survive.
    o.setLocalPosition(o.localPosition() + Vec3{0, offset - appliedRise_, 0});
    appliedRise_ = offset;
  }
  if (clip.fade) alpha_ = fadeAlpha(t);
}

void ClipPlayer::undoPose() {
  // With no pose written, baseScale_ is still its default or the scale of an older run, and must
  // not reach the object.
  if (!posed_) return;
  SceneObject& o = object();
  if (clip.pop) o.setLocalScale(baseScale_);
  if (appliedRise_ != 0) o.setLocalPosition(o.localPosition() - Vec3{0, appliedRise_, 0});
  appliedRise_ = 0;
  posed_ = false;
}

float ClipPlayer::popFactor(float t) const {
  // With the default 0.2 and 1.25, t = 0.2 is half of this phase, eased to 0.75, and gives 0.9875.
  if (t < kPopPeakAt) return lerp(popFrom, popPeak, easeOut(t / kPopPeakAt));
  return lerp(popPeak, 1.0f, easeOut((t - kPopPeakAt) / (1.0f - kPopPeakAt)));
}

float ClipPlayer::riseOffset(float t) const { return rise * easeOut(t); }

float ClipPlayer::fadeAlpha(float t) const {
  // No time is left to fade in, and at exactly 1 the division below would be by zero: alpha stays
  // 1 and drops to 0 at the end.
  if (fadeStart >= 1) return t >= 1 ? 0.0f : 1.0f;
  return 1.0f - clamp01((t - fadeStart) / (1.0f - fadeStart));
}

}  // namespace sb

using sb::ClipPlayer;
SB_COMPONENT(ClipPlayer);
