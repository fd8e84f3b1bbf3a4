#include "runtime/audio/synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <utility>

namespace rt::synth {

namespace {

constexpr float kFs = static_cast<float>(kSampleRate);
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
constexpr double kTurn = 4294967296.0;  // 2^32: one cycle of the phase accumulator
// Where a curve of exp(-5x) stands at x = 1, about 0.0067. Envelope subtracts it and rescales, so
// that decay and release end on their target instead of just short of it.
const float kE5 = std::exp(-5.0f);

constexpr int kTableBits = 12;
constexpr int kTableSize = 1 << kTableBits;

const std::array<float, kTableSize + 1>& sine_table() {
  static const std::array<float, kTableSize + 1> table = [] {
    std::array<float, kTableSize + 1> t{};
    for (int i = 0; i <= kTableSize; ++i) t[i] = static_cast<float>(std::sin(2.0 * std::numbers::pi * i / kTableSize));
    return t;
  }();
  return table;
}

// Table sine of a 32-bit phase (2^32 = one turn), linearly interpolated.
inline float sine_u32(uint32_t phase) {
  const auto& t = sine_table();
  // The top 12 bits pick the entry and the low 20 the place between two entries. Phase 0x40000000,
  // a quarter turn, gives index 1024 and fraction 0, hence 1.
  uint32_t i = phase >> (32 - kTableBits);
  float frac = static_cast<float>(phase & ((1u << (32 - kTableBits)) - 1)) * (1.0f / (1u << (32 - kTableBits)));
  return t[i] + (t[i + 1] - t[i]) * frac;
}

inline uint32_t phase_inc(float hz) {
  double inc = static_cast<double>(hz) / kSampleRate;
  inc -= std::floor(inc);
  return static_cast<uint32_t>(inc * kTurn);
}

// Correction that rounds off a jump at the phase wrap, within one step dt on either side, to
// reduce aliasing. It rises from 0 to 1 just before the wrap and from -1 back to 0 just after. For
// a saw at t = 0, -1 minus -1 gives 0, the middle of its jump.
inline float poly_blep(float t, float dt) {
  if (dt <= 0) return 0;
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0f;
  }
  if (t > 1.0f - dt) {
    t = (t - 1.0f) / dt;
    return t * t + t + t + 1.0f;
  }
  return 0;
}

// Dividing by tanh(d) keeps an input of 1 at 1 whatever the drive, so more drive bends the wave
// without lowering its peak.
inline float saturate(float x, float drive) {
  if (drive <= 0) return x;
  float d = 1.0f + drive;
  return std::tanh(x * d) / std::tanh(d);
}

}  // namespace

int64_t frames_for(double seconds) { return seconds <= 0 ? 0 : std::llround(seconds * kSampleRate); }

float midi_hz(float note) { return 440.0f * std::exp2((note - 69.0f) / 12.0f); }

float sine(float phase) {
  double turns = phase - std::floor(static_cast<double>(phase));
  return sine_u32(static_cast<uint32_t>(turns * kTurn));
}

// --- Noise ---

Noise::Noise(uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}

// A xorshift step: zero would map to zero for ever, which is why the constructor replaces a zero
// seed.
uint32_t Noise::next_u32() {
  uint32_t x = state_;
  x ^= x << 13;
  x ^= x >> 17;
  x ^= x << 5;
  state_ = x;
  return x;
}

float Noise::next() {
  // 24 high bits spread over [-1, 1).
  return static_cast<float>(next_u32() >> 8) * (2.0f / 16777216.0f) - 1.0f;
}

// --- Oscillator ---

Osc::Osc(Wave wave, float hz, float phase) : wave_(wave) {
  double p = phase - std::floor(static_cast<double>(phase));
  phase_ = static_cast<uint32_t>(p * kTurn);
  set_hz(hz);
}

// Leaves phase_ alone, so the pitch can move in mid-note without a jump in the wave.
void Osc::set_hz(float hz) { inc_ = phase_inc(hz); }

