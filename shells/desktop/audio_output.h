// The sound card: an SDL audio device whose callback pulls stereo float samples from the mixer.
// Without a device the game plays on silently through the same mixer.
#pragma once

#include <cstdint>

#include "runtime/audio/mixer.h"
#include "runtime/services/log.h"

namespace ritmora::desktop {

class AudioOutput {
 public:
  // Opens and starts the device; on failure logs one warning and stays closed.
  AudioOutput(rt::Mixer& mixer, rt::Log& log);
  ~AudioOutput();
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

  bool playing() const { return device_ != 0; }

 private:
  static void callback(void* user, uint8_t* stream, int bytes);

  rt::Mixer& mixer_;
  uint32_t device_ = 0;
  bool subsystem_ = false;
};

}  // namespace ritmora::desktop
