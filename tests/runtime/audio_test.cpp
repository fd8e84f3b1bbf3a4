// The synthesizer, the clip bank file and the mixer.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <thread>

#include "runtime/audio/clip.h"
#include "runtime/audio/mixer.h"
#include "runtime/audio/synth.h"
#include "tests/support/temp_folder.h"

namespace {

using namespace rt;
using namespace rt::synth;

// Checks synthesis, the clip bank file and the mixer by rendering short signals and measuring the
// samples that come out. The helpers make steady and sine clips, pull a mixer through `run` block
// by block, and reduce the result to jumps, pitch or loudness, which the tests hold against
// bounds. Mixer tests first add clips by name, then start one-shots or numbered sources, then mix.
// Voices move on by the frames mixed, so a test has to run past `kFadeFrames` before it can expect
// a settled level. Steady clips turn expected levels into plain sums and show a cut as a jump.
Clip dc(float v, int64_t frames, int channels = 1) {
  Clip c(frames, channels);
  std::fill(c.samples.begin(), c.samples.end(), v);
  return c;
}

// Starts a new oscillator on each call, so two calls with equal arguments give equal clips; the
// tests that compare two mixers depend on that.
Clip tone(float hz, float amp, double seconds) {
  Clip c(frames_for(seconds), 1);
  Osc o(Wave::sine, hz);
  for (float& x : c.samples) x = amp * o.next();
  return c;
}

// Mixes `frames` frames in device-sized blocks and returns the interleaved stereo output.
std::vector<float> run(Mixer& m, int frames, int block = 256) {
  std::vector<float> out(2 * static_cast<std::size_t>(frames));
  // The last block is cut to what is left: 2000 frames go as seven blocks of 256 and one of 208.
  // The offset is doubled because each frame holds two floats.
  for (int done = 0; done < frames; done += block) m.mix(out.data() + 2 * done, std::min(block, frames - done));
  return out;
}

// Compares each frame with the one before it in a single channel, so `from` is raised to at least
// 1. A buffer of fewer than two frames gives 0.
float max_jump(const std::vector<float>& stereo, int channel, std::size_t from = 1) {
  float j = 0;
  for (std::size_t i = std::max<std::size_t>(from, 1); i < stereo.size() / 2; ++i)
    j = std::max(j, std::fabs(stereo[2 * i + channel] - stereo[2 * (i - 1) + channel]));
  return j;
}

// Looks at steps inside the clip only, channel by channel. The step from the last frame back to
// the first is left to `seam_jump`, so the two can be compared.
float max_jump(const Clip& c) {
  float j = 0;
  for (int64_t i = 1; i < c.frames(); ++i)
    for (int ch = 0; ch < c.channels; ++ch) j = std::max(j, std::fabs(c.at(i, ch) - c.at(i - 1, ch)));
  return j;
}

// The step a looping player makes from the last frame to the first, largest over the channels. The
// clip must hold at least one frame.
float seam_jump(const Clip& c) {
  float j = 0;
  for (int ch = 0; ch < c.channels; ++ch) j = std::max(j, std::fabs(c.at(0, ch) - c.at(c.frames() - 1, ch)));
  return j;
}

// Rising zero crossings per second over [from, to) seconds.
double crossings_hz(const Clip& c, double from, double to) {
  // Only the end is clamped to the clip. The division below uses the clamped span, so a window
  // reaching past the end still gives a rate over what was scanned.
  int64_t a = frames_for(from), b = std::min(frames_for(to), c.frames());
  int n = 0;
  // Zero counts as the upper side, so a sample of exactly zero is counted once. Samples are
  // indexed by frame, which is right for mono clips only.
  for (int64_t i = a + 1; i < b; ++i) n += c.samples[i - 1] < 0 && c.samples[i] >= 0;
  return n / (static_cast<double>(b - a) / kSampleRate);
}

// `from` lets a caller leave out a filter's settling time. It must lie below the frame count,
// since the mean divides by the frames that remain.
double rms(const Clip& c, int64_t from = 0) {
  double s = 0;
  for (int64_t i = from; i < c.frames(); ++i) s += static_cast<double>(c.samples[i]) * c.samples[i];
  return std::sqrt(s / static_cast<double>(c.frames() - from));
}

// --- Synthesizer ---

TEST(Synth, SameParametersGiveTheSameSamples) {
  Instrument additive;
  additive.partials = {1, 0.5f, 0.25f};
  additive.partial_damping = 2;
  // Switches on detuned voices, a moving filter, glide, vibrato, noise and drive together, so
  // state left over from an earlier render in any of them would show as a difference.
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
  // Functions rather than finished clips, because each sound has to be rendered twice from the
  // start.
  const std::vector<std::pair<const char*, std::function<Clip()>>> makers = {
      {"kick", [] { return kick(); }},
      {"snare", [] { return snare(); }},
      {"closed hat", [] { return hat(closed_hat()); }},
      {"cymbal", [] { return hat(cymbal()); }},
      {"clap", [] { return clap(); }},
      {"additive note", [&] { return render_note(additive, 60, 0.3); }},
      {"moving note", [&] { return render_note(moving, 48, 0.3); }},
      {"pattern", [&] {
         // The pattern takes the addresses of these clips. Being static, they are rendered once
         // and serve both calls, so this case compares the pattern rendering alone.
         static const Clip k = kick(), s = snare();
         return render_pattern({{{&k, "X..x"}, {&s, "..X."}}, 0.1f}, g);
       }},
  };
  for (const auto& [name, make] : makers) {
    SCOPED_TRACE(name);
    Clip a = make(), b = make();
    ASSERT_GT(a.frames(), 0);
    // Two silent clips would also be equal, so the sound must first be loud enough to mean
    // something.
    EXPECT_GT(peak(a), 0.05f);
    EXPECT_EQ(a.samples, b.samples);
  }
  Snare s1, s2;
  // Only the seed differs, so unequal samples show that it reaches the snare's noise.
  s2.seed = s1.seed + 1;
  EXPECT_NE(snare(s1).samples, snare(s2).samples);
}

TEST(Synth, NoiseIsBoundedCentredAndSeeded) {
  // Seed 0 is included because some kinds of generator stick when their state is zero.
  for (uint32_t seed : {0u, 1u, 12345u}) {
    SCOPED_TRACE(seed);
    Noise n(seed), again(seed);
    double sum = 0, sq = 0;
    const int count = 100000;
    for (int i = 0; i < count; ++i) {
      float x = n.next();
      ASSERT_GE(x, -1.0f);
      ASSERT_LT(x, 1.0f);
      // The second generator is stepped in lockstep with the first, so one seed has to repeat the
      // whole run and not just its first value.
      ASSERT_EQ(x, again.next());
      sum += x;
      sq += static_cast<double>(x) * x;
    }
    // The mean of 100000 uniform samples strays by about 0.577 / sqrt(100000) = 0.0018, so 0.01
    // leaves more than five times that.
    EXPECT_NEAR(sum / count, 0.0, 0.01);
    EXPECT_NEAR(std::sqrt(sq / count), 1.0 / std::sqrt(3.0), 0.01);  // uniform on [-1, 1)
  }
  Noise a(1), b(2);
  EXPECT_NE(a.next(), b.next());
}

TEST(Synth, OscillatorsRunAtTheirPitch) {
  for (Wave w : {Wave::sine, Wave::square, Wave::saw, Wave::triangle}) {
    SCOPED_TRACE(static_cast<int>(w));
    // The clip is exactly one second long, so the number of rising crossings is the frequency
    // itself.
    Clip c(kSampleRate, 1);
    Osc o(w, 441.0f);
    for (float& x : c.samples) x = o.next();
    EXPECT_NEAR(crossings_hz(c, 0, 1), 441.0, 2.0);
    EXPECT_GT(peak(c), 0.9f);
    EXPECT_LT(peak(c), 1.15f);  // PolyBLEP may overshoot a little, never wildly
  }
  float err = 0;
  for (int i = 0; i < 1000; ++i) {
    // `sine` takes its phase in turns, not radians: p = 0.25 is a quarter of a cycle. The loop
    // covers one whole cycle in thousandths.
    float p = i / 1000.0f;
    err = std::max(err, std::fabs(sine(p) - static_cast<float>(std::sin(2 * 3.14159265358979 * p))));
  }
  EXPECT_LT(err, 1e-5f);
}

TEST(Synth, EnvelopeFollowsItsStages) {
  // Attack 0.01 s, decay 0.05 s to level 0.5, release 0.1 s. With the note held for 0.2 s, the
  // peak falls at 0.01, the sustain begins at 0.06 and the release runs from 0.2 to 0.3.
  const Adsr adsr{0.01f, 0.05f, 0.5f, 0.1f};
  Envelope env(adsr, 0.2);
  ASSERT_EQ(env.frames(), frames_for(0.2) + frames_for(0.1));
  // Ten frames more than the envelope lasts, to see that it stays at zero when read past its end.
  std::vector<float> lv(static_cast<std::size_t>(env.frames()) + 10);
  for (float& x : lv) x = env.next();
  auto at = [&](double s) { return lv[static_cast<std::size_t>(frames_for(s))]; };
  EXPECT_EQ(lv[0], 0.0f);
  EXPECT_NEAR(at(0.01), 1.0f, 0.01f);
  EXPECT_NEAR(at(0.06), 0.5f, 0.01f);
  EXPECT_NEAR(at(0.15), 0.5f, 1e-6f);
  // The release is an exponential shifted and scaled to reach exactly zero. Halfway through it,
  // exp(-2.5) = 0.082 and exp(-5) = 0.0067, which gives 0.5 * 0.0754 / 0.9933 = 0.038.
  EXPECT_NEAR(at(0.25), 0.5f * (std::exp(-2.5f) - std::exp(-5.0f)) / (1 - std::exp(-5.0f)), 0.01f);
  for (std::size_t i = static_cast<std::size_t>(env.frames()); i < lv.size(); ++i) EXPECT_EQ(lv[i], 0.0f);
  for (std::size_t i = 1; i < lv.size(); ++i) {
    // The level may only rise up to the end of the attack. After that it may only fall or hold,
    // with 1e-7 allowed for rounding.
    if (i <= static_cast<std::size_t>(frames_for(0.01))) EXPECT_GE(lv[i], lv[i - 1]);
    else EXPECT_LE(lv[i], lv[i - 1] + 1e-7f);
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
  // Released after 0.005 s of a 0.01 s attack, the level gets only halfway up.
  EXPECT_NEAR(top, 0.5f, 0.01f);
  // One attack step is 1 / 441 of full scale. Twice that is the bound, so a release that began
  // from the full or the sustain level would have to keep within it as well.
  EXPECT_LT(jump, 2.0f / static_cast<float>(frames_for(0.01)));
}

TEST(Synth, FiltersPassAndStopWhereTheyShould) {
  struct Case {
    const char* name;
    std::function<float(float)> filter;
    float hz;
    float min_gain, max_gain;
  };
  // The filter is captured by value and the lambda is mutable, because `process` changes the
  // filter's state. Each case therefore owns its filter.
  auto one_pole = [](OnePole f) { return [f](float x) mutable { return f.process(x); }; };
  auto svf = [](Svf::Mode m, float hz) { return [f = Svf(m, hz, 0.707f)](float x) mutable { return f.process(x); }; };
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
    // The first 0.1 s is left out of both measurements, so the filter's start-up does not count
    // towards its steady gain.
    const int64_t settled = frames_for(0.1);
    const double gain = rms(out, settled) / rms(in, settled);
    EXPECT_GE(gain, c.min_gain);
    EXPECT_LE(gain, c.max_gain);
  }
}

// Seconds between the first two rising zero crossings after `from`.
double period_after(const Clip& c, double from) {
  std::vector<int64_t> up;
  // Starts no earlier than frame 1, since each test reads the sample before. It stops at the
  // second crossing, so only one period is measured.
  for (int64_t i = std::max<int64_t>(frames_for(from), 1); i < c.frames() && up.size() < 2; ++i)
    if (c.samples[i - 1] < 0 && c.samples[i] >= 0) up.push_back(i);
  // Returns 0 when fewer than two crossings are found. Callers must check for that before they
  // divide by the result.
  return up.size() < 2 ? 0.0 : static_cast<double>(up[1] - up[0]) / kSampleRate;
}

TEST(Synth, KickDropsInPitch) {
  Kick k;
  // Click and drive are turned off so that the zero crossings come from the falling tone alone.
  k.click = 0;
  k.drive = 0;
  Clip c = kick(k);
  const double early = period_after(c, 0.0), late = period_after(c, 0.2);
  ASSERT_GT(early, 0.0);
  ASSERT_GT(late, 0.0);
  // The first period must be less than half the later one, which means the pitch falls by more
  // than an octave.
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
  // In 0.03 s one crossing counts for 33 Hz, so passing 290 takes nine crossings; a steady 220 Hz
  // would give six or seven.
  EXPECT_GT(crossings_hz(c, 0.0, 0.03), 290.0);
  // Over 0.2 s one crossing counts for 5 Hz: 44 of them make 220, and the tolerance allows one
  // either way.
  EXPECT_NEAR(crossings_hz(c, 0.25, 0.45), 220.0, 5.0);
  // The release is added after the 0.5 s the note is held, not taken out of it.
  EXPECT_EQ(c.frames(), frames_for(0.5) + frames_for(0.05));
}

TEST(Synth, ChordsArpeggiosAndPitches) {
  EXPECT_EQ(chord(60, Chord::min7), (std::vector<float>{60, 63, 67, 70}));
  EXPECT_EQ(chord(57, Chord::major), (std::vector<float>{57, 61, 64}));
  const std::vector<float> triad = {60, 64, 67};
  // Going up and down, the top and bottom notes are not struck twice at the turn, so three notes
  // repeat every four steps.
  EXPECT_EQ(arpeggio(triad, 7, Arp::up_down), (std::vector<float>{60, 64, 67, 64, 60, 64, 67}));
  EXPECT_EQ(arpeggio(triad, 4, Arp::down), (std::vector<float>{67, 64, 60, 67}));
  // The last argument is the number of octaves: the second pass is the same triad 12 semitones
  // higher.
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
  // This second call adds to what the first left: the left channel goes from 0 to 0.5, the right
  // from 0.5 to 1.0.
  mix_into(st, src, 0, 1.0f, 0.0f);  // centre: full on both
  EXPECT_EQ(st.at(5, 0), 0.5f);
  EXPECT_EQ(st.at(5, 1), 1.0f);

  Clip wrapped(100, 1), cut(100, 1);
  // Ten frames placed at 95 of 100: five land on 95 to 99, and the other five wrap to 0 to 4 or
  // are dropped, depending on the last argument.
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
    // The step after the last one starts exactly at the loop's end, so the steps fill the loop
    // with no gap or overlap.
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
  // The ringing tail must not lengthen the loop; it is folded back to the start.
  ASSERT_EQ(loop.frames(), g.frames());
  EXPECT_GT(std::fabs(loop.at(100, 0)), 0.01f);
  // The seam is judged against the loop's own largest step: if it is no bigger, the join does not
  // stand out.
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
  lowpass_loop(filtered, 3000);
  // The second of three copies filtered in one run: what a player hears after the first seam.
  for (int ch = 0; ch < 2; ++ch) {
    // Each channel gets its own filter. The first pass only brings its state to what it is at the
    // end of the loop; the second pass is the one compared, and it has to match exactly.
    OnePole lp = OnePole::lowpass(3000);
    for (int64_t i = 0; i < loop.frames(); ++i) lp.process(loop.at(i, ch));
    for (int64_t i = 0; i < loop.frames(); ++i) ASSERT_EQ(filtered.at(i, ch), lp.process(loop.at(i, ch))) << i;
  }
  EXPECT_LE(seam_jump(filtered), max_jump(filtered));
  EXPECT_LT(rms(filtered), rms(loop));
}

// --- Clip storage ---

class ClipBank : public ::testing::Test {
 protected:
  void SetUp() override {
    path_ = (dir_ / "bank.bin").string();
    Clip stereo(300, 2);
    Noise n(5);
    for (float& x : stereo.samples) x = n.next();
    // The name "tone" matters: its four letters are part of the byte offset that the damage test
    // below seeks to.
    clips_ = {{"tone", std::make_shared<const Pcm16>(tone(440, 0.5f, 0.01))},
              {"wide", std::make_shared<const Pcm16>(stereo)}};
    ASSERT_TRUE(save_clip_bank(path_, 7, clips_));
  }
  testing_support::TempFolder dir_{"clipbank"};
  std::string path_;
  std::vector<std::pair<std::string, std::shared_ptr<const Pcm16>>> clips_;
};

TEST_F(ClipBank, ReadsBackWhatItWrote) {
  std::vector<std::pair<std::string, Pcm16>> out;
  ASSERT_TRUE(load_clip_bank(path_, 7, out));
  ASSERT_EQ(out.size(), clips_.size());
  for (std::size_t i = 0; i < out.size(); ++i) {
    EXPECT_EQ(out[i].first, clips_[i].first);
    ASSERT_EQ(out[i].second.channels(), clips_[i].second->channels());
    ASSERT_EQ(out[i].second.frames(), clips_[i].second->frames());
    EXPECT_TRUE(std::equal(out[i].second.data(), out[i].second.data() + out[i].second.size(), clips_[i].second->data()));
  }
  // Saving must leave no temporary file beside the bank.
  EXPECT_FALSE(std::filesystem::exists(path_ + ".tmp"));
}

TEST_F(ClipBank, LoadedClipsLiveInTheFileUntilWritten) {
  std::vector<std::pair<std::string, Pcm16>> out;
  ASSERT_TRUE(load_clip_bank(path_, 7, out));
  ASSERT_EQ(out.size(), 2u);
  const Pcm16& wide = out[1].second;
#if defined(__unix__) && !defined(__EMSCRIPTEN__)
  EXPECT_TRUE(wide.borrowed());
#endif
  // The samples outlive the file's name, and stay aligned for the mixer.
  std::filesystem::remove(path_);
  // The fields ahead of the first samples take 8 + 4 + 4 + 2 + 4 + 1 + 8 = 31 bytes, an odd
  // number, so alignment for 16-bit samples does not come by itself.
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(wide.data()) % alignof(int16_t), 0u);
  EXPECT_TRUE(std::equal(wide.data(), wide.data() + wide.size(), clips_[1].second->data()));
  // Writing takes a copy of its own and leaves the rest as it was.
  Pcm16 copy = std::move(out[1].second);
  // `copy` is not const, so `data()` hands out writable samples, and the clip has to own them by
  // then. The checks below confirm that it no longer borrows and that only the first sample
  // changed.
  copy.data()[0] = static_cast<int16_t>(copy.data()[0] + 1);
  EXPECT_FALSE(copy.borrowed());
  EXPECT_EQ(copy.data()[0], clips_[1].second->data()[0] + 1);
  EXPECT_TRUE(std::equal(copy.data() + 1, copy.data() + copy.size(), clips_[1].second->data() + 1));
}

