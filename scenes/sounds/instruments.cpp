// The instruments and drum voices the loops and one-shots are played with.
#include <cmath>

#include "scenes/sounds/clips_internal.h"

namespace scenes::clips {

// --- Instruments ---

Instrument keys() {
  // Starts from a default Instrument, as the other builders here do, so a field left unset keeps
  // the struct's own default. The result is returned by value: a caller can adjust its copy, as
  // the hub loop does when it adds vibrato to these keys, without changing the sound anywhere
  // else.
  Instrument i;
  i.partials = {1.0f, 0.45f, 0.12f, 0.18f, 0.05f};
  i.partial_damping = 1.6f;
  i.env = {0.004f, 2.0f, 0.25f, 0.35f};
  i.noise = 0.04f;
  i.gain = 0.22f;
  return i;
}

Instrument piano_voice() {
  Instrument i;
  i.partials = {1.0f, 0.55f, 0.32f, 0.22f, 0.12f, 0.08f, 0.05f, 0.03f};
  i.partial_damping = 1.1f;
  i.env = {0.002f, 3.0f, 0.0f, 0.25f};
  i.noise = 0.06f;
  i.gain = 0.25f;
  return i;
}

Instrument sub_bass() {
  // Plain sine with no filter settings; the drive is the only thing set here that adds colour to
  // it.
  Instrument i;
  i.wave = Wave::sine;
  i.env = {0.006f, 0.25f, 0.85f, 0.08f};
  i.drive = 0.6f;
  i.gain = 0.5f;
  return i;
}

Instrument warm_bass() {
  Instrument i;
  i.wave = Wave::saw;
  i.lowpass = 320.0f;
  i.resonance = 0.9f;
  i.filter_env = 1.5f;
  i.filter_decay = 0.12f;
  i.sub = 0.5f;
  i.env = {0.004f, 0.25f, 0.7f, 0.08f};
  i.gain = 0.35f;
  return i;
}

Instrument bass808() {
  Instrument i;
  i.wave = Wave::sine;
  // The glide is counted in semitones, so 3 starts the note a minor third above its pitch and lets
  // it fall. The beat pad's 808 overrides this with 12 for a full octave.
  i.glide = 3.0f;
  i.glide_time = 0.03f;
  i.drive = 2.0f;
  i.env = {0.003f, 1.2f, 0.6f, 0.2f};
  i.gain = 0.5f;
  return i;
}

Instrument pad() {
  // Carries the lowest gain of the instruments here, 0.12, and the largest first envelope value,
  // 0.35, so it sits behind the other parts instead of marking the beat.
  Instrument i;
  i.wave = Wave::saw;
  i.unison = 4;
  i.detune_cents = 18.0f;
  i.lowpass = 1400.0f;
  i.env = {0.35f, 1.0f, 0.8f, 0.8f};
  i.gain = 0.12f;
  return i;
}

Instrument pluck() {
  Instrument i;
  i.wave = Wave::saw;
  i.unison = 2;
  i.detune_cents = 8.0f;
  i.lowpass = 700.0f;
  i.resonance = 1.2f;
  i.filter_env = 5.0f;
  i.filter_decay = 0.08f;
  i.env = {0.002f, 0.3f, 0.0f, 0.15f};
  i.gain = 0.25f;
  return i;
}

Instrument stab() {
  Instrument i;
  i.wave = Wave::saw;
  i.unison = 3;
  i.detune_cents = 20.0f;
  i.lowpass = 900.0f;
  i.filter_env = 4.0f;
  i.filter_decay = 0.1f;
  i.env = {0.003f, 0.18f, 0.3f, 0.12f};
  i.gain = 0.2f;
  return i;
}

Instrument bell() {
  Instrument i;
  // Every second entry is zero, which leaves only the first, third, fifth and seventh partials
  // sounding.
  i.partials = {1.0f, 0.0f, 0.5f, 0.0f, 0.3f, 0.0f, 0.15f};
  i.partial_damping = 2.0f;
  i.env = {0.002f, 1.5f, 0.0f, 0.6f};
  i.gain = 0.18f;
  return i;
}

Instrument acid(float cutoff) {
  // The cutoff goes into the lowpass unchecked, so keeping it in a sensible range is up to the
  // caller. Resonance and filter envelope are the strongest in this group, so small changes to the
  // cutoff are easy to hear.
  Instrument i;
  i.wave = Wave::saw;
  i.lowpass = cutoff;
  i.resonance = 5.0f;
  i.filter_env = 6.0f;
  i.filter_decay = 0.12f;
  i.env = {0.002f, 0.15f, 0.6f, 0.05f};
  i.drive = 1.2f;
  i.gain = 0.22f;
  return i;
}

Instrument reese() {
  // Uses the widest detune of the unison instruments here, 30 cents or 0.3 of a semitone.
  Instrument i;
  i.wave = Wave::saw;
  i.unison = 4;
  i.detune_cents = 30.0f;
  i.lowpass = 500.0f;
  i.resonance = 0.9f;
  i.sub = 0.6f;
  i.env = {0.01f, 0.3f, 0.9f, 0.1f};
  i.drive = 0.5f;
  i.gain = 0.25f;
  return i;
}

Instrument square_lead() {
  Instrument i;
  i.wave = Wave::square;
  i.lowpass = 3000.0f;
  i.vibrato_hz = 5.5f;
  i.vibrato_cents = 18.0f;
  i.env = {0.01f, 0.2f, 0.7f, 0.15f};
  i.gain = 0.15f;
  return i;
}

Instrument brass() {
  Instrument i;
  i.wave = Wave::saw;
  i.unison = 2;
  i.detune_cents = 10.0f;
  i.lowpass = 1200.0f;
  i.filter_env = 2.0f;
  i.filter_decay = 0.2f;
  i.env = {0.03f, 0.2f, 0.7f, 0.15f};
  i.gain = 0.18f;
  return i;
}

Instrument ney() {
  Instrument i;
  i.partials = {1.0f, 0.2f, 0.1f};
  i.noise = 0.15f;
  i.vibrato_hz = 5.0f;
  i.vibrato_cents = 25.0f;
  i.env = {0.06f, 0.3f, 0.8f, 0.2f};
  i.gain = 0.22f;
  return i;
}

Instrument oud() {
  Instrument i;
  i.wave = Wave::saw;
  i.lowpass = 1500.0f;
  i.resonance = 1.0f;
  i.filter_env = 3.0f;
  i.filter_decay = 0.06f;
  i.env = {0.002f, 0.5f, 0.0f, 0.2f};
  i.gain = 0.25f;
  return i;
}

// --- Drum voices ---

Clip soft_kick() {
  // Fields not set here, such as drop and gain, keep the Kick defaults. The clip is rendered anew
  // on each call, so a loop should fetch it once and reuse it for all its hits.
  Kick k;
  k.start_hz = 140.0f;
  k.end_hz = 50.0f;
  k.decay = 0.2f;
  k.click = 0.15f;
  k.drive = 1.0f;
  return kick(k);
}

Clip punch_kick() {
  Kick k;
  k.start_hz = 170.0f;
  k.end_hz = 52.0f;
  k.decay = 0.18f;
  k.click = 0.35f;
  k.drive = 2.5f;
  return kick(k);
}

Clip long_kick() {
  Kick k;
  k.start_hz = 150.0f;
  k.end_hz = 45.0f;
  k.decay = 0.45f;
  k.drive = 1.8f;
  return kick(k);
}

Clip rim() {
  // A rim click made with the snare generator: tone and noise both get the same very short decay,
  // and a tone mix of 0.7 favours the pitched part. The seed differs from those of the other noise
  // voices set here.
  Snare s;
  s.tone_hz = 480.0f;
  s.tone_decay = 0.02f;
  s.noise_decay = 0.02f;
  s.tone_mix = 0.7f;
  s.gain = 0.5f;
  s.seed = 29;
  return snare(s);
}

Clip tight_snare() {
  Snare s;
  s.tone_hz = 220.0f;
  s.noise_decay = 0.08f;
  s.noise_highpass = 2000.0f;
  s.seed = 31;
  return snare(s);
}

// The DJ tracks' top end: a snare whose noise rings past 2 kHz, a clap pitched where a phone's
// speaker is loudest, and hats that cut through a kick and a bass.
Clip crack_snare() {
  Snare s;
  s.tone_hz = 210.0f;
  s.tone_decay = 0.05f;
  s.noise_decay = 0.14f;
  s.noise_highpass = 1800.0f;
  s.noise_lowpass = 12000.0f;
  s.tone_mix = 0.3f;
  s.gain = 0.9f;
  s.seed = 33;
  return snare(s);
}

Clip bright_clap() {
  Clap c;
  c.bursts = 4;
  c.spacing = 0.009f;
  c.decay = 0.15f;
  c.center_hz = 1900.0f;
  c.q = 0.9f;
  c.gain = 0.9f;
  c.seed = 45;
  return clap(c);
}

Clip crisp_hat(float decay) {
  // Begins with the closed hat's settings and replaces five of them; whatever else that preset
  // sets carries through, so a change to closed_hat() can also alter this voice and the shaker.
  Hat h = closed_hat();
  h.decay = decay;
  h.highpass = 6000.0f;
  h.metal = 0.45f;
  h.gain = 0.6f;
  h.seed = 51;
  return hat(h);
}

Clip shaker() {
  Hat h = closed_hat();
  h.decay = 0.02f;
  h.metal = 0.1f;
  h.highpass = 5000.0f;
  h.gain = 0.25f;
  h.seed = 43;
  return hat(h);
}

// Darbuka strokes: the deep "doum" in the middle of the skin, the sharp "tek" on the rim.
Clip doum() {
  Kick k;
  k.start_hz = 210.0f;
  k.end_hz = 95.0f;
  k.drop = 0.02f;
  k.decay = 0.12f;
  k.click = 0.1f;
  k.drive = 0.3f;
  k.gain = 0.7f;
  return kick(k);
}

Clip tek(float gain) {
  // The gain is a parameter so that one loop can render loud and quiet strokes; the seed is fixed.
  Snare s;
  s.tone_hz = 620.0f;
  s.tone_decay = 0.03f;
  s.noise_decay = 0.025f;
  s.noise_highpass = 3000.0f;
  s.tone_mix = 0.6f;
  s.gain = gain;
  s.seed = 47;
  return snare(s);
}

// Takes the tracks by value and moves them into the pattern. Tracks are built from the addresses
// of clips, so those clips must stay alive until the pattern has been sequenced.
Pattern drums(std::vector<Track> tracks, float swing) { return Pattern{std::move(tracks), swing}; }

// Sets the level by peak alone, unlike finish_track, which aims for an average loudness. It
// belongs last: anything mixed in afterwards could push the loop past kMusicPeak.
Clip finish(Clip loop) {
  normalize(loop, kMusicPeak);
  return loop;
}

Clip soft_limit(Clip c, float ceiling) {
  // A limiter with no memory, so a loop's seam stays whole.
  const float knee = ceiling * 0.7f, room = ceiling - knee;
  for (float& v : c.samples)
    if (std::fabs(v) > knee) v = std::copysign(knee + room * std::tanh((std::fabs(v) - knee) / room), v);
  return c;
}

Clip level(Clip c, float rms_target, float ceiling) {
  // At this loudness a drum hit can stand above the ceiling: it is bent under it, which takes a
  // little from the loudness, so the level is set again.
  for (int pass = 0; pass < 3; ++pass) {
    double sum = 0;
    for (float v : c.samples) sum += static_cast<double>(v) * v;
    const double rms = c.samples.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(c.samples.size()));
    if (rms <= 0) return c;
    scale(c, static_cast<float>(rms_target / rms));
    c = soft_limit(std::move(c), ceiling);
  }
  return c;
}

Clip finish_track(Clip loop) { return level(std::move(loop), kMusicRms, kMusicPeak); }

Clip finish_shot(Clip shot, float db_from_music) {
  return level(std::move(shot), kMusicRms * std::pow(10.0f, db_from_music / 20.0f), kShotPeak);
}

}  // namespace scenes::clips
