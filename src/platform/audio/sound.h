#pragma once
// Sound clips and sources. Without an audio device (headless, tests) sources keep time all the same, so
// isPlaying() answers as it would with sound: a clip plays for its length in real time.
#include <memory>
#include <string>

#include "platform/runtime/fields.h"

namespace sb {

struct ClipData;  // decoded samples, owned by the audio service

// A clip by path under assets/ ("sounds/hit.wav").
struct SoundClip {
  std::string path;
  explicit operator bool() const { return !path.empty(); }
  float lengthSeconds() const;  // 0 when the file cannot be read
  bool operator==(const SoundClip&) const = default;
};
template <>
struct FieldCodec<SoundClip> {
  static void read(SoundClip& v, const nlohmann::json& j, LoadContext&);
};

class SoundSource : public Behavior {
 public:
  SoundClip clip;
  bool loop = false;
  bool mute = false;
  float volume = 1.0f;
  bool playOnEnable = false;
  static void describe(FieldTable<SoundSource>& t);

  void play();                       // (re)start clip from its beginning
  void playOneShot(const SoundClip& c);  // plays over whatever plays, without changing clip
  void stop();
  void pause();
  void unpause();
  bool isPlaying() const;
  void setMute(bool m);

  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

  // Number of play/playOneShot calls that started a sound (tests).
  int startCount() const { return starts_; }

 private:
  friend class AudioService;
  double startedAt_ = -1;      // real time of the last start; -1 when stopped
  double pausedAt_ = -1;
  double oneShotUntil_ = -1;
  int channel_ = -1;
  int starts_ = 0;
};

}  // namespace sb