float Osc::next() {
  float out = 0;
  if (wave_ == Wave::sine) {
    out = sine_u32(phase_);
  } else {
    // 24 bits of phase are exact in a float, so t stays below 1 and matches the integer phase.
    constexpr float kInv = 1.0f / 16777216.0f;
    const float t = static_cast<float>(phase_ >> 8) * kInv;
    const float dt = static_cast<float>(inc_ >> 8) * kInv;
    switch (wave_) {
      case Wave::saw: out = 2.0f * t - 1.0f - poly_blep(t, dt); break;
      case Wave::square: {
        out = t < 0.5f ? 1.0f : -1.0f;
        out += poly_blep(t, dt);
        out -= poly_blep(static_cast<float>((phase_ + 0x80000000u) >> 8) * kInv, dt);
        break;
      }
      case Wave::triangle:
        // Starts at 0 rising, like the sine.
        if (t < 0.25f)
          out = 4.0f * t;
        else if (t < 0.75f)
          out = 2.0f - 4.0f * t;
        else
          out = 4.0f * t - 4.0f;
        break;
      case Wave::sine: break;
    }
  }
  phase_ += inc_;
  return out;
}

// --- Envelopes ---

Decay::Decay(float tau_seconds, float start)
    : value_(start), factor_(tau_seconds > 0 ? std::exp(-1.0f / (tau_seconds * kFs)) : 0.0f) {}

Envelope::Envelope(const Adsr& adsr, double held_seconds)
    : adsr_(adsr),
      held_frames_(frames_for(held_seconds)),
      release_frames_(frames_for(adsr.release)),
      attack_frames_(frames_for(adsr.attack)),
      decay_frames_(frames_for(adsr.decay)) {}

float Envelope::next() {
  const int64_t t = t_++;
  // Tested first, so a release of zero frames ends here and never reaches the division by
  // release_frames_.
  if (t >= held_frames_ + release_frames_) {
    level_ = 0;
    return 0;
  }
  if (t < held_frames_) {
    if (t < attack_frames_) {
      level_ = static_cast<float>(t) / static_cast<float>(attack_frames_);
    } else if (t < attack_frames_ + decay_frames_) {
      // The curve is set up on the first frame of decay and then multiplied along, so next() must
      // be called for each frame in turn.
      if (t == attack_frames_) {
        curve_ = 1.0f;
        curve_factor_ = std::exp(-5.0f / static_cast<float>(decay_frames_));
      }
      level_ = adsr_.sustain + (1.0f - adsr_.sustain) * (curve_ - kE5) / (1.0f - kE5);
      curve_ *= curve_factor_;
    } else {
      level_ = adsr_.sustain;
    }
    return level_;
  }
  if (t == held_frames_) {
    // Release starts from the last level reached, not from sustain. With an attack of 100 frames
    // and a note held for 50, it falls from 0.49.
    release_from_ = level_;
    curve_ = 1.0f;
    curve_factor_ = std::exp(-5.0f / static_cast<float>(release_frames_));
  }
  level_ = release_from_ * std::max(0.0f, (curve_ - kE5) / (1.0f - kE5));
  curve_ *= curve_factor_;
  return level_;
}

// --- Filters ---

OnePole::OnePole(bool high, float hz) : high_(high) { set_hz(hz); }
OnePole OnePole::lowpass(float hz) { return OnePole(false, hz); }
OnePole OnePole::highpass(float hz) { return OnePole(true, hz); }

void OnePole::set_hz(float hz) {
  hz = std::clamp(hz, 1.0f, kFs * 0.49f);
  a_ = 1.0f - std::exp(-kTwoPi * hz / kFs);
}

Svf::Svf(Mode mode, float hz, float q) : mode_(mode), q_(q) { set(hz, q); }

// The tangent grows without bound toward half the sample rate, hence the limit at 0.45 of the full
// rate, and the floor on q keeps k_ finite. The filter's memory is left as it is, so a sweep can
// call this between samples.
void Svf::set(float hz, float q) {
  q_ = std::max(q, 0.05f);
  hz = std::clamp(hz, 10.0f, kFs * 0.45f);
  float g = std::tan(std::numbers::pi_v<float> * hz / kFs);
  k_ = 1.0f / q_;
  a1_ = 1.0f / (1.0f + g * (g + k_));
  a2_ = g * a1_;
  a3_ = g * a2_;
}

float Svf::process(float x) {
  float v3 = x - ic2_;
  float v1 = a1_ * ic1_ + a2_ * v3;
  float v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
  ic1_ = 2.0f * v1 - ic1_;
  ic2_ = 2.0f * v2 - ic2_;
  switch (mode_) {
    case Mode::low: return v2;
    case Mode::band: return v1;
    case Mode::high: return x - k_ * v1 - v2;
  }
  return v2;
}

// --- Drums ---