TEST_F(ClipBank, RefusesOtherVersionsAndDamagedFiles) {
  const auto size = std::filesystem::file_size(path_);
  // Sets a good copy aside, lets `edit` harm the file, tries to load it, then puts the good copy
  // back, so every case starts from an intact bank. Returns whether the load succeeded.
  auto damaged = [&](const std::function<void(std::FILE*)>& edit) {
    std::filesystem::copy_file(path_, path_ + ".orig", std::filesystem::copy_options::overwrite_existing);
    std::FILE* f = std::fopen(path_.c_str(), "r+b");
    edit(f);
    std::fclose(f);
    std::vector<std::pair<std::string, Pcm16>> out;
    // An entry already in the list shows that a failed load neither clears the list nor adds part
    // of a bank to it.
    out.emplace_back("keep", Pcm16());
    bool ok = load_clip_bank(path_, 7, out);
    std::filesystem::copy_file(path_ + ".orig", path_, std::filesystem::copy_options::overwrite_existing);
    if (!ok) {
      EXPECT_EQ(out.size(), 1u);  // untouched on failure
    }
    return ok;
  };
  std::vector<std::pair<std::string, Pcm16>> out;
  EXPECT_FALSE(load_clip_bank(path_, 8, out));
  EXPECT_FALSE(load_clip_bank((dir_ / "missing.bin").string(), 7, out));
  EXPECT_TRUE(out.empty());
  EXPECT_FALSE(damaged([](std::FILE* f) { std::fputc('X', f); }));  // magic
  // One byte less cuts the last 16-bit sample in half. `size` was read before any damage, so each
  // resize starts from the true length.
  EXPECT_FALSE(damaged([&](std::FILE*) { std::filesystem::resize_file(path_, size - 1); }));
  EXPECT_FALSE(damaged([&](std::FILE*) { std::filesystem::resize_file(path_, size / 2); }));
  // Extra bytes are refused as well; two of them are exactly one more sample, so the total stays
  // even.
  EXPECT_FALSE(damaged([&](std::FILE*) { std::filesystem::resize_file(path_, size + 2); }));
  // The first clip's frame count (after magic, version, count, name length, "tone", channels)
  // claims far more than the file holds.
  EXPECT_FALSE(damaged([](std::FILE* f) {
    // The frame count begins at byte 23 and is eight bytes long. Adding 7 reaches its top byte in
    // little-endian order, and 0x7f there makes a positive count of about 9 * 10^18.
    std::fseek(f, 8 + 4 + 4 + 2 + 4 + 1 + 7, SEEK_SET);
    std::fputc(0x7f, f);
  }));
  EXPECT_TRUE(damaged([](std::FILE*) {}));  // the harness itself leaves a good file good
}

