#include "shells/desktop/audio_output.h"

#include <SDL.h>
#include <dlfcn.h>

#include <string>

namespace ritmora::desktop {

namespace {

extern "C" void quiet_alsa(const char*, int, const char*, int, const char*, ...) {}

// On a machine without a sound card ALSA prints a page of its own errors to the terminal while
// SDL looks for a device. SDL's error already says it in one line (and that goes to the log), so
// ALSA is told to keep quiet. SDL loads the same library, so the handler is the one it uses.
void silence_alsa() {
  void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
  if (!alsa) return;
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  using SetHandler = int (*)(Handler);
  if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(&quiet_alsa);
  // The library stays loaded for the whole run: SDL holds it too.
}

}  // namespace

AudioOutput::AudioOutput(rt::Mixer& mixer, rt::Log& log) : mixer_(mixer) {
  silence_alsa();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log.warning(std::string("no audio device, playing silently: ") + SDL_GetError());
    return;
  }
  subsystem_ = true;
  SDL_AudioSpec want{};
  want.freq = rt::kSampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 1024;  // about 23 ms: short enough for the beat pad, long enough not to starve
  want.callback = &AudioOutput::callback;
  want.userdata = this;
  SDL_AudioSpec have{};
  // No changes allowed: SDL converts if the card wants another format, so mix() always gets
  // 44.1 kHz float stereo.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device_ == 0) {
    log.warning(std::string("no audio device, playing silently: ") + SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    subsystem_ = false;
    return;
  }
  log.info(std::string("audio: ") + SDL_GetCurrentAudioDriver() + ", " + std::to_string(have.samples) +
           " frames a buffer");
  SDL_PauseAudioDevice(device_, 0);
}

AudioOutput::~AudioOutput() {
  // Closing waits for a callback in progress, so the mixer outlives every call into it.
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioOutput::callback(void* user, uint8_t* stream, int bytes) {
  auto* self = static_cast<AudioOutput*>(user);
  self->mixer_.mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(2 * sizeof(float)));
}

}  // namespace ritmora::desktop