Clip kick(const Kick& k) {
  const int64_t n = frames_for(k.decay * 6.0f + 0.01f);
  Clip out(n, 1);
  Decay amp(k.decay), drop(k.drop), click_env(0.0015f);
  Noise noise(k.seed);
  OnePole click_hp = OnePole::highpass(2500.0f);
  double phase = 0;
  for (int64_t i = 0; i < n; ++i) {
    float hz = k.end_hz + (k.start_hz - k.end_hz) * drop.next();
    float body = sine(static_cast<float>(phase)) * amp.next();
    // Phase is accumulated because the pitch moves: hz times elapsed time would jump whenever hz
    // changed.
    phase += hz / kFs;
    if (phase >= 1.0) phase -= 1.0;
    float click = click_hp.process(noise.next()) * click_env.next() * k.click;
    out.samples[i] = saturate(body + click, k.drive) * k.gain;
  }
  fade_out(out, 0.01);
  return out;
}

Clip snare(const Snare& s) {
  const float len = std::max(s.tone_decay, s.noise_decay) * 6.0f;
  const int64_t n = frames_for(len);
  Clip out(n, 1);
  Decay tone_amp(s.tone_decay), noise_amp(s.noise_decay), bend(0.01f);
  Noise noise(s.seed);
  OnePole hp = OnePole::highpass(s.noise_highpass), lp = OnePole::lowpass(s.noise_lowpass);
  double p1 = 0, p2 = 0;
  for (int64_t i = 0; i < n; ++i) {
    float b = 1.0f + 0.5f * bend.next();
    float hz = s.tone_hz * b;
    float tone = (sine(static_cast<float>(p1)) * 0.7f + sine(static_cast<float>(p2)) * 0.3f) * tone_amp.next();
    p1 += hz / kFs;
    p2 += hz * 1.63f / kFs;
    p1 -= std::floor(p1);
    p2 -= std::floor(p2);
    float nz = lp.process(hp.process(noise.next())) * noise_amp.next() * 1.6f;
    out.samples[i] = saturate(tone * s.tone_mix + nz * (1.0f - s.tone_mix), 0.8f) * s.gain;
  }
  fade_out(out, 0.01);
  return out;
}

Hat closed_hat() { return Hat{}; }

Hat open_hat() {
  Hat h;
  h.decay = 0.22f;
  h.highpass = 6500.0f;
  h.gain = 0.38f;
  h.seed = 38;
  return h;
}

Hat cymbal() {
  Hat h;
  h.decay = 0.8f;
  h.highpass = 4200.0f;
  h.metal = 0.55f;
  h.length = 3.0f;
  h.gain = 0.5f;
  h.seed = 39;
  return h;
}

Clip hat(const Hat& h) {
  const float len = h.length > 0 ? h.length : h.decay * 7.0f + 0.005f;
  const int64_t n = frames_for(len);
  Clip out(n, 1);
  static constexpr float kMetal[6] = {317.0f, 465.5f, 571.3f, 703.9f, 830.1f, 1021.7f};
  std::array<Osc, 6> osc;
  for (int j = 0; j < 6; ++j) osc[j] = Osc(Wave::square, kMetal[j] * 1.9f, 0.13f * j);
  Noise noise(h.seed);
  OnePole hp1 = OnePole::highpass(h.highpass), hp2 = OnePole::highpass(h.highpass);
  Decay amp(h.decay);
  for (int64_t i = 0; i < n; ++i) {
    float m = 0;
    for (auto& o : osc) m += o.next();
    float x = m * (h.metal / 6.0f) + noise.next() * (1.0f - h.metal);
    out.samples[i] = hp2.process(hp1.process(x)) * amp.next() * h.gain * 1.8f;
  }
  fade_out(out, std::min(0.02, len * 0.2));
  return out;
}

Clip clap(const Clap& c) {
  // Bursts start at multiples of spacing and the last one is the tail: 4 bursts at 0.01 s put it
  // at 0.03 s. With no bursts the clip is silent.
  const float tail_start = c.spacing * static_cast<float>(std::max(c.bursts - 1, 0));
  const int64_t n = frames_for(tail_start + c.decay * 6.0f);
  Clip out(n, 1);
  Noise noise(c.seed);
  Svf bp(Svf::Mode::band, c.center_hz, c.q);
  OnePole hp = OnePole::highpass(500.0f);
  for (int64_t i = 0; i < n; ++i) {
    float t = static_cast<float>(i) / kFs;
    float env = 0;
    for (int b = 0; b < c.bursts; ++b) {
      float tb = c.spacing * static_cast<float>(b);
      if (t < tb) break;
      float tau = b == c.bursts - 1 ? c.decay : c.burst_decay;
      // The strongest burst wins instead of the sum, so overlapping bursts cannot raise the
      // envelope above 1.
      env = std::max(env, std::exp(-(t - tb) / tau));
    }
    out.samples[i] = hp.process(bp.process(noise.next())) * env * c.gain * 2.5f;
  }
  fade_out(out, 0.01);
  return out;
}

