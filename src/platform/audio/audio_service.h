#pragma once
// The mixer behind the sound sources: SDL2_mixer once a device is open, silence until then.
//
// Sources keep their own time (see sound.h), so the game behaves the same with and without a device;
// this service only makes the sound. Without a device every call here is a harmless no-op.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/sound.h"
#include "platform/runtime/ref.h"
#include "platform/runtime/service.h"

namespace sb {

class AudioService final : public Service {
 public:
  AudioService();
  ~AudioService() override;
  AudioService(const AudioService&) = delete;
  AudioService& operator=(const AudioService&) = delete;

  // The most recently created live service, or null: the one sources play through.
  static AudioService* active();

  // Opens the default output device (the window build). False, with a log line, when there is none;
  // the game then stays silent.
  bool openDevice();
  bool hasDevice() const { return device_; }
  // Holds every sound while the window is in the background, without changing any source's state.
  void suspend(bool on);

  // Mute and volume are plain fields: changes made to them reach the mixer here.
  void endFrame() override;

  // For SoundSource.
  void startClip(SoundSource& s);
  void startOneShot(SoundSource& s, const SoundClip& c);
  void stopAll(SoundSource& s);
  void pauseAll(SoundSource& s);
  void resumeAll(SoundSource& s);
  void applyVolume(SoundSource& s);

 private:
  struct Voice {
    Ref<SoundSource> owner;
    bool used = false;
  };
  ClipData* samples(const SoundClip& c);
  int startVoice(SoundSource& s, const SoundClip& c, bool loop);
  template <class Fn>
  void forVoicesOf(const SoundSource& s, Fn fn);

  std::map<std::string, std::unique_ptr<ClipData>> clips_;
  std::vector<Voice> voices_;  // by mixer channel
  bool device_ = false;
};

}  // namespace sb
