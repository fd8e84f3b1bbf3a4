// A small synthesizer for making clips in code: oscillators, noise, envelopes, filters, drum
// voices, notes and chords, and a step sequencer that renders patterns into loops.
//
// Everything is deterministic: the noise is our own generator and the sine comes from a table
// built once, so the same parameters give the same samples on every run. Sweeps and filter
// envelopes update their coefficients every kControlFrames samples, which is inaudible and
// keeps start-up synthesis cheap.
//
// Loops: a LoopGrid of N bars at a tempo is exactly round(N bars in samples) frames long, every
// step lands on a whole sample derived from that length, and the sequencer wraps any tail that
// runs past the end back to the start, so the loop repeats with no gap and no click.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "runtime/audio/clip.h"

namespace rt::synth {

constexpr int kControlFrames = 16;

int64_t frames_for(double seconds);
float midi_hz(float note);  // 69 = A4 = 440 Hz

// White noise in [-1, 1): xorshift32. A seed of 0 is replaced by a fixed non-zero one.
class Noise {
 public:
  explicit Noise(uint32_t seed = 0x9E3779B9u);
  float next();
  uint32_t next_u32();

 private:
  uint32_t state_;
};

enum class Wave { sine, square, saw, triangle };

// Phase-accumulator oscillator. Square and saw are band-limited with PolyBLEP so high notes do
// not alias into noise.
class Osc {
 public:
  explicit Osc(Wave wave = Wave::sine, float hz = 440.0f, float phase = 0.0f);
  void set_hz(float hz);
  float next();  // the current sample, then advances one frame

 private:
  Wave wave_;
  uint32_t phase_;
  uint32_t inc_ = 0;
};

float sine(float phase);  // phase in turns (1 = one cycle), from the table

// Exponential decay from 1: multiplies by a fixed factor each frame (1/e after `tau` seconds).
class Decay {
 public:
  explicit Decay(float tau_seconds, float start = 1.0f);
  float next() {
    float v = value_;
    value_ *= factor_;
    return v;
  }

 private:
  float value_;
  float factor_;
};

// Attack is linear; decay and release are exponential curves that land exactly on their target
// at the end of their time. Times in seconds, sustain as a level.
struct Adsr {
  float attack = 0.005f;
  float decay = 0.1f;
  float sustain = 0.7f;
  float release = 0.1f;
};

// Plays an Adsr for a note held `held` seconds; release starts then, from wherever the level is.
class Envelope {
 public:
  Envelope(const Adsr& adsr, double held_seconds);
  float next();
  int64_t frames() const { return held_frames_ + release_frames_; }  // total length to silence

 private:
  Adsr adsr_;
  int64_t held_frames_;
  int64_t release_frames_;
  int64_t attack_frames_;
  int64_t decay_frames_;
  int64_t t_ = 0;
  float curve_ = 1.0f;  // exp(-5u) of the running exponential stage
  float curve_factor_ = 1.0f;
  float release_from_ = 0.0f;
  float level_ = 0.0f;
};

class OnePole {
 public:
  static OnePole lowpass(float hz);
  static OnePole highpass(float hz);
  void set_hz(float hz);
  float process(float x) {
    low_ += a_ * (x - low_);
    return high_ ? x - low_ : low_;
  }
  void reset(float state = 0.0f) { low_ = state; }

 private:
  OnePole(bool high, float hz);
  bool high_;
  float a_ = 1.0f;
  float low_ = 0.0f;
};

// State-variable filter (trapezoidal), for resonant low pass sweeps, band passes and formants.
class Svf {
 public:
  enum class Mode { low, band, high };
  Svf(Mode mode, float hz, float q = 0.707f);
  void set(float hz, float q);
  void set_hz(float hz) { set(hz, q_); }
  float process(float x);

