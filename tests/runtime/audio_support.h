// What the tests of the synthesizer, the clip bank and the mixer share: steady and sine clips,
// running a mixer in device-sized blocks, and measuring jumps, pitch and loudness.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "runtime/audio/clip.h"
#include "runtime/audio/mixer.h"
#include "runtime/audio/synth.h"

namespace audio_testing {

using namespace rt;
using namespace rt::synth;

inline Clip dc(float v, int64_t frames, int channels = 1) {
  Clip c(frames, channels);
  std::fill(c.samples.begin(), c.samples.end(), v);
  return c;
}

inline Clip tone(float hz, float amp, double seconds) {
  Clip c(frames_for(seconds), 1);
  Osc o(Wave::sine, hz);
  for (float& x : c.samples) x = amp * o.next();
  return c;
}

// Mixes `frames` frames in device-sized blocks and returns the interleaved stereo output.
inline std::vector<float> run(Mixer& m, int frames, int block = 256) {
  std::vector<float> out(2 * static_cast<std::size_t>(frames));
  for (int done = 0; done < frames; done += block) m.mix(out.data() + 2 * done, std::min(block, frames - done));
  return out;
}

inline float max_jump(const std::vector<float>& stereo, int channel, std::size_t from = 1) {
  float j = 0;
  for (std::size_t i = std::max<std::size_t>(from, 1); i < stereo.size() / 2; ++i)
    j = std::max(j, std::fabs(stereo[2 * i + channel] - stereo[2 * (i - 1) + channel]));
  return j;
}

inline float max_jump(const Clip& c) {
  float j = 0;
  for (int64_t i = 1; i < c.frames(); ++i)
    for (int ch = 0; ch < c.channels; ++ch) j = std::max(j, std::fabs(c.at(i, ch) - c.at(i - 1, ch)));
  return j;
}

inline float seam_jump(const Clip& c) {
  float j = 0;
  for (int ch = 0; ch < c.channels; ++ch) j = std::max(j, std::fabs(c.at(0, ch) - c.at(c.frames() - 1, ch)));
  return j;
}

// Rising zero crossings per second over [from, to) seconds.
inline double crossings_hz(const Clip& c, double from, double to) {
  int64_t a = frames_for(from), b = std::min(frames_for(to), c.frames());
  int n = 0;
  for (int64_t i = a + 1; i < b; ++i) n += c.samples[i - 1] < 0 && c.samples[i] >= 0;
  return n / (static_cast<double>(b - a) / kSampleRate);
}

inline double rms(const Clip& c, int64_t from = 0) {
  double s = 0;
  for (int64_t i = from; i < c.frames(); ++i) s += static_cast<double>(c.samples[i]) * c.samples[i];
  return std::sqrt(s / static_cast<double>(c.frames() - from));
}

}  // namespace audio_testing