// --- Notes ---

Clip render_note(const Instrument& inst, float midi, double held, float velocity) {
  Envelope env(inst.env, held);
  const int64_t n = env.frames();
  Clip out(n, 1);
  if (n == 0) return out;
  const float hz = midi_hz(midi);
  Noise noise(inst.seed);

  // Oscillator bank: partials or unison voices, plus the sub.
  struct Partial {
    Osc osc;
    float ratio;
    float amp;
    float decay;  // per-frame factor
  };
  std::vector<Partial> bank;
  if (!inst.partials.empty()) {
    for (std::size_t k = 0; k < inst.partials.size(); ++k) {
      float ratio = static_cast<float>(k + 1);
      // Partials near or above half the sample rate would fold back as false tones. For a note of
      // 3000 Hz the sixth, 18000 Hz, stays and the seventh, 21000 Hz, goes.
      if (hz * ratio > kFs * 0.45f || inst.partials[k] == 0.0f) continue;
      float factor = std::exp(-inst.partial_damping * ratio / kFs);
      bank.push_back({Osc(Wave::sine, hz * ratio, 0.0f), ratio, inst.partials[k], factor});
    }
  } else {
    int u = std::max(inst.unison, 1);
    for (int v = 0; v < u; ++v) {
      // Voices spread evenly about the pitch: 3 voices with 20 cents of detune sit at -10, 0 and
      // 10. A single voice is handled apart, since u - 1 would divide by zero.
      float cents = u == 1 ? 0.0f : inst.detune_cents * (static_cast<float>(v) / (u - 1) - 0.5f);
      float ratio = std::exp2(cents / 1200.0f);
      float phase = u == 1 ? 0.0f : static_cast<float>(noise.next_u32() >> 8) / 16777216.0f;
      bank.push_back({Osc(inst.wave, hz * ratio, phase), ratio, 1.0f / std::sqrt(static_cast<float>(u)), 1.0f});
    }
  }
  if (inst.sub > 0) bank.push_back({Osc(Wave::sine, hz * 0.5f, 0.0f), 0.5f, inst.sub, 1.0f});

  const bool filtered = inst.lowpass > 0;
  Svf lp(Svf::Mode::low, filtered ? inst.lowpass : 1000.0f, inst.resonance);
  // The sweeps advance once per control tick.
  Decay filter_env(inst.filter_decay / kControlFrames), glide(inst.glide_time / kControlFrames), breath(0.012f);
  OnePole breath_hp = OnePole::highpass(1500.0f);
  const bool moving_pitch = inst.glide != 0 || (inst.vibrato_hz > 0 && inst.vibrato_cents > 0);
  double vib_phase = 0;

  for (int64_t i = 0; i < n; ++i) {
    if (i % kControlFrames == 0) {
      // Control-rate updates: pitch sweep, vibrato, filter sweep.
      const float fe = filter_env.next();
      const float gl = glide.next();
      if (moving_pitch) {
        // glide is an offset in semitones that dies away with gl: -12 with gl at 1 is an octave
        // below, where r is 0.5.
        float semis = inst.glide * gl;
        if (inst.vibrato_hz > 0) {
          // Vibrato fades in over the first 0.2 s, as a singer or player would.
          float depth = std::min(1.0f, static_cast<float>(i) / (0.2f * kFs));
          semis += inst.vibrato_cents / 100.0f * depth * sine(static_cast<float>(vib_phase));
          vib_phase += inst.vibrato_hz * kControlFrames / kFs;
        }
        float r = std::exp2(semis / 12.0f);
        for (auto& p : bank) p.osc.set_hz(hz * p.ratio * r);
      }
      if (filtered && inst.filter_env > 0) lp.set_hz(inst.lowpass * (1.0f + inst.filter_env * fe));
      // Harmonics that have died away cost time and add nothing.
      std::erase_if(bank, [](const Partial& p) { return p.decay < 1.0f && p.amp < 1e-4f; });
    }
    float x = 0;
    for (auto& p : bank) {
      x += p.osc.next() * p.amp;
      p.amp *= p.decay;
    }
    if (inst.noise > 0) x += breath_hp.process(noise.next()) * breath.next() * inst.noise;
    if (filtered) x = lp.process(x);
    x = saturate(x, inst.drive);
    // The envelope and velocity come after saturate(), so the tone does not depend on how loud the
    // note is. play_notes() needs this: it renders a note once and scales it per event.
    out.samples[i] = x * env.next() * inst.gain * velocity;
  }
  return out;
}