TEST(Pcm16, StoresSamplesOnA16BitGrid) {
  Clip c(4, 1);
  c.samples = {0.5f, -0.25f, 1.5f, -2.0f};
  Pcm16 p(c);
  // 0.5 is 16384 / 32768 and -0.25 is -8192 / 32768, so both lie on the grid and come back
  // exactly.
  EXPECT_EQ(p.sample(0), 0.5f);
  EXPECT_EQ(p.sample(1), -0.25f);
  EXPECT_EQ(p.sample(2), 32767.0f / 32768.0f);  // clamped
  EXPECT_EQ(p.sample(3), -1.0f);
  Clip back = p.to_clip();
  // Samples already on the grid must survive another trip unchanged, so repeated conversion does
  // not wear a clip down.
  EXPECT_EQ(Pcm16(back).to_clip().samples, back.samples);
}

// --- Mixer ---

TEST(Mixer, OverlappingPlaysAddUp) {
  Mixer m;
  m.clips().add("beep", tone(440, 0.2f, 0.2));
  // Expected values are read from the stored 16-bit clip rather than the float tone, so rounding
  // to the grid does not count as a mixing error.
  const auto clip = m.clips().find("beep");
  m.play_once("beep");
  auto one = run(m, 2000);
  Mixer m2;
  m2.clips().add("beep", tone(440, 0.2f, 0.2));
  m2.play_once("beep");
  m2.play_once("beep");
  auto two = run(m2, 2000);
  float top = 0;
  for (std::size_t i = 0; i < one.size(); ++i) {
    ASSERT_NEAR(two[i], 2.0f * one[i], 1e-6f) << i;
    top = std::max(top, two[i]);
  }
  EXPECT_NEAR(top, 0.4f, 0.01f);

  // A second play started later: where they overlap each frame is the sum of both positions.
  Mixer m3;
  m3.clips().add("beep", tone(440, 0.2f, 0.2));
  m3.play_once("beep");
  auto head = run(m3, 300);
  m3.play_once("beep");
  auto rest = run(m3, 1000);
  for (int i = 0; i < 300; ++i) ASSERT_NEAR(head[2 * i], clip->sample(i), 1e-6f);
  for (int i = 0; i < 1000; ++i) {
    // After 300 frames the first play stands at 300 + i while the second starts at 0. The clip has
    // 8820 frames, so neither ends within this run.
    ASSERT_NEAR(rest[2 * i], clip->sample(300 + i) + clip->sample(i), 1e-6f) << i;
    ASSERT_EQ(rest[2 * i], rest[2 * i + 1]);  // mono on both channels
  }
  EXPECT_EQ(m3.voices(), 2);
}