 private:
  Mode mode_;
  float q_;
  float k_ = 1.4f, a1_ = 0, a2_ = 0, a3_ = 0;
  float ic1_ = 0, ic2_ = 0;
};

// --- Drum voices (mono clips) ---

struct Kick {
  float start_hz = 160.0f;  // the pitch drops from here ...
  float end_hz = 48.0f;     // ... to here
  float drop = 0.035f;      // time constant of the drop, seconds
  float decay = 0.32f;      // amplitude time constant
  float click = 0.25f;      // level of the beater click
  float drive = 1.5f;       // tanh saturation, 0 for none
  float gain = 0.9f;
  uint32_t seed = 11;
};
Clip kick(const Kick& k = {});

struct Snare {
  float tone_hz = 190.0f;
  float tone_decay = 0.06f;
  float noise_decay = 0.11f;
  float noise_highpass = 1200.0f;
  float noise_lowpass = 9000.0f;
  float tone_mix = 0.45f;  // 0 all noise, 1 all tone
  float gain = 0.75f;
  uint32_t seed = 23;
};
Clip snare(const Snare& s = {});

// Metallic noise: six detuned squares and white noise through a high pass.
struct Hat {
  float decay = 0.035f;
  float highpass = 7000.0f;
  float metal = 0.5f;   // share of the square cluster against plain noise
  float length = 0.0f;  // 0: until the decay has died away
  float gain = 0.45f;
  uint32_t seed = 37;
};
Hat closed_hat();
Hat open_hat();
Hat cymbal();
Clip hat(const Hat& h = closed_hat());

struct Clap {
  int bursts = 3;
  float spacing = 0.010f;  // seconds between bursts
  float burst_decay = 0.004f;
  float decay = 0.12f;  // the tail after the last burst
  float center_hz = 1300.0f;
  float q = 1.2f;
  float gain = 0.8f;
  uint32_t seed = 41;
};
Clip clap(const Clap& c = {});

// --- Notes ---

// An instrument for render_note. With `partials` set it is additive (sine harmonics, the k-th
// decaying k times faster by `partial_damping`); otherwise `wave` with optional unison.
struct Instrument {
  Wave wave = Wave::saw;
  std::vector<float> partials;   // amplitudes of harmonics 1, 2, ...
  float partial_damping = 0.0f;  // extra decay per harmonic number, 1/seconds
  int unison = 1;
  float detune_cents = 0.0f;  // spread of the unison voices
  float sub = 0.0f;           // sine one octave down
  Adsr env;
  float lowpass = 0.0f;        // cutoff in Hz, 0 = open
  float resonance = 0.707f;    // Q of the low pass
  float filter_env = 0.0f;     // the cutoff starts this many times higher ...
  float filter_decay = 0.15f;  // ... and falls back with this time constant
  float glide = 0.0f;          // pitch starts this many semitones off the note ...
  float glide_time = 0.04f;    // ... and slides in with this time constant
  float vibrato_hz = 0.0f;
  float vibrato_cents = 0.0f;
  float noise = 0.0f;  // breath or hammer noise at the attack
  float drive = 0.0f;  // tanh saturation
  float gain = 0.3f;
  uint32_t seed = 53;
};

// One note, mono, held `held` seconds and then released: length = held + release.
Clip render_note(const Instrument& inst, float midi, double held, float velocity = 1.0f);

enum class Chord { major, minor, dom7, maj7, min7, min9, sus2, sus4, dim };
// Midi notes of a chord on `root` (root first, ascending).
std::vector<float> chord(float root, Chord quality);
enum class Arp { up, down, up_down };
// `count` notes walking through `notes` spread over `octaves` octaves in that order, repeating.
std::vector<float> arpeggio(std::span<const float> notes, int count, Arp order, int octaves = 1);

// --- Mixing helpers ---

// Adds `src` into `dst` from frame `at`, scaled by `gain`; a mono source into a stereo target is
// balanced by `pan` (-1 left .. 1 right, 0 both at full). With `wrap`, what runs past the end of
// `dst` continues from its start (for loops); otherwise it is cut off.
void mix_into(Clip& dst, const Clip& src, int64_t at, float gain = 1.0f, float pan = 0.0f, bool wrap = false);
float peak(const Clip& c);
void scale(Clip& c, float gain);
void normalize(Clip& c, float target_peak);
void fade_in(Clip& c, double seconds);
void fade_out(Clip& c, double seconds);
Clip to_stereo(const Clip& mono);
// Runs a one-pole low pass over a loop as if it had always been looping (the filter state at the
// start is the state at the end), so filtering does not break the seam.
void lowpass_loop(Clip& loop, float hz);

// --- Time grid and sequencer ---

struct LoopGrid {
  float bpm = 120.0f;
  int bars = 1;
  int beats_per_bar = 4;
  int steps_per_beat = 4;  // 16ths by default

  int64_t frames() const;  // whole samples of the loop
  int beats() const { return bars * beats_per_bar; }
  int steps() const { return beats() * steps_per_beat; }
  double step_seconds() const { return 60.0 / bpm / steps_per_beat; }
  // Frame of a position in beats from the loop's start, derived from frames() so that positions
  // never drift from the loop length.
  int64_t frame_at(double beat) const;
  // Frame of a step; `swing` (0 .. 0.5) delays every odd step by that share of a step.
  int64_t step_frame(int step, float swing = 0.0f, int per_beat = 0) const;
};

// A row of a drum pattern. Each character is a step: 'X' full, 'x' 0.8, 'o' 0.5, '.' or '-'
// rest; spaces and '|' are ignored. The row repeats until the loop is filled.
struct Track {
  const Clip* sound = nullptr;
  std::string steps;
  float gain = 1.0f;
  float pan = 0.0f;
  int per_beat = 0;  // steps per beat of this row, 0 = the grid's (6 gives 16th triplets)
};

struct Pattern {
  std::vector<Track> tracks;
  float swing = 0.0f;
};

Clip render_pattern(const Pattern& pattern, const LoopGrid& grid, int channels = 2);
// Adds a pattern into an existing loop (its length must be grid.frames()).
void sequence_into(Clip& loop, const Pattern& pattern, const LoopGrid& grid);

// A note on the grid: starts at `step`, held `steps` steps.
struct NoteEvent {
  double step = 0;
  double steps = 1;
  float midi = 60.0f;
  float velocity = 1.0f;
};
// Renders each note with `inst` and adds it into the loop with wrap-around. Identical notes are
// rendered once.
void play_notes(Clip& loop, const LoopGrid& grid, const Instrument& inst, std::span<const NoteEvent> notes,
                float pan = 0.0f, float swing = 0.0f);

}  // namespace rt::synth
