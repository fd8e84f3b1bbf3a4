// Measurements of a clip as a player would notice them: how long, how loud, whether it clips,
// whether a loop jumps where it repeats, and how much of it a phone's small speaker can carry
// (the share of energy above 1 kHz). Used by the sound tests and by tools/sound_report.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "runtime/audio/clip.h"

namespace scenes {

struct ClipMeasure {
  static constexpr int kBands = 9;  // octaves: <63, 63-125, ... 4-8 kHz, >8 kHz
  double seconds = 0;
  double peak_dbfs = -120;
  double rms_dbfs = -120;
  int64_t clipped = 0;                    // samples at or beyond full scale
  double seam_step = 0;                   // largest jump, over the channels, from the last frame back to the first
  double step_p999 = 0;                   // the jump between neighbouring frames that only 0.1% of the clip exceeds
  double downbeat_step = 0;               // largest jump in the first 2 ms of every bar but the first (loops only)
  double high_share = 0;                  // share of the energy above 1 kHz
  std::array<double, kBands> bands_db{};  // energy of each octave band against the whole, dB
  // The groove of a loop: the energy on each sixteenth of the bar, averaged over the bars, for
  // the lows (kick and bass) and then the highs (snare, claps, hats), as one unit vector.
  std::array<double, 32> groove{};
};

// `bars`: for a loop, how many bars it holds, so that the seam can be set against the other
// downbeats (a kick starting on the one jumps there too; a seam that jumps more is a click).
ClipMeasure measure_clip(const rt::Pcm16& clip, int bars = 0);

// How far apart two clips' spectra are: the root mean square of their band differences, dB.
double band_distance(const ClipMeasure& a, const ClipMeasure& b);

// How far apart two loops' grooves are: 0 for the same, 1 for nothing in common.
double groove_distance(const ClipMeasure& a, const ClipMeasure& b);

// A 16-bit PCM WAV file of the clip; false if it could not be written.
bool write_wav(const std::string& path, const rt::Pcm16& clip);

}  // namespace scenes