TEST(Mixer, LoudSumsAreSoftClippedToFullScale) {
  struct Case {
    int plays;
    float min, max;
  };
  float last = 0;
  // One play at 0.5 passes unchanged, while two that add up to 1.0 are already bent down to
  // between 0.85 and 0.95.
  for (const Case& c : {Case{1, 0.5f, 0.5f}, Case{2, 0.85f, 0.95f}, Case{8, 0.99f, 1.0f}, Case{32, 0.99f, 1.0f}}) {
    SCOPED_TRACE(c.plays);
    Mixer m;
    m.clips().add("loud", dc(0.5f, 1000));
    for (int i = 0; i < c.plays; ++i) m.play_once("loud");
    auto out = run(m, 500);
    EXPECT_GE(out[100], c.min);
    EXPECT_LE(out[100], c.max);
    // More plays may never come out quieter, so the clipping curve must not turn back down.
    EXPECT_GE(out[100], last);
    last = out[100];
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](float x) { return x <= 1.0f; }));
  }
}

TEST(Mixer, GlobalVolumeScalesAndZeroSilences) {
  for (float v : {0.0f, 0.25f, 0.5f}) {
    SCOPED_TRACE(v);
    Mixer m;
    m.clips().add("hum", dc(0.1f, 50000));
    m.clips().add("music", tone(300, 0.1f, 0.5));
    m.start_source(1, "music", true, "BackgroundMusic");
    m.play_once("hum");
    m.set_global_volume(v);
    EXPECT_EQ(m.global_volume(), v);
    run(m, Mixer::kFadeFrames + 10);  // the ramp
    m.play_once("hum");               // a play while at that volume obeys it too
    auto out = run(m, 4000);
    if (v == 0.0f) {
      EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](float x) { return x == 0.0f; }));
    } else {
      // A second mixer goes through the same steps at full volume, so its voices stand at the same
      // positions. The three voices reach at most 0.3, where the mixer is still linear and scaling
      // the output equals scaling the sum.
      Mixer ref;
      ref.clips().add("hum", dc(0.1f, 50000));
      ref.clips().add("music", tone(300, 0.1f, 0.5));
      ref.start_source(1, "music", true, "BackgroundMusic");
      ref.play_once("hum");
      run(ref, Mixer::kFadeFrames + 10);
      ref.play_once("hum");
      auto full = run(ref, 4000);
      for (std::size_t i = 0; i < out.size(); ++i) ASSERT_NEAR(out[i], v * full[i], 1e-5f) << i;
    }
  }
}