std::vector<float> chord(float root, Chord quality) {
  std::vector<int> iv;
  switch (quality) {
    case Chord::major: iv = {0, 4, 7}; break;
    case Chord::minor: iv = {0, 3, 7}; break;
    case Chord::dom7: iv = {0, 4, 7, 10}; break;
    case Chord::maj7: iv = {0, 4, 7, 11}; break;
    case Chord::min7: iv = {0, 3, 7, 10}; break;
    case Chord::min9: iv = {0, 3, 7, 10, 14}; break;
    case Chord::sus2: iv = {0, 2, 7}; break;
    case Chord::sus4: iv = {0, 5, 7}; break;
    case Chord::dim: iv = {0, 3, 6}; break;
  }
  std::vector<float> out;
  for (int i : iv) out.push_back(root + static_cast<float>(i));
  return out;
}

std::vector<float> arpeggio(std::span<const float> notes, int count, Arp order, int octaves) {
  std::vector<float> cycle;
  for (int o = 0; o < std::max(octaves, 1); ++o)
    for (float n : notes) cycle.push_back(n + 12.0f * static_cast<float>(o));
  if (order == Arp::down) std::reverse(cycle.begin(), cycle.end());
  // The way down leaves out both ends so that they do not sound twice in a row: 60, 64, 67 becomes
  // 60, 64, 67, 64. The size test also keeps size() - 2 from underflowing.
  if (order == Arp::up_down && cycle.size() > 2)
    for (std::size_t i = cycle.size() - 2; i >= 1; --i) {
      const float n = cycle[i];
      cycle.push_back(n);
    }
  std::vector<float> out;
  if (cycle.empty()) return out;
  for (int i = 0; i < count; ++i) out.push_back(cycle[static_cast<std::size_t>(i) % cycle.size()]);
  return out;
}

// --- Mixing helpers ---

void mix_into(Clip& dst, const Clip& src, int64_t at, float gain, float pan, bool wrap) {
  const int64_t n = dst.frames();
  const int64_t m = src.frames();
  if (n == 0 || m == 0) return;
  int64_t i0 = 0;
  int64_t d = at;
  if (wrap) {
    // The remainder takes the sign of at, so n is added back: -50 in a loop of 1000 frames starts
    // at 950.
    d = ((at % n) + n) % n;
  } else if (d < 0) {
    i0 = -d;
    d = 0;
  }
  // The centre plays both sides at full gain and panning only lowers the far side: pan 0.5 gives
  // 0.5 left and 1 right.
  const float gl = gain * std::min(1.0f, 1.0f - pan);
  const float gr = gain * std::min(1.0f, 1.0f + pan);
  float* out = dst.samples.data();
  const float* in = src.samples.data();
  for (int64_t i = i0; i < m; ++i) {
    if (dst.channels == 2) {
      float l = src.channels == 2 ? in[2 * i] : in[i];
      float r = src.channels == 2 ? in[2 * i + 1] : in[i];
      out[2 * d] += l * gl;
      out[2 * d + 1] += r * gr;
    } else {
      float x = src.channels == 2 ? 0.5f * (in[2 * i] + in[2 * i + 1]) : in[i];
      out[d] += x * gain;
    }
    if (++d == n) {
      if (!wrap) break;
      d = 0;
    }
  }
}

float peak(const Clip& c) {
  float p = 0;
  for (float x : c.samples) p = std::max(p, std::fabs(x));
  return p;
}

void scale(Clip& c, float gain) {
  for (float& x : c.samples) x *= gain;
}

void normalize(Clip& c, float target_peak) {
  float p = peak(c);
  if (p > 0) scale(c, target_peak / p);
}

void fade_in(Clip& c, double seconds) {
  const int64_t f = std::min(frames_for(seconds), c.frames());
  for (int64_t i = 0; i < f; ++i)
    for (int ch = 0; ch < c.channels; ++ch) c.at(i, ch) *= static_cast<float>(i) / static_cast<float>(f);
}

