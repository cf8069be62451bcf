#include "platform/audio/audio_service.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/clip_files.h"
#include "platform/runtime/log.h"

namespace sb {

struct ClipData {
  struct Free {
    void operator()(Mix_Chunk* c) const { Mix_FreeChunk(c); }
  };
  std::unique_ptr<Mix_Chunk, Free> chunk;
};

namespace {

constexpr int kChannels = 32;
constexpr int kMixRate = 22050;

// Live services, oldest first: sources play through the newest, and an older one takes over when it goes.
std::vector<AudioService*>& live() {
  static std::vector<AudioService*> v;
  return v;
}

int mixerVolume(const SoundSource& s) {
  if (s.mute) return 0;
  return static_cast<int>(std::lround(std::clamp(s.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

AudioService::AudioService() { live().push_back(this); }

AudioService::~AudioService() {
  std::erase(live(), this);
  if (!device_) return;
  Mix_HaltChannel(-1);  // no chunk may be freed while it plays
  clips_.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioService* AudioService::active() { return live().empty() ? nullptr : live().back(); }

bool AudioService::openDevice() {
  if (device_) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log::info(std::string("audio: no audio device (") + SDL_GetError() + "); the game plays without sound");
    return false;
  }
  // The game's clips are 22.05 kHz: the mixer runs at their rate, so a decoded clip takes half the memory it
  // would at 44.1 kHz (6.5 MB -> 3.3 MB for the shipped sounds); 512 frames keep the 23 ms latency.
  if (Mix_OpenAudio(kMixRate, MIX_DEFAULT_FORMAT, 2, 512) != 0) {
    log::info(std::string("audio: cannot open the audio device (") + Mix_GetError() +
              "); the game plays without sound");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(kChannels);
  voices_.assign(kChannels, Voice{});
  device_ = true;
  return true;
}

void AudioService::suspend(bool on) {
  if (device_) SDL_PauseAudio(on ? 1 : 0);
}

ClipData* AudioService::samples(const SoundClip& c) {
  auto [it, fresh] = clips_.try_emplace(c.path);
  if (fresh) {
    it->second = std::make_unique<ClipData>();
    it->second->chunk.reset(Mix_LoadWAV(clipFile(c.path).c_str()));
    if (!it->second->chunk) log::warn("audio: cannot load " + c.path + ": " + Mix_GetError());
  }
  return it->second->chunk ? it->second.get() : nullptr;
}

int AudioService::startVoice(SoundSource& s, const SoundClip& c, bool loop) {
  if (!device_) return -1;
  ClipData* data = samples(c);
  if (!data) return -1;
  const int ch = Mix_PlayChannel(-1, data->chunk.get(), loop ? -1 : 0);
  if (ch < 0 || ch >= static_cast<int>(voices_.size())) return -1;  // every channel busy: this one is dropped
  Mix_Volume(ch, mixerVolume(s));
  voices_[ch] = Voice{Ref<SoundSource>(&s), true};
  return ch;
}

template <class Fn>
void AudioService::forVoicesOf(const SoundSource& s, Fn fn) {
  for (int ch = 0; ch < static_cast<int>(voices_.size()); ++ch)
    if (voices_[ch].owner.get() == &s) fn(ch);
}

void AudioService::startClip(SoundSource& s) {
  if (s.channel_ >= 0 && s.channel_ < static_cast<int>(voices_.size()) && voices_[s.channel_].owner.get() == &s) {
    Mix_HaltChannel(s.channel_);
    voices_[s.channel_] = Voice{};
  }
  s.channel_ = startVoice(s, s.clip, s.loop);
}

void AudioService::startOneShot(SoundSource& s, const SoundClip& c) { startVoice(s, c, false); }

void AudioService::stopAll(SoundSource& s) {
  forVoicesOf(s, [this](int ch) {
    Mix_HaltChannel(ch);
    voices_[ch] = Voice{};
  });
  s.channel_ = -1;
}

void AudioService::pauseAll(SoundSource& s) {
  forVoicesOf(s, [](int ch) { Mix_Pause(ch); });
}

void AudioService::resumeAll(SoundSource& s) {
  forVoicesOf(s, [](int ch) { Mix_Resume(ch); });
}

void AudioService::applyVolume(SoundSource& s) {
  forVoicesOf(s, [&s](int ch) { Mix_Volume(ch, mixerVolume(s)); });
}

void AudioService::endFrame() {
  for (int ch = 0; ch < static_cast<int>(voices_.size()); ++ch) {
    Voice& v = voices_[ch];
    if (!v.used) continue;
    if (SoundSource* s = v.owner.get()) {
      Mix_Volume(ch, mixerVolume(*s));
    } else {
      // Its source is gone without stopping it (a looping voice would sound for ever).
      Mix_HaltChannel(ch);
      v = Voice{};
    }
  }
}

}  // namespace sb