TEST(Mixer, PlayerVolumeScalesOnlyThatPlayersVoices) {
  Mixer m;
  m.clips().add("a", dc(0.125f, 100000));
  m.clips().add("b", dc(0.25f, 100000));
  m.start_source(7, "a", true, "BackgroundMusic");
  m.play_once("b", "dj");
  run(m, Mixer::kFadeFrames + 10);
  m.set_player_volume("BackgroundMusic", 0.5f);  // live, on a source already playing
  auto out = run(m, 1000);
  // The source now gives 0.125 * 0.5 = 0.0625 and the one-shot from "dj" still gives 0.25. The
  // last sample is read because the volume change has finished ramping by then.
  EXPECT_NEAR(out.back(), 0.0625f + 0.25f, 1e-6f);
  m.set_player_volume("dj", 0.0f);
  out = run(m, 1000);
  EXPECT_NEAR(out.back(), 0.0625f, 1e-6f);
  m.play_once("b", "dj");  // new voices of that player start at its volume
  m.play_once("b");        // the default player is untouched
  out = run(m, 1000);
  EXPECT_NEAR(out.back(), 0.0625f + 0.25f, 1e-6f);
  EXPECT_LE(max_jump(out, 0), 0.25f + 1e-6f);  // the unramped start of the one-shot, nothing more

  EXPECT_EQ(m.player_volume("BackgroundMusic"), 0.5f);
  EXPECT_EQ(m.player_volume("dj"), 0.0f);
  EXPECT_EQ(m.player_volume("never set"), 1.0f);
}