// Counts back from the end, so the very last frame is multiplied by 0. A clip shorter than the
// fade is faded over its whole length.
void fade_out(Clip& c, double seconds) {
  const int64_t n = c.frames();
  const int64_t f = std::min(frames_for(seconds), n);
  for (int64_t i = 0; i < f; ++i)
    for (int ch = 0; ch < c.channels; ++ch) c.at(n - 1 - i, ch) *= static_cast<float>(i) / static_cast<float>(f);
}

Clip to_stereo(const Clip& mono) {
  if (mono.channels == 2) return mono;
  Clip out(mono.frames(), 2);
  for (int64_t i = 0; i < mono.frames(); ++i) out.at(i, 0) = out.at(i, 1) = mono.samples[i];
  return out;
}

void lowpass_loop(Clip& loop, float hz) {
  const int64_t n = loop.frames();
  // Each channel goes round twice. The first pass changes no samples; it only leaves the filter as
  // it would be after an earlier round, so frame 0 follows the last frame without a step at the
  // seam.
  for (int ch = 0; ch < loop.channels; ++ch) {
    OnePole lp = OnePole::lowpass(hz);
    for (int64_t i = 0; i < n; ++i) lp.process(loop.at(i, ch));  // settle on the loop's end
    for (int64_t i = 0; i < n; ++i) loop.at(i, ch) = lp.process(loop.at(i, ch));
  }
}

// --- Grid and sequencer ---

int64_t LoopGrid::frames() const {
  return std::llround(static_cast<double>(beats()) * 60.0 / static_cast<double>(bpm) * kSampleRate);
}

// Goes through the rounded length, so the end of the last beat falls exactly on frames(). At 130
// bpm, 4 beats are 81415 frames and beat 1 falls on 20354.
int64_t LoopGrid::frame_at(double beat) const {
  return std::llround(beat * static_cast<double>(frames()) / static_cast<double>(beats()));
}

int64_t LoopGrid::step_frame(int step, float swing, int per_beat) const {
  const int pb = per_beat > 0 ? per_beat : steps_per_beat;
  double beat = static_cast<double>(step) / pb;
  // Swing delays the odd steps by a fraction of a step: at 4 per beat with 0.2, step 1 moves from
  // beat 0.25 to 0.3.
  if (swing != 0 && (step & 1)) beat += static_cast<double>(swing) / pb;
  return frame_at(beat);
}

Clip render_pattern(const Pattern& pattern, const LoopGrid& grid, int channels) {
  Clip loop(grid.frames(), channels);
  sequence_into(loop, pattern, grid);
  return loop;
}

void sequence_into(Clip& loop, const Pattern& pattern, const LoopGrid& grid) {
  for (const Track& track : pattern.tracks) {
    if (!track.sound) continue;
    std::vector<float> hits;
    for (char ch : track.steps) {
      switch (ch) {
        case 'X': hits.push_back(1.0f); break;
        case 'x': hits.push_back(0.8f); break;
        case 'o': hits.push_back(0.5f); break;
        case '.':
        case '-': hits.push_back(0.0f); break;
        default: break;
      }
    }
    if (hits.empty()) continue;
    const int pb = track.per_beat > 0 ? track.per_beat : grid.steps_per_beat;
    const int total = grid.beats() * pb;
    for (int s = 0; s < total; ++s) {
      // A short pattern repeats until the loop is full, and one that does not divide the steps
      // evenly is cut: 3 steps over 16 stop after the first of the sixth round.
      float g = hits[static_cast<std::size_t>(s) % hits.size()];
      if (g <= 0) continue;
      mix_into(loop, *track.sound, grid.step_frame(s, pattern.swing, pb), g * track.gain, track.pan, true);
    }
  }
}

void play_notes(Clip& loop, const LoopGrid& grid, const Instrument& inst, std::span<const NoteEvent> notes, float pan,
                float swing) {
  // Velocity only scales a note, so notes differing in it share one rendering.
  std::map<std::pair<float, double>, Clip> rendered;
  for (const NoteEvent& e : notes) {
    auto key = std::make_pair(e.midi, e.steps);
    auto it = rendered.find(key);
    if (it == rendered.end())
      it = rendered.emplace(key, render_note(inst, e.midi, e.steps * grid.step_seconds())).first;
    double beat = e.step / grid.steps_per_beat;
    double whole = std::floor(e.step);
    if (swing != 0 && whole == e.step && (static_cast<int64_t>(whole) & 1)) beat += swing / grid.steps_per_beat;
    mix_into(loop, it->second, grid.frame_at(beat), e.velocity, pan, true);
  }
}

}  // namespace rt::synth
