#include "engine/audio/SdlAudioOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace VL {
namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int BUFFER_FRAMES = 1024;
constexpr int VOICE_COUNT = 24;

int MixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

SDL_RWops* Open(const AudioClip& clip) {
  return SDL_RWFromConstMem(clip.Bytes().data(), static_cast<int>(clip.Bytes().size()));
}

using SoundErrorHandler = void (*)(const char* file, int line, const char* function, int error, const char* format,
                                   ...);

void IgnoreSoundError(const char*, int, const char*, int, const char*, ...) {}

/// Linux's sound library writes every failed probe to the terminal: eight lines on a machine without a sound card.
/// The game then plays on silently, so they tell the player nothing. SDL loads the same library, and finds it quiet.
void QuietenSoundLibrary() {
  static void* const library = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
  if (!library) return;
  const auto setHandler = reinterpret_cast<int (*)(SoundErrorHandler)>(dlsym(library, "snd_lib_error_set_handler"));
  if (setHandler) setHandler(&IgnoreSoundError);
}

class SdlAudioOutput : public AudioOutput {
 public:
  SdlAudioOutput() { Mix_AllocateChannels(VOICE_COUNT); }

  ~SdlAudioOutput() override {
    Mix_HaltChannel(-1);
    _music.reset();
    _voices = {};
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void SetMusic(const AudioClipPtr& clip, bool loop) override {
    _music.reset();
    _musicClip = clip;
    if (clip) _music.reset(Mix_LoadMUS_RW(Open(*clip), SDL_TRUE));
    if (_music) Mix_PlayMusic(_music.get(), loop ? -1 : 1);
  }

  void SetMusicVolume(float volume) override { Mix_VolumeMusic(MixerVolume(volume)); }

  void PlayOnce(const AudioClipPtr& clip, float volume) override {
    const int channel = Mix_GroupAvailable(-1);
    if (channel < 0 || MixerVolume(volume) == 0) return;
    Chunk chunk = Decode(clip);
    if (!chunk) return;
    Mix_Volume(channel, MixerVolume(volume));
    Mix_PlayChannel(channel, chunk.get(), 0);
    _voices[channel] = {clip, std::move(chunk)};
  }

 private:
  using Chunk = std::shared_ptr<Mix_Chunk>;

  struct Voice {
    AudioClipPtr clip;
    Chunk chunk;
  };

  /// A sound that a channel played last is still decoded, which covers repeated taps and hits.
  Chunk Decode(const AudioClipPtr& clip) const {
    const auto voice = std::ranges::find(_voices, clip, &Voice::clip);
    return voice != _voices.end() ? voice->chunk : Chunk(Mix_LoadWAV_RW(Open(*clip), SDL_TRUE), &Mix_FreeChunk);
  }

  /// The music is decoded as it plays, from this clip's bytes.
  AudioClipPtr _musicClip;
  std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> _music{nullptr, &Mix_FreeMusic};
  std::array<Voice, VOICE_COUNT> _voices;
};

}  // namespace

std::unique_ptr<AudioOutput> OpenSdlAudioOutput() {
  QuietenSoundLibrary();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    if (Mix_OpenAudio(SAMPLE_RATE, AUDIO_S16SYS, 2, BUFFER_FRAMES) == 0) return std::make_unique<SdlAudioOutput>();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  return std::make_unique<AudioOutput>();
}

}  // namespace VL