TEST(Mixer, LoopPlaysSeamlessly) {
  LoopGrid g;
  g.bpm = 120;
  Kick boom;
  boom.decay = 0.4f;
  const Clip k = kick(boom), h = hat(open_hat());
  Clip loop = render_pattern({{{&k, "X.........X...X."}, {&h, "..x...x...x...xX"}}, 0.0f}, g);
  normalize(loop, 0.5f);  // inside the mixer's linear range
  Mixer m;
  m.clips().add("loop", loop);
  const auto clip = m.clips().find("loop");
  const int64_t n = clip->frames();
  m.start_source(3, "loop", true, "beat");
  // Two and a half loops, so the output holds two seams.
  auto out = run(m, static_cast<int>(n * 5 / 2), 500);  // seams fall mid-block
  // The comparison starts after the fade-in, during which the output is lower than the clip.
  for (int64_t i = Mixer::kFadeFrames; i < n * 5 / 2; ++i) {
    ASSERT_NEAR(out[2 * i], clip->sample(i % n, 0), 1e-6f) << i;
    ASSERT_NEAR(out[2 * i + 1], clip->sample(i % n, 1), 1e-6f) << i;
  }
  float inside = 0;
  for (int64_t i = 1; i < n; ++i) inside = std::max(inside, std::fabs(clip->sample(i) - clip->sample(i - 1)));
  // `inside` is the largest step within the stored clip, so each seam is measured against the
  // material's own movement.
  for (int64_t seam : {n, 2 * n}) EXPECT_LE(std::fabs(out[2 * seam] - out[2 * (seam - 1)]), inside);
  EXPECT_TRUE(m.source_playing(3));
}

