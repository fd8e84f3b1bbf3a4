// The synthesizer: oscillators, noise, envelopes, filters, instruments and loops.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "runtime/audio/synth.h"
#include "tests/runtime/audio_support.h"

namespace {

using namespace rt;
using namespace rt::synth;
using namespace audio_testing;

// --- Synthesizer ---

TEST(Synth, SameParametersGiveTheSameSamples) {
  Instrument additive;
  additive.partials = {1, 0.5f, 0.25f};
  additive.partial_damping = 2;
  Instrument moving;
  moving.wave = Wave::saw;
  moving.unison = 3;
  moving.detune_cents = 20;
  moving.lowpass = 800;
  moving.filter_env = 3;
  moving.glide = 5;
  moving.vibrato_hz = 5;
  moving.vibrato_cents = 30;
  moving.noise = 0.2f;
  moving.drive = 1;
  LoopGrid g;
  g.bpm = 97;
  const std::vector<std::pair<const char*, std::function<Clip()>>> makers = {
      {"kick", [] { return kick(); }},
      {"snare", [] { return snare(); }},
      {"closed hat", [] { return hat(closed_hat()); }},
      {"cymbal", [] { return hat(cymbal()); }},
      {"clap", [] { return clap(); }},
      {"additive note", [&] { return render_note(additive, 60, 0.3); }},
      {"moving note", [&] { return render_note(moving, 48, 0.3); }},
      {"pattern",
       [&] {
         static const Clip k = kick(), s = snare();
         return render_pattern({{{&k, "X..x"}, {&s, "..X."}}, 0.1f}, g);
       }},
  };
  for (const auto& [name, make] : makers) {
    SCOPED_TRACE(name);
    Clip a = make(), b = make();
    ASSERT_GT(a.frames(), 0);
    EXPECT_GT(peak(a), 0.05f);
    EXPECT_EQ(a.samples, b.samples);
  }
  Snare s1, s2;
  s2.seed = s1.seed + 1;
  EXPECT_NE(snare(s1).samples, snare(s2).samples);
}

TEST(Synth, NoiseIsBoundedCentredAndSeeded) {
  for (uint32_t seed : {0u, 1u, 12345u}) {
    SCOPED_TRACE(seed);
    // Two generators with one seed run side by side: the first feeds the statistics, the second
    // must match it draw for draw. A generator stuck at zero would pass the mean check but fail
    // the spread check.
    Noise n(seed), again(seed);
    double sum = 0, sq = 0;
    const int count = 100000;
    for (int i = 0; i < count; ++i) {
      float x = n.next();
      ASSERT_GE(x, -1.0f);
      ASSERT_LT(x, 1.0f);
      ASSERT_EQ(x, again.next());
      sum += x;
      sq += static_cast<double>(x) * x;
    }
    // The spread of a uniform draw is about 0.577, so the mean of 100000 draws strays by roughly
    // 0.577 / 316 = 0.002. The tolerance of 0.01 leaves about five times that.
    EXPECT_NEAR(sum / count, 0.0, 0.01);
    EXPECT_NEAR(std::sqrt(sq / count), 1.0 / std::sqrt(3.0), 0.01);  // uniform on [-1, 1)
  }
  Noise a(1), b(2);
  EXPECT_NE(a.next(), b.next());
}

TEST(Synth, OscillatorsRunAtTheirPitch) {
  for (Wave w : {Wave::sine, Wave::square, Wave::saw, Wave::triangle}) {
    SCOPED_TRACE(static_cast<int>(w));
    // One second of sound. At 44100 samples a second a 441 Hz wave repeats every 100 samples, so
    // rounding of the period can't blur the count.
    Clip c(kSampleRate, 1);
    Osc o(w, 441.0f);
    for (float& x : c.samples) x = o.next();
    EXPECT_NEAR(crossings_hz(c, 0, 1), 441.0, 2.0);
    EXPECT_GT(peak(c), 0.9f);
    EXPECT_LT(peak(c), 1.15f);  // PolyBLEP may overshoot a little, never wildly
  }
  float err = 0;
  for (int i = 0; i < 1000; ++i) {
    // The phase is in cycles, not radians: i = 250 gives p = 0.25, where the sine must be 1.
    float p = i / 1000.0f;
    err = std::max(err, std::fabs(sine(p) - static_cast<float>(std::sin(2 * 3.14159265358979 * p))));
  }
  EXPECT_LT(err, 1e-5f);
}

TEST(Synth, EnvelopeFollowsItsStages) {
  const Adsr adsr{0.01f, 0.05f, 0.5f, 0.1f};
  Envelope env(adsr, 0.2);
  ASSERT_EQ(env.frames(), frames_for(0.2) + frames_for(0.1));
  std::vector<float> lv(static_cast<std::size_t>(env.frames()) + 10);
  for (float& x : lv) x = env.next();
  auto at = [&](double s) { return lv[static_cast<std::size_t>(frames_for(s))]; };
  EXPECT_EQ(lv[0], 0.0f);
  EXPECT_NEAR(at(0.01), 1.0f, 0.01f);
  EXPECT_NEAR(at(0.06), 0.5f, 0.01f);
  EXPECT_NEAR(at(0.15), 0.5f, 1e-6f);
  EXPECT_NEAR(at(0.25), 0.5f * (std::exp(-2.5f) - std::exp(-5.0f)) / (1 - std::exp(-5.0f)), 0.01f);
  for (std::size_t i = static_cast<std::size_t>(env.frames()); i < lv.size(); ++i) EXPECT_EQ(lv[i], 0.0f);
  for (std::size_t i = 1; i < lv.size(); ++i) {
    if (i <= static_cast<std::size_t>(frames_for(0.01)))
      EXPECT_GE(lv[i], lv[i - 1]);
    else
      EXPECT_LE(lv[i], lv[i - 1] + 1e-7f);
  }

  // Let go during the attack: the release starts where the level is, without a jump.
  Envelope early(adsr, 0.005);
  float prev = 0, top = 0, jump = 0;
  for (int64_t i = 0; i < early.frames(); ++i) {
    float x = early.next();
    jump = std::max(jump, std::fabs(x - prev));
    top = std::max(top, x);
    prev = x;
  }
  EXPECT_NEAR(top, 0.5f, 0.01f);
  EXPECT_LT(jump, 2.0f / static_cast<float>(frames_for(0.01)));
}

TEST(Synth, FiltersPassAndStopWhereTheyShould) {
  struct Case {
    const char* name;
    std::function<float(float)> filter;
    float hz;
    float min_gain, max_gain;
  };
  // Each closure owns its filter by value and is mutable, because process changes the filter's
  // memory from sample to sample.
  auto one_pole = [](OnePole f) { return [f](float x) mutable { return f.process(x); }; };
  auto svf = [](Svf::Mode m, float hz) { return [f = Svf(m, hz, 0.707f)](float x) mutable { return f.process(x); }; };
  // The bounds follow the roll-off. One pole at 500 Hz leaves about 500 / 8000 = 0.06 of an 8 kHz
  // tone, while the svf low pass at 1000 Hz falls with the square, to about 1/64 = 0.016.
  const std::vector<Case> cases = {
      {"one-pole low pass 500, 100 Hz", one_pole(OnePole::lowpass(500)), 100, 0.9f, 1.01f},
      {"one-pole low pass 500, 8 kHz", one_pole(OnePole::lowpass(500)), 8000, 0.0f, 0.1f},
      {"one-pole high pass 2000, 100 Hz", one_pole(OnePole::highpass(2000)), 100, 0.0f, 0.08f},
      {"one-pole high pass 2000, 12 kHz", one_pole(OnePole::highpass(2000)), 12000, 0.8f, 1.01f},
      {"svf low 1000, 100 Hz", svf(Svf::Mode::low, 1000), 100, 0.95f, 1.05f},
      {"svf low 1000, 8 kHz", svf(Svf::Mode::low, 1000), 8000, 0.0f, 0.03f},
      {"svf band 1000, 1 kHz", svf(Svf::Mode::band, 1000), 1000, 0.6f, 0.75f},
      {"svf band 1000, 100 Hz", svf(Svf::Mode::band, 1000), 100, 0.0f, 0.15f},
      {"svf high 1000, 100 Hz", svf(Svf::Mode::high, 1000), 100, 0.0f, 0.02f},
      {"svf high 1000, 10 kHz", svf(Svf::Mode::high, 1000), 10000, 0.95f, 1.05f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Clip in = tone(c.hz, 0.5f, 0.5), out = in;
    auto f = c.filter;
    for (float& x : out.samples) x = f(x);
    // The first 0.1 s holds the filter's start-up transient, so both levels are measured after it.
    // Gain is a ratio, which makes the tone's own level drop out.
    const int64_t settled = frames_for(0.1);
    const double gain = rms(out, settled) / rms(in, settled);
    EXPECT_GE(gain, c.min_gain);
    EXPECT_LE(gain, c.max_gain);
  }
}

// Seconds between the first two rising zero crossings after `from`.
double period_after(const Clip& c, double from) {
  std::vector<int64_t> up;
  // Starts no earlier than frame 1 because the test looks back one sample, and stops once two
  // crossings are found.
  for (int64_t i = std::max<int64_t>(frames_for(from), 1); i < c.frames() && up.size() < 2; ++i)
    if (c.samples[i - 1] < 0 && c.samples[i] >= 0) up.push_back(i);
  // Zero means that two crossings were not found, so callers must check for it before they divide
  // by the result.
  return up.size() < 2 ? 0.0 : static_cast<double>(up[1] - up[0]) / kSampleRate;
}

TEST(Synth, KickDropsInPitch) {
  Kick k;
  // Click and drive are off to leave the plain swept tone, whose zero crossings then give its
  // pitch.
  k.click = 0;
  k.drive = 0;
  Clip c = kick(k);
  const double early = period_after(c, 0.0), late = period_after(c, 0.2);
  ASSERT_GT(early, 0.0);
  ASSERT_GT(late, 0.0);
  // The period more than doubles, which is a fall of over an octave. By 0.2 s the sweep must have
  // settled at end_hz.
  EXPECT_LT(2 * early, late);
  EXPECT_NEAR(1.0 / late, k.end_hz, 3.0);
  EXPECT_EQ(c.samples.back(), 0.0f);  // faded to silence, so it can be cut anywhere after
}

TEST(Synth, NoteGlidesIntoItsPitch) {
  Instrument i;
  i.wave = Wave::sine;
  i.glide = 12;  // an octave above, sliding down
  i.glide_time = 0.03f;
  i.env = {0.001f, 0.1f, 1.0f, 0.05f};
  Clip c = render_note(i, 57, 0.5);  // A3, 220 Hz
  // The slide runs from 440 Hz down to 220 Hz in the first 0.03 s, so the average over that
  // stretch lies well above the final pitch.
  EXPECT_GT(crossings_hz(c, 0.0, 0.03), 290.0);
  EXPECT_NEAR(crossings_hz(c, 0.25, 0.45), 220.0, 5.0);
  // Length is gate plus release, as for the envelope; the glide adds nothing to it.
  EXPECT_EQ(c.frames(), frames_for(0.5) + frames_for(0.05));
}

TEST(Synth, ChordsArpeggiosAndPitches) {
  EXPECT_EQ(chord(60, Chord::min7), (std::vector<float>{60, 63, 67, 70}));
  EXPECT_EQ(chord(57, Chord::major), (std::vector<float>{57, 61, 64}));
  const std::vector<float> triad = {60, 64, 67};
  // The turn at the top and the bottom does not repeat the end note, so a triad cycles every four
  // notes: 60, 64, 67, 64.
  EXPECT_EQ(arpeggio(triad, 7, Arp::up_down), (std::vector<float>{60, 64, 67, 64, 60, 64, 67}));
  EXPECT_EQ(arpeggio(triad, 4, Arp::down), (std::vector<float>{67, 64, 60, 67}));
  // The last argument counts octaves: after the triad come the same notes raised by 12.
  EXPECT_EQ(arpeggio(triad, 6, Arp::up, 2), (std::vector<float>{60, 64, 67, 72, 76, 79}));
  EXPECT_FLOAT_EQ(midi_hz(69), 440.0f);
  EXPECT_FLOAT_EQ(midi_hz(57), 220.0f);
}

TEST(Synth, MixIntoPansAndWraps) {
  Clip src = dc(0.5f, 10);
  Clip st(100, 2);
  mix_into(st, src, 0, 1.0f, 1.0f);  // hard right
  EXPECT_EQ(st.at(0, 0), 0.0f);
  EXPECT_EQ(st.at(0, 1), 0.5f);
  mix_into(st, src, 0, 1.0f, 0.0f);  // centre: full on both
  EXPECT_EQ(st.at(5, 0), 0.5f);
  // Mixing adds to what is there: 0.5 from the hard-right pass plus 0.5 from this one.
  EXPECT_EQ(st.at(5, 1), 1.0f);

  Clip wrapped(100, 1), cut(100, 1);
  // Ten samples placed at 95 in a clip of 100: five land on 95 to 99, and the other five go to 0
  // to 4 when wrapping or are dropped when not.
  mix_into(wrapped, src, 95, 1.0f, 0.0f, true);
  mix_into(cut, src, 95, 1.0f, 0.0f, false);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(wrapped.at(i), 0.5f) << i;
    EXPECT_EQ(cut.at(i), 0.0f) << i;
  }
  EXPECT_EQ(wrapped.at(99), 0.5f);
  EXPECT_EQ(cut.at(99), 0.5f);
  EXPECT_EQ(wrapped.at(5), 0.0f);
}

TEST(Synth, LoopGridIsWholeSamplesOfWholeBars) {
  struct Case {
    float bpm;
    int bars;
    int64_t frames;  // bars * 4 beats * 60 / bpm * 44100, rounded
  };
  for (const Case& c : {Case{88, 4, 481091}, Case{120, 2, 176400}, Case{140, 8, 604800}, Case{172, 8, 492279}}) {
    SCOPED_TRACE(c.bpm);
    LoopGrid g;
    g.bpm = c.bpm;
    g.bars = c.bars;
    EXPECT_EQ(g.frames(), c.frames);
    EXPECT_EQ(g.step_frame(0), 0);
    // The step after the last one is the loop's end, so the final step has an end frame like the
    // others.
    EXPECT_EQ(g.step_frame(g.steps()), g.frames());
    for (int s = 1; s <= g.steps(); ++s) ASSERT_GT(g.step_frame(s), g.step_frame(s - 1));
    // Steps never drift: any step is within one sample of its exact time.
    for (int s = 0; s <= g.steps(); ++s)
      ASSERT_NEAR(static_cast<double>(g.step_frame(s)), s * g.step_seconds() * kSampleRate, 1.0);
  }
}

TEST(Synth, PatternTailsWrapAcrossTheSeam) {
  LoopGrid g;
  g.bpm = 120;
  Kick boom;
  boom.decay = 0.4f;  // rings well past the end of the bar
  const Clip k = kick(boom), h = hat(open_hat());
  // Nothing is struck on the first step: what sounds there is the tail of step 14.
  Clip loop = render_pattern({{{&k, "..............X."}, {&h, "..x...x...x....x"}}, 0.0f}, g);
  ASSERT_EQ(loop.frames(), g.frames());
  // Frame 100 lies inside the first step, before any hit of this pattern, so only sound wrapped
  // round from the end can be heard there.
  EXPECT_GT(std::fabs(loop.at(100, 0)), 0.01f);
  EXPECT_LE(seam_jump(loop), max_jump(loop));

  // Cutting the tail at the end instead leaves a step at the seam far above any inside (a kick
  // without its noisy click, whose sample-to-sample steps would hide it).
  boom.click = 0;
  Clip cut(g.frames(), 2);
  mix_into(cut, kick(boom), g.step_frame(14), 1.0f, 0.0f, false);
  EXPECT_GT(seam_jump(cut), 2 * max_jump(cut));
}

TEST(Synth, LowpassOfALoopIsTheLoopFilteredForever) {
  LoopGrid g;
  g.bpm = 100;
  const Clip h = hat(open_hat());
  const Clip loop = render_pattern({{{&h, "x.x.x.x.x.x.x.xX"}}, 0.0f}, g);
  Clip filtered = loop;
  // Works in place, so the dry loop is kept apart for the comparison below.
  lowpass_loop(filtered, 3000);
  // The second of three copies filtered in one run: what a player hears after the first seam.
  for (int ch = 0; ch < 2; ++ch) {
    OnePole lp = OnePole::lowpass(3000);
    // The first pass only charges the filter. A filter started from zero would differ at the head
    // of the loop and click at the seam.
    for (int64_t i = 0; i < loop.frames(); ++i) lp.process(loop.at(i, ch));
    for (int64_t i = 0; i < loop.frames(); ++i) ASSERT_EQ(filtered.at(i, ch), lp.process(loop.at(i, ch))) << i;
  }
  EXPECT_LE(seam_jump(filtered), max_jump(filtered));
  EXPECT_LT(rms(filtered), rms(loop));
}

}  // namespace
