// The interface one-shots, the applause and the nine beat-pad samples.
#include <algorithm>
#include <cmath>
#include <vector>

#include "scenes/sounds/clips_internal.h"

namespace scenes::clips {

Clip click_sound() {
  const int64_t n = frames_for(0.03);
  Clip c(n, 1);
  Osc a(Wave::sine, 1800.0f), b(Wave::triangle, 3200.0f);
  Decay body(0.004f), tick(0.0008f);
  Noise nz(3);
  OnePole hp = OnePole::highpass(2000.0f);
  for (int64_t i = 0; i < n; ++i)
    c.samples[i] = (a.next() * 0.6f + b.next() * 0.25f) * body.next() + hp.process(nz.next()) * 0.4f * tick.next();
  fade_out(c, 0.005);
  return finish_shot(std::move(c), -2.0f);
}

Clip coin_sound() {
  Instrument i;
  i.wave = Wave::square;
  i.lowpass = 6000.0f;
  i.env = {0.001f, 0.08f, 0.6f, 0.01f};
  i.gain = 0.3f;
  Clip c(frames_for(0.62), 1);
  mix_into(c, render_note(i, 83, 0.07), 0);
  i.env = {0.001f, 0.4f, 0.0f, 0.1f};
  mix_into(c, render_note(i, 88, 0.45), frames_for(0.07));
  fade_out(c, 0.01);
  return finish_shot(std::move(c), 1.0f);
}

Clip lose_sound() {
  Instrument horn = brass();
  horn.lowpass = 900.0f;
  horn.glide = 0.6f;
  horn.glide_time = 0.05f;
  horn.env = {0.03f, 0.2f, 0.8f, 0.12f};
  Clip c(frames_for(2.1), 1);
  const float notes[3] = {67, 66, 65};
  for (int i = 0; i < 3; ++i) mix_into(c, render_note(horn, notes[i], 0.3), frames_for(0.38 * i));
  horn.vibrato_hz = 6.0f;
  horn.vibrato_cents = 40.0f;
  horn.env.release = 0.35f;
  mix_into(c, render_note(horn, 64, 0.95), frames_for(0.38 * 3));
  fade_out(c, 0.02);
  return finish_shot(std::move(c), -1.0f);
}

// Applause: many hand claps at random times, pitches and places, over a bed of crowd noise.
Clip applause_sound() {
  const double length = 4.0;
  const int64_t n = frames_for(length);
  Clip c(n, 2);
  Noise rnd(101);
  auto unit = [&rnd] { return rnd.next() * 0.5f + 0.5f; };
  std::vector<Clip> hands;
  for (int v = 0; v < 8; ++v) {
    Clap p;
    p.bursts = 1;
    p.decay = 0.006f + 0.01f * unit();
    p.center_hz = 900.0f + 1600.0f * unit();
    p.q = 0.8f + unit();
    p.gain = 0.5f;
    p.seed = 200 + v;
    hands.push_back(clap(p));
  }
  auto swell = [length](double t) {  // rises fast, holds, then thins out
    if (t < 0.3) return t / 0.3;
    if (t < 2.4) return 1.0;
    return std::max(0.0, 1.0 - (t - 2.4) / (length - 2.4));
  };
  const int count = 360;
  for (int i = 0; i < count; ++i) {
    double t = length * unit();
    float g = static_cast<float>(swell(t)) * (0.4f + 0.6f * unit());
    if (g <= 0) continue;
    mix_into(c, hands[rnd.next_u32() % hands.size()], frames_for(t), g, rnd.next() * 0.9f);
  }
  OnePole lp = OnePole::lowpass(2500.0f), hp = OnePole::highpass(300.0f);
  for (int64_t i = 0; i < n; ++i) {
    float bed = hp.process(lp.process(rnd.next())) * 0.15f *
                static_cast<float>(swell(static_cast<double>(i) / rt::kSampleRate));
    c.at(i, 0) += bed;
    c.at(i, 1) += bed * 0.9f;
  }
  fade_out(c, 0.05);
  return finish_shot(std::move(c), 1.0f);
}

Clip pad_kick() {
  Clip c = punch_kick();
  return finish_shot(std::move(c), 0.0f);
}

Clip pad_snare() {
  Clip c = snare();
  return finish_shot(std::move(c), 0.0f);
}

Clip pad_hat() {
  Hat h = closed_hat();
  h.decay = 0.06f;
  Clip c = hat(h);
  return finish_shot(std::move(c), -2.5f);
}

Clip pad_clap() {
  Clip c = clap();
  return finish_shot(std::move(c), -1.0f);
}

Clip pad_808() {
  Instrument i = bass808();
  i.glide = 12.0f;  // drops an octave into the note
  i.glide_time = 0.025f;
  i.drive = 2.5f;
  i.env = {0.002f, 1.0f, 0.7f, 0.3f};
  Clip c = render_note(i, 31, 0.9);
  return finish_shot(std::move(c), -0.5f);
}

// A sung "hey-yo": a buzzing source through three formant band passes that move from the
// vowel "e" to "o".
Clip pad_vocal() {
  const double length = 0.55;
  const int64_t n = frames_for(length);
  Clip c(n, 1);
  Osc src(Wave::saw, 220.0f);
  Noise breath(61);
  const float e_f[3] = {530, 1840, 2480}, o_f[3] = {570, 840, 2410}, amp[3] = {1.0f, 0.5f, 0.25f};
  Svf f[3] = {Svf(Svf::Mode::band, e_f[0], 6), Svf(Svf::Mode::band, e_f[1], 8), Svf(Svf::Mode::band, e_f[2], 10)};
  for (int64_t i = 0; i < n; ++i) {
    const float t = static_cast<float>(i) / rt::kSampleRate;
    const float morph = std::clamp((t - 0.2f) / 0.08f, 0.0f, 1.0f);
    if (i % kControlFrames == 0) {
      for (int j = 0; j < 3; ++j) f[j].set_hz(e_f[j] + (o_f[j] - e_f[j]) * morph);
      float pitch = 220.0f * (1.0f - 0.11f * morph) * (1.0f + 0.01f * sine(t * 5.5f));
      src.set_hz(pitch);
    }
    // Two syllables: a dip in level between them.
    float env = std::min(1.0f, t / 0.015f) * (1.0f - 0.7f * std::exp(-std::pow((t - 0.22f) / 0.03f, 2.0f)));
    env *= std::clamp((static_cast<float>(length) - t) / 0.12f, 0.0f, 1.0f);
    float x = src.next() + breath.next() * 0.15f;
    float y = 0;
    for (int j = 0; j < 3; ++j) y += f[j].process(x) * amp[j];
    c.samples[i] = y * env;
  }
  return finish_shot(std::move(c), 0.0f);
}

// A scratch: a tone-and-noise "record" dragged forward and back twice; pitch, brightness and
// level follow the hand's speed.
Clip pad_scratch() {
  const double length = 0.6;
  const int64_t n = frames_for(length);
  Clip c(n, 1);
  Osc tone(Wave::saw, 300.0f);
  Noise nz(71);
  Svf bp(Svf::Mode::band, 1500.0f, 1.5f);
  float speed = 0;
  for (int64_t i = 0; i < n; ++i) {
    const float t = static_cast<float>(i) / rt::kSampleRate;
    if (i % kControlFrames == 0) {
      speed = std::fabs(sine(2.0f * t / static_cast<float>(length)));  // four strokes
      tone.set_hz(120.0f + 700.0f * speed);
      bp.set_hz(400.0f + 3000.0f * speed);
    }
    float x = tone.next() * 0.5f + nz.next() * 0.7f;
    c.samples[i] = bp.process(x) * speed;
  }
  fade_in(c, 0.003);
  fade_out(c, 0.01);
  return finish_shot(std::move(c), 0.0f);
}

Clip pad_cymbal() {
  Clip c = hat(cymbal());
  return finish_shot(std::move(c), -2.0f);
}

Clip pad_stab() {
  Instrument i = stab();
  i.env = {0.003f, 0.25f, 0.2f, 0.2f};
  i.filter_env = 6.0f;
  auto notes = chord(60, Chord::minor);
  notes.push_back(72);
  Clip c;
  for (float m : notes) {
    Clip one = render_note(i, m, 0.25);
    if (c.frames() < one.frames()) c = Clip(one.frames(), 1);
    mix_into(c, one, 0);
  }
  return finish_shot(std::move(c), 0.0f);
}

}  // namespace scenes::clips