// Things that change a sounding voice; none may click. The worst case is a constant signal,
// where any cut shows as a jump of its whole level.
TEST(Mixer, ChangesToASoundingVoiceDoNotClick) {
  // A fade of a 0.5 level spread evenly over `kFadeFrames` moves this much per frame.
  const float ramp_step = 0.5f / Mixer::kFadeFrames;
  // The steepest step of a sine is amplitude * 2 * pi * frequency / sample rate, here about 0.071.
  // Changing to the other clip is also allowed two ramp steps, as the old voice fades out while
  // the new one fades in.
  const float tone_step = 0.5f * 2 * 3.14159265f * 1000 / kSampleRate;  // a 1 kHz tone at 0.5
  struct Case {
    const char* name;
    std::function<void(Mixer&)> change;
    bool silent_after;
    float allowed_step;
  };
  const std::vector<Case> cases = {
      {"stop", [](Mixer& m) { m.stop_source(1); }, true, ramp_step},
      {"restart", [](Mixer& m) { m.start_source(1, "level", true, "p"); }, false, ramp_step},
      {"player volume to 0", [](Mixer& m) { m.set_player_volume("p", 0); }, true, ramp_step},
      {"global volume to 0", [](Mixer& m) { m.set_global_volume(0); }, true, ramp_step},
      {"other clip on the same source", [](Mixer& m) { m.start_source(1, "tone", true, "p"); }, false,
       2 * ramp_step + tone_step},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Mixer m;
    m.clips().add("level", dc(0.5f, 100000));
    m.clips().add("tone", tone(1000, 0.5f, 1.0));
    m.start_source(1, "level", true, "p");
    auto before = run(m, 1000);
    c.change(m);
    auto after = run(m, 2000);
    EXPECT_LE(before[0], ramp_step + 1e-6f);  // sources fade in
    // The two runs are joined so that the step between the last frame before the change and the
    // first one after it is measured too.
    before.insert(before.end(), after.begin(), after.end());
    EXPECT_LE(max_jump(before, 0), c.allowed_step + 1e-5f);
    EXPECT_LE(max_jump(before, 1), c.allowed_step + 1e-5f);
    if (c.silent_after) {
      EXPECT_TRUE(std::all_of(after.begin() + 2 * (Mixer::kFadeFrames + 1), after.end(), [](float x) { return x == 0; }));
    } else {
      // Two neighbouring frames are added up, since a single sample of the tone may sit near zero.
      EXPECT_GT(std::fabs(after[2 * 1500]) + std::fabs(after[2 * 1501]), 0.1f);
    }
  }
  Mixer m;
  m.clips().add("level", dc(0.5f, 100000));
  m.start_source(1, "level", true, "p");
  run(m, 500);
  m.stop_source(1);
  EXPECT_FALSE(m.source_playing(1));  // at once, though it is still fading out
  // A voice counts until its fade has been mixed, so the total reaches 0 only after this run.
  run(m, Mixer::kFadeFrames + 1);
  EXPECT_EQ(m.voices(), 0);
}

TEST(Mixer, AStopRightAfterAStartEndsTheVoice) {
  Mixer m;
  m.clips().add("level", dc(0.5f, 100000));
  m.start_source(1, "level", true, "p");
  // Stopped before a single frame was mixed, the voice is still at the bottom of its fade-in. It
  // has to end without a sound and must not linger.
  m.stop_source(1);
  auto out = run(m, 1000);
  EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](float x) { return x == 0; }));
  EXPECT_EQ(m.voices(), 0);
}

TEST(Mixer, TooManyOneShotsDropTheOldest) {
  Mixer m;
  m.clips().add("first", dc(0.25f, 100000));
  // 1/128 is 256 / 32768, exact on the 16-bit grid, so a full set of these adds up to
  // `kMaxOneShots` / 128.
  m.clips().add("small", dc(1.0f / 128, 100000));
  m.clips().add("music", dc(0.0625f, 100000));
  m.start_source(9, "music", true, "bg");
  m.play_once("first");
  // Together with "first" this makes one play more than the cap, which pushes out exactly the
  // oldest.
  for (int i = 0; i < Mixer::kMaxOneShots; ++i) m.play_once("small");
  auto out = run(m, Mixer::kFadeFrames + 500);
  // "first" faded out; the music source is not a one-shot and keeps playing.
  EXPECT_NEAR(out.back(), 0.0625f + Mixer::kMaxOneShots / 128.0f, 1e-5f);
  EXPECT_EQ(m.voices(), Mixer::kMaxOneShots + 1);
  EXPECT_TRUE(m.source_playing(9));

  // A burst far beyond the cap inside one fade time stays bounded too.
  for (int i = 0; i < 500; ++i) m.play_once("small");
  // Nothing is mixed between these plays, so dropped voices get no time to fade and would pile up
  // without a second limit on all voices.
  EXPECT_LE(m.voices(), Mixer::kMaxVoices);
  run(m, Mixer::kFadeFrames + 10);
  EXPECT_EQ(m.voices(), Mixer::kMaxOneShots + 1);
  EXPECT_TRUE(m.source_playing(9));
}

TEST(Mixer, ClipsEndAndUnknownNamesAreIgnored) {
  Mixer m;
  m.clips().add("short", dc(0.25f, 1000));
  EXPECT_TRUE(m.has_clip("short"));
  EXPECT_FALSE(m.has_clip("nope"));
  m.play_once("nope");
  m.start_source(4, "nope", true, "x");
  EXPECT_EQ(m.voices(), 0);
  EXPECT_FALSE(m.source_playing(4));

  m.start_source(5, "short", false, "x");
  m.play_once("short");
  auto out = run(m, 3000);
  // The clip has 1000 frames, so frame 999 is the last that sounds and frame 1000 is already
  // silent.
  EXPECT_NE(out[2 * 999], 0.0f);
  EXPECT_EQ(out[2 * 1000], 0.0f);
  EXPECT_FALSE(m.source_playing(5));
  EXPECT_EQ(m.voices(), 0);
}

TEST(Mixer, ASourceStartedBeforeItsClipArrivesStartsWithIt) {
  Mixer m;
  m.start_source(1, "music", true, "muzik");   // waits for its clip
  m.start_source(2, "music", true, "muzik");   // waits, then is stopped
  m.stop_source(2);
  m.start_source(3, "other", true, "muzik");   // waits for another clip
  m.start_source(4, "music", true, "muzik");   // restarted with a clip that is there
  m.clips().add("pad", dc(0.25f, 1000));
  m.start_source(4, "pad", true, "muzik");
  // Only the restarted source 4 sounds. Source 1 is waiting, and a waiting source counts neither
  // as a voice nor as playing.
  EXPECT_EQ(m.voices(), 1);
  EXPECT_FALSE(m.source_playing(1));
  auto c = std::make_shared<const Pcm16>(dc(0.25f, 1000));
  m.add_clip("music", c);
  EXPECT_TRUE(m.has_clip("music"));
  EXPECT_TRUE(m.source_playing(1));
  EXPECT_FALSE(m.source_playing(2));
  EXPECT_FALSE(m.source_playing(3));
  EXPECT_TRUE(m.source_playing(4));
  // Two voices are source 1 and source 4. Had the earlier request of source 4 for "music" survived
  // its restart, it would have set off a further change here.
  EXPECT_EQ(m.voices(), 2);
  // Once started it is an ordinary source: a second arrival of the clip starts nothing more.
  m.add_clip("music", c);
  EXPECT_EQ(m.voices(), 2);
  m.stop_source(1);
  // Long enough for the stopped source to fade out; source 4 loops its 1000-frame clip and stays.
  run(m, 2000);
  EXPECT_FALSE(m.source_playing(1));
  EXPECT_EQ(m.voices(), 1);
}

TEST(Mixer, FrameAndDeviceThreadsTogether) {
  Mixer m;
  m.clips().add("a", tone(300, 0.3f, 0.05));
  m.clips().add("b", dc(0.2f, 3000, 2));
  std::atomic<bool> stop{false};
  std::atomic<bool> bad{false};
  // Plays the part of the audio device, mixing without pause while the main thread changes voices
  // and volumes. Failures are noted in an atomic flag and checked after the thread has ended.
  std::thread device([&] {
    std::vector<float> buf(2 * 128);
    while (!stop) {
      m.mix(buf.data(), 128);
      for (float x : buf)
        if (!std::isfinite(x) || std::fabs(x) > 1.0f) bad = true;
    }
  });
  for (int i = 0; i < 5000; ++i) {
    m.play_once(i % 2 ? "a" : "b", i % 3 ? "p" : "q");
    // Five source numbers are reused over and over, so most calls replace a source that may be
    // sounding at that moment. One in four does not loop.
    m.start_source(1 + i % 5, i % 2 ? "b" : "a", i % 4 != 0, "src");
    if (i % 7 == 0) m.stop_source(1 + i % 5);
    m.set_player_volume("p", static_cast<float>(i % 10) / 10);
    if (i % 100 == 0) m.set_global_volume(i % 200 ? 1.0f : 0.5f);
  }
  stop = true;
  // The thread refers to `m`, `stop` and `bad`, so it must have ended before they go out of scope.
  device.join();
  EXPECT_FALSE(bad);
  EXPECT_LE(m.voices(), Mixer::kMaxVoices);
}

}  // namespace
