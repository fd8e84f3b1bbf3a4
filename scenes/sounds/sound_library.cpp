#include "scenes/sounds/sound_library.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace scenes {

namespace {

using namespace rt::synth;
using rt::Clip;

// Music sits a little below the mixer's linear range so that a one-shot over it stays clean.
constexpr float kMusicPeak = 0.45f;
constexpr float kShotPeak = 0.55f;
constexpr int kStepsPerBar = 16;

// --- Rows of notes ---

struct Hit {
  int step;
  int len;
  float velocity;
  float offset;  // semitones above the bar's root
};

// A rhythm row for lines and chords, one character per 16th: 'X' 'x' 'o' the bar's root at
// velocity 1, 0.8, 0.5; '2' '3' '4' '5' '7' '8' a second, minor third, fourth, fifth, minor
// seventh, octave above it; '-' holds the previous note a step longer; '.' rest. Spaces and '|'
// are for reading only. The row repeats over the loop.
std::vector<Hit> hits(std::string_view row, int total_steps) {
  std::string r;
  for (char c : row)
    if (c != ' ' && c != '|') r += c;
  std::vector<Hit> out;
  if (r.empty()) return out;
  for (int s = 0; s < total_steps; ++s) {
    char c = r[static_cast<std::size_t>(s) % r.size()];
    float v = 0.8f, off = 0;
    switch (c) {
      case 'X': v = 1.0f; break;
      case 'x': break;
      case 'o': v = 0.5f; break;
      case '2': off = 2; break;
      case '3': off = 3; break;
      case '4': off = 5; break;
      case '5': off = 7; break;
      case '7': off = 10; break;
      case '8': off = 12; break;
      case '-':
        if (!out.empty() && out.back().step + out.back().len == s) ++out.back().len;
        continue;
      default:
        continue;
    }
    out.push_back({s, 1, v, off});
  }
  return out;
}

// A bass or lead line: the row's hits on the roots of each bar (one root per bar, cycled).
std::vector<NoteEvent> line(std::string_view row, std::vector<float> roots, const LoopGrid& g) {
  std::vector<NoteEvent> out;
  for (const Hit& h : hits(row, g.steps())) {
    float root = roots[static_cast<std::size_t>(h.step / kStepsPerBar) % roots.size()];
    out.push_back({static_cast<double>(h.step), static_cast<double>(h.len), root + h.offset, h.velocity});
  }
  return out;
}

// Chords on a row (one chord per bar, cycled), their notes spread across the stereo field.
void chords_on(Clip& loop, const LoopGrid& g, const Instrument& inst, const std::vector<std::vector<float>>& per_bar,
               std::string_view row, float spread) {
  std::size_t voices = 0;
  for (const auto& c : per_bar) voices = std::max(voices, c.size());
  const auto hs = hits(row, g.steps());
  for (std::size_t j = 0; j < voices; ++j) {
    std::vector<NoteEvent> ev;
    for (const Hit& h : hs) {
      const auto& c = per_bar[static_cast<std::size_t>(h.step / kStepsPerBar) % per_bar.size()];
      if (j < c.size()) ev.push_back({static_cast<double>(h.step), static_cast<double>(h.len), c[j], h.velocity});
    }
    float pan = voices > 1 ? spread * (2.0f * static_cast<float>(j) / static_cast<float>(voices - 1) - 1.0f) : 0.0f;
    play_notes(loop, g, inst, ev, pan);
  }
}

// One arpeggio over each bar's chord, `per_bar` notes of `steps` 16ths each.
std::vector<NoteEvent> arp_line(const std::vector<std::vector<float>>& chords, const LoopGrid& g, int steps, Arp order,
                                int octaves, float velocity = 0.8f) {
  std::vector<NoteEvent> out;
  const int per_bar = kStepsPerBar / steps;
  for (int bar = 0; bar < g.bars; ++bar) {
    const auto& c = chords[static_cast<std::size_t>(bar) % chords.size()];
    auto notes = arpeggio(c, per_bar, order, octaves);
    for (int i = 0; i < per_bar; ++i)
      out.push_back({static_cast<double>(bar * kStepsPerBar + i * steps), static_cast<double>(steps), notes[i],
                     i % 2 == 0 ? velocity : velocity * 0.75f});
  }
  return out;
}

// Dust on the record: a soft noise bed and sparse crackles, seamless over the loop.
void vinyl(Clip& loop, uint32_t seed, float level) {
  Noise n(seed);
  OnePole lp = OnePole::lowpass(1800.0f);
  const int64_t frames = loop.frames();
  Clip bed(frames, 1);
  for (int64_t i = 0; i < frames; ++i) bed.samples[i] = lp.process(n.next()) * level;
  Clip crackle(frames_for(0.002), 1);
  for (int64_t i = 0; i < crackle.frames(); ++i) crackle.samples[i] = n.next() * std::exp(-static_cast<float>(i) / 20.0f);
  mix_into(loop, bed, 0, 1.0f, 0.0f, true);
  const int count = static_cast<int>(loop.seconds() * 6);
  for (int c = 0; c < count; ++c) {
    int64_t at = static_cast<int64_t>(n.next_u32() % static_cast<uint32_t>(frames));
    float g = level * (2.0f + 4.0f * (n.next() * 0.5f + 0.5f));
    mix_into(loop, crackle, at, g, n.next() * 0.8f, true);
  }
}

// --- Instruments ---

Instrument keys() {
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
  i.glide = 3.0f;
  i.glide_time = 0.03f;
  i.drive = 2.0f;
  i.env = {0.003f, 1.2f, 0.6f, 0.2f};
  i.gain = 0.5f;
  return i;
}

Instrument pad() {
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
  i.partials = {1.0f, 0.0f, 0.5f, 0.0f, 0.3f, 0.0f, 0.15f};
  i.partial_damping = 2.0f;
  i.env = {0.002f, 1.5f, 0.0f, 0.6f};
  i.gain = 0.18f;
  return i;
}

Instrument acid(float cutoff) {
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

Pattern drums(std::vector<Track> tracks, float swing = 0.0f) { return Pattern{std::move(tracks), swing}; }

Clip finish(Clip loop) {
  normalize(loop, kMusicPeak);
  return loop;
}

// --- Loops ---

Clip anases(const LoopGrid& g) {
  Clip loop(g.frames(), 2);
  Clip k = soft_kick(), s = snare(), h = hat(closed_hat()), oh = hat(open_hat());
  const float swing = 0.14f;
  sequence_into(loop,
                drums({{&k, "X.........X..x..|X..x......X.....", 1.0f},
                       {&s, "....X.......X...|....X.......X..o", 0.8f},
                       {&h, "x.o.x.o.x.o.x.o.|x.o.x.o.x.o.xox.", 0.55f, 0.25f},
                       {&oh, "................|..............X.", 0.4f, -0.2f}},
                      swing),
                g);
  const std::vector<float> roots = {33, 33, 29, 29, 26, 26, 28, 28};
  play_notes(loop, g, sub_bass(), line("X-----.x--X-----|X-----....x-5-8-", roots, g), 0.0f, swing);
  const std::vector<std::vector<float>> prog = {chord(57, Chord::min9), chord(57, Chord::min9), chord(53, Chord::maj7),
                                                chord(53, Chord::maj7), chord(50, Chord::min9), chord(50, Chord::min9),
                                                chord(52, Chord::min7), chord(52, Chord::min7)};
  Instrument ep = keys();
  ep.vibrato_hz = 0.6f;  // a little tape wobble
  ep.vibrato_cents = 8.0f;
  chords_on(loop, g, ep, prog, "X-------x-------|X-------o-------", 0.5f);
  const std::vector<NoteEvent> tune = {{64, 4, 76, 0.7f}, {70, 2, 74, 0.6f}, {72, 6, 72, 0.7f}, {80, 4, 69, 0.6f},
                                       {86, 2, 72, 0.5f}, {88, 8, 71, 0.6f}, {96, 3, 76, 0.7f}, {100, 3, 79, 0.6f},
                                       {104, 8, 76, 0.6f}, {116, 4, 74, 0.5f}};
  play_notes(loop, g, bell(), tune, 0.3f, swing);
  vinyl(loop, 7, 0.012f);
  return finish(std::move(loop));
}

Clip dj1(const LoopGrid& g) {  // boom bap with piano chops
  Clip loop(g.frames(), 2);
  Clip k = punch_kick(), s = tight_snare(), h = hat(closed_hat());
  sequence_into(loop,
                drums({{&k, "X.....X...X.....|X.....X..X..X..."},
                       {&s, "....X.......X...|....X..o....X..."},
                       {&h, "x.x.x.x.x.x.x.x.", 0.5f, 0.2f}},
                      0.08f),
                g);
  play_notes(loop, g, warm_bass(), line("X-....X-..X-....|X-....X-..X-.x..", {38, 38, 34, 36}, g));
  chords_on(loop, g, piano_voice(), {chord(62, Chord::min7), chord(62, Chord::min7), chord(58, Chord::maj7), chord(60, Chord::major)},
            "X-....x-....o-..", 0.4f);
  return finish(std::move(loop));
}

Clip dj2(const LoopGrid& g) {  // trap: rolling hats, 808 and a bell arpeggio
  Clip loop(g.frames(), 2);
  Clip k = long_kick(), c = clap(), h = hat(closed_hat()), oh = hat(open_hat());
  sequence_into(loop,
                drums({{&k, "X.........X.....|X.....X...X....."},
                       {&c, "........X.......", 0.9f},
                       {&oh, "................|..............x.", 0.35f, 0.3f}}),
                g);
  // Hats on a 32nd grid with rolls at the end of every other bar.
  sequence_into(loop,
                drums({{&h, "x...x...x...x...x...x...x...x...|x...x...x...x...x...x.x.xxxxx.x.", 0.5f, -0.15f, 8}}), g);
  const std::vector<float> roots = {29, 29, 25, 25, 34, 34, 24, 24};
  play_notes(loop, g, bass808(), line("X---------X-----|X-----X---..X-5-", roots, g));
  const std::vector<std::vector<float>> prog = {chord(65, Chord::minor), chord(65, Chord::minor), chord(61, Chord::major),
                                                chord(61, Chord::major), chord(70, Chord::minor), chord(70, Chord::minor),
                                                chord(60, Chord::major), chord(60, Chord::major)};
  play_notes(loop, g, bell(), arp_line(prog, g, 2, Arp::up_down, 2, 0.7f), 0.25f);
  chords_on(loop, g, pad(), prog, "X---------------", 0.6f);
  return finish(std::move(loop));
}

Clip dj3(const LoopGrid& g) {  // house: four on the floor, off-beat bass and stabs
  Clip loop(g.frames(), 2);
  Clip k = punch_kick(), c = clap(), h = hat(closed_hat()), oh = hat(open_hat());
  sequence_into(loop,
                drums({{&k, "X...X...X...X..."},
                       {&c, "....X.......X...", 0.8f},
                       {&oh, "..X...X...X...X.", 0.45f, 0.2f},
                       {&h, "x.xxx.xxx.xxx.xx", 0.3f, -0.2f}}),
                g);
  play_notes(loop, g, warm_bass(), line("..X-..X-..X-..X-|..X-..X-..x-..8-", {45, 41, 48, 43}, g));
  const std::vector<std::vector<float>> prog = {chord(57, Chord::min7), chord(53, Chord::maj7), chord(60, Chord::major),
                                                chord(55, Chord::dom7)};
  chords_on(loop, g, stab(), prog, "...X..X.....X...", 0.5f);
  chords_on(loop, g, pad(), prog, "X---------------", 0.7f);
  return finish(std::move(loop));
}

Clip dj4(const LoopGrid& g) {  // drum and bass: two-step breaks over a reese
  Clip loop(g.frames(), 2);
  Clip k = punch_kick(), s = tight_snare(), h = hat(closed_hat()), sh = shaker();
  sequence_into(loop,
                drums({{&k, "X.........X.....|X.........X..x.."},
                       {&s, "....X.......X...|....X.......X.o."},
                       {&h, "x.x.x.x.x.x.x.x.", 0.45f, 0.2f},
                       {&sh, "oxoxoxoxoxoxoxox", 0.4f, -0.3f}}),
                g);
  play_notes(loop, g, reese(), line("X---------------|X-------X-------", {28, 28, 24, 26}, g));
  const std::vector<std::vector<float>> prog = {chord(64, Chord::min9), chord(64, Chord::min9), chord(60, Chord::maj7),
                                                chord(62, Chord::sus2)};
  chords_on(loop, g, pad(), prog, "X---------------", 0.8f);
  return finish(std::move(loop));
}

Clip dj5(const LoopGrid& g) {  // lo-fi: lazy swing, rim, dusty keys
  Clip loop(g.frames(), 2);
  Clip k = soft_kick(), r = rim(), h = hat(closed_hat());
  const float swing = 0.18f;
  sequence_into(loop,
                drums({{&k, "X......X..X.....|X.....x...X...x."},
                       {&r, "....X.......X...", 0.8f, 0.15f},
                       {&h, "x.o.x.o.x.o.x.o.", 0.4f, -0.25f}},
                      swing),
                g);
  play_notes(loop, g, sub_bass(), line("X-----..x-----..", {36, 33, 38, 31}, g), 0.0f, swing);
  Instrument ep = keys();
  ep.vibrato_hz = 0.5f;
  ep.vibrato_cents = 12.0f;
  chords_on(loop, g, ep, {chord(60, Chord::maj7), chord(57, Chord::min7), chord(62, Chord::min7), chord(55, Chord::dom7)},
            "X-----------x---", 0.5f);
  vinyl(loop, 13, 0.02f);
  lowpass_loop(loop, 5000.0f);
  return finish(std::move(loop));
}

Clip dj6(const LoopGrid& g) {  // electro: square arpeggio bass and claps
  Clip loop(g.frames(), 2);
  Clip k = punch_kick(), c = clap(), h = hat(closed_hat());
  sequence_into(loop,
                drums({{&k, "X.....X...X.....|X.....X...X..X.."},
                       {&c, "....X.......X...", 0.8f},
                       {&h, "xoxoxoxoxoxoxoxo", 0.35f, 0.25f}}),
                g);
  const std::vector<std::vector<float>> prog = {chord(43, Chord::minor), chord(43, Chord::minor), chord(39, Chord::major),
                                                chord(41, Chord::major), chord(43, Chord::minor), chord(38, Chord::major)};
  Instrument sq = square_lead();
  sq.lowpass = 1200.0f;
  sq.vibrato_hz = 0;
  sq.env = {0.002f, 0.1f, 0.5f, 0.03f};
  sq.gain = 0.2f;
  play_notes(loop, g, sq, arp_line(prog, g, 1, Arp::up, 2), -0.1f);
  std::vector<std::vector<float>> high;
  for (const auto& c : prog) {
    auto up = c;
    for (float& n : up) n += 24.0f;
    high.push_back(up);
  }
  chords_on(loop, g, brass(), high, "X-..........x-..", 0.5f);
  return finish(std::move(loop));
}

Clip dj7(const LoopGrid& g) {  // dembow with a pluck hook
  Clip loop(g.frames(), 2);
  Clip k = punch_kick(), s = tight_snare(), h = hat(closed_hat()), sh = shaker();
  sequence_into(loop,
                drums({{&k, "X...X...X...X..."},
                       {&s, "...X..X....X..X.", 0.8f},
                       {&h, "x.x.x.x.x.x.x.x.", 0.35f, 0.2f},
                       {&sh, "oooxoooxoooxooox", 0.35f, -0.3f}}),
                g);
  play_notes(loop, g, warm_bass(), line("X--X--X-X--X--X-", {45, 41, 48, 43}, g));
  std::vector<NoteEvent> hook;
  const float tune[2][6] = {{69, 72, 76, 74, 72, 71}, {69, 72, 76, 79, 76, 74}};
  const int steps[6] = {0, 3, 6, 8, 11, 14};
  for (int bar = 0; bar < g.bars; ++bar)
    for (int i = 0; i < 6; ++i)
      hook.push_back({static_cast<double>(bar * kStepsPerBar + steps[i]), 2.0, tune[bar % 2][i], i == 0 ? 1.0f : 0.8f});
  play_notes(loop, g, pluck(), hook, 0.2f);
  chords_on(loop, g, pad(), {chord(57, Chord::minor), chord(53, Chord::major), chord(60, Chord::major), chord(55, Chord::major)},
            "X---------------", 0.7f);
  return finish(std::move(loop));
}

Clip dj8(const LoopGrid& g) {  // techno: rumbling kick and an acid line that opens up
  Clip loop(g.frames(), 2);
  Clip k = long_kick(), c = clap(), h = hat(closed_hat()), oh = hat(open_hat());
  sequence_into(loop,
                drums({{&k, "X...X...X...X..."},
                       {&oh, "..X...X...X...X.", 0.5f, 0.15f},
                       {&h, "xoxxxoxxxoxxxoxx", 0.3f, -0.2f},
                       {&c, "................|....X.......X...", 0.7f}}),
                g);
  const auto acid_row = line("X.x8X.3.x.5.X.8x|X.x8X.3.x.7.X5.8", {33}, g);
  // The filter opens every two bars.
  for (int part = 0; part < 4; ++part) {
    std::vector<NoteEvent> part_notes;
    for (const auto& e : acid_row)
      if (static_cast<int>(e.step) / (2 * kStepsPerBar) == part) part_notes.push_back(e);
    play_notes(loop, g, acid(260.0f + 220.0f * static_cast<float>(part)), part_notes, 0.0f);
  }
  return finish(std::move(loop));
}

Clip dj9(const LoopGrid& g) {  // drill: triplet hats, sliding 808, dark strings
  Clip loop(g.frames(), 2);
  Clip k = long_kick(), s = tight_snare(), h = hat(closed_hat());
  sequence_into(loop,
                drums({{&k, "X.........X.....|..X.......X....."},
                       {&s, "........X.......|.......X....X...", 0.9f}}),
                g);
  sequence_into(loop, drums({{&h, "x.xx.xx.x.x.x.xx.xx.x.x.|x.xx.x.xxx.x.x.xx.x.xxx", 0.45f, 0.2f, 6}}), g);
  Instrument slide = bass808();
  slide.glide = -5.0f;
  slide.glide_time = 0.06f;
  play_notes(loop, g, slide, line("X-----..X---3-..|X-------..5---8-", {28, 28, 31, 26}, g));
  const std::vector<NoteEvent> tune = {{0, 6, 64, 0.8f},   {6, 2, 67, 0.7f},   {8, 8, 71, 0.8f},  {16, 6, 72, 0.8f},
                                       {22, 2, 71, 0.7f},  {24, 8, 67, 0.7f},  {32, 6, 66, 0.8f}, {38, 2, 67, 0.7f},
                                       {40, 8, 64, 0.8f},  {48, 12, 63, 0.7f}, {64, 6, 64, 0.8f}, {70, 2, 67, 0.7f},
                                       {72, 8, 71, 0.8f},  {80, 6, 74, 0.8f},  {86, 2, 72, 0.7f}, {88, 8, 71, 0.7f},
                                       {96, 6, 67, 0.8f},  {102, 2, 66, 0.7f}, {104, 8, 64, 0.8f}, {112, 12, 62, 0.7f}};
  Instrument strings = pad();
  strings.env = {0.08f, 0.5f, 0.8f, 0.4f};
  strings.gain = 0.16f;
  strings.vibrato_hz = 4.5f;
  strings.vibrato_cents = 10.0f;
  play_notes(loop, g, strings, tune, 0.15f);
  return finish(std::move(loop));
}

Clip dj10(const LoopGrid& g) {  // disco: octave bass, open hats, brass
  Clip loop(g.frames(), 2);
  Clip k = punch_kick(), c = clap(), h = hat(closed_hat()), oh = hat(open_hat());
  sequence_into(loop,
                drums({{&k, "X...X...X...X..."},
                       {&c, "....X.......X...", 0.75f},
                       {&oh, "..X...X...X...X.", 0.4f, 0.25f},
                       {&h, "xxoxxxoxxxoxxxox", 0.3f, -0.25f}}),
                g);
  play_notes(loop, g, warm_bass(), line("X.8.X.8.X.8.X.8.", {45, 45, 38, 38, 43, 40}, g));
  const std::vector<std::vector<float>> prog = {chord(57, Chord::min7), chord(57, Chord::min7), chord(62, Chord::dom7),
                                                chord(62, Chord::dom7), chord(55, Chord::maj7), chord(52, Chord::dom7)};
  chords_on(loop, g, brass(), prog, "X-..........X-x-", 0.5f);
  Instrument strings = pad();
  strings.lowpass = 2500.0f;
  chords_on(loop, g, strings, prog, "X---------------", 0.8f);
  return finish(std::move(loop));
}

Clip dj11(const LoopGrid& g) {  // darbuka groove, oud and ney over a drone, in the hijaz mode
  Clip loop(g.frames(), 2);
  Clip d = doum(), t = tek(0.55f), ka = tek(0.25f), k = punch_kick(), s = tight_snare();
  sequence_into(loop,
                drums({{&d, "X.......X.......", 0.9f, -0.1f},
                       {&t, "..X...X.....X...", 0.8f, 0.2f},
                       {&ka, ".x.x.x...x.x.x.x", 0.6f, 0.3f},
                       {&k, "X......X..X.....", 0.8f},
                       {&s, "....X.......X...", 0.6f}}),
                g);
  play_notes(loop, g, sub_bass(), line("X-------X-----5-", {38}, g));
  // D hijaz: D Eb F# G A Bb C.
  const std::vector<NoteEvent> oud_line = {{0, 2, 62, 1.0f},  {2, 2, 63, 0.8f},  {4, 2, 66, 0.9f},  {6, 2, 67, 0.8f},
                                           {8, 4, 69, 1.0f},  {12, 2, 67, 0.8f}, {14, 2, 66, 0.8f}, {16, 2, 67, 0.9f},
                                           {18, 2, 66, 0.8f}, {20, 2, 63, 0.8f}, {22, 2, 66, 0.8f}, {24, 8, 62, 0.9f}};
  play_notes(loop, g, oud(), oud_line, -0.25f);
  const std::vector<NoteEvent> ney_line = {{32, 6, 74, 0.8f}, {38, 2, 72, 0.7f}, {40, 4, 70, 0.8f}, {44, 4, 69, 0.7f},
                                           {48, 4, 70, 0.7f}, {52, 4, 66, 0.7f}, {56, 8, 69, 0.8f}};
  play_notes(loop, g, ney(), ney_line, 0.25f);
  return finish(std::move(loop));
}

Clip piano_music(const LoopGrid& g) {
  Clip loop(g.frames(), 2);
  Clip k = soft_kick(), s = snare(), h = hat(closed_hat());
  sequence_into(loop,
                drums({{&k, "X.......X.x.....", 0.7f},
                       {&s, "....X.......X...", 0.5f},
                       {&h, "x.x.x.x.x.x.x.x.", 0.3f, 0.2f}}),
                g);
  // A minor: Am F C G | Am F G Am.
  const std::vector<std::vector<float>> prog = {chord(57, Chord::minor), chord(53, Chord::major), chord(60, Chord::major),
                                                chord(55, Chord::major), chord(57, Chord::minor), chord(53, Chord::major),
                                                chord(55, Chord::major), chord(57, Chord::minor)};
  const std::vector<float> roots = {45, 41, 48, 43, 45, 41, 43, 45};
  Instrument left = piano_voice();
  left.gain = 0.22f;
  play_notes(loop, g, left, line("X-------5-------", roots, g), -0.2f);
  chords_on(loop, g, left, prog, "....o-......o-..", 0.3f);
  const std::vector<NoteEvent> tune = {
      {0, 4, 76},   {4, 2, 72},   {6, 2, 76},   {8, 4, 81},   {12, 2, 79},  {14, 2, 76},   // Am
      {16, 6, 77},  {22, 2, 76},  {24, 4, 72},  {28, 4, 69},                               // F
      {32, 4, 79},  {36, 2, 76},  {38, 2, 79},  {40, 4, 84},  {44, 2, 83},  {46, 2, 79},   // C
      {48, 6, 86},  {54, 2, 83},  {56, 4, 79},  {60, 4, 74},                               // G
      {64, 2, 76},  {66, 2, 81},  {68, 4, 84},  {72, 2, 83},  {74, 2, 81},  {76, 4, 76},   // Am
      {80, 2, 77},  {82, 2, 81},  {84, 4, 84},  {88, 2, 81},  {90, 2, 77},  {92, 4, 72},   // F
      {96, 2, 74},  {98, 2, 79},  {100, 4, 83}, {104, 4, 86}, {108, 4, 83},                // G
      {112, 8, 81}, {120, 4, 76}, {124, 4, 72}};                                           // Am
  play_notes(loop, g, piano_voice(), tune, 0.2f);
  return finish(std::move(loop));
}

// --- Beat pad loops ---

Clip beat60(const LoopGrid& g) {
  Clip loop(g.frames(), 2);
  Clip k = long_kick(), s = snare(), h = hat(closed_hat()), r = rim();
  sequence_into(loop,
                drums({{&k, "X.......X.X.....|X.....X.....X..."},
                       {&s, "........X.......", 0.9f},
                       {&h, "x.x.x.x.x.x.x.x.|x.x.x.x.x.x.xxxx", 0.45f, 0.2f},
                       {&r, "....o.......o..o", 0.5f, -0.2f}}),
                g);
  return finish(std::move(loop));
}

Clip beat80(const LoopGrid& g) {
  Clip loop(g.frames(), 2);
  Clip k = punch_kick(), s = snare(), h = hat(closed_hat()), oh = hat(open_hat());
  sequence_into(loop,
                drums({{&k, "X......X..X.....|X..X......X....."},
                       {&s, "....X.......X...", 0.9f},
                       {&h, "x.xox.xox.xox.xo", 0.45f, 0.2f},
                       {&oh, "................|..............X.", 0.35f, -0.2f}},
                      0.1f),
                g);
  return finish(std::move(loop));
}

Clip beat100(const LoopGrid& g) {
  Clip loop(g.frames(), 2);
  Clip k = punch_kick(), s = tight_snare(), h = hat(closed_hat()), oh = hat(open_hat());
  sequence_into(loop,
                drums({{&k, "X..X..X...X..X..|X.....X...X.X..."},
                       {&s, "....X..o.o..X..o", 0.9f},
                       {&h, "xoxoxoxoxoxoxo.o", 0.4f, 0.2f},
                       {&oh, "..............X.", 0.35f, -0.2f}}),
                g);
  return finish(std::move(loop));
}

Clip beat120(const LoopGrid& g) {
  Clip loop(g.frames(), 2);
  Clip k = punch_kick(), c = clap(), s = tight_snare(), h = hat(closed_hat()), oh = hat(open_hat());
  sequence_into(loop,
                drums({{&k, "X...X...X...X..."},
                       {&c, "....X.......X...", 0.8f},
                       {&oh, "..x...x...x...x.", 0.4f, 0.2f},
                       {&h, "oxooox.oox.ooxoo", 0.3f, -0.2f},
                       {&s, "................|..............oo", 0.6f}}),
                g);
  return finish(std::move(loop));
}

// --- One-shots ---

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
  normalize(c, 0.5f);
  return c;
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
  normalize(c, kShotPeak);
  return c;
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
  normalize(c, kShotPeak);
  return c;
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
    float bed = hp.process(lp.process(rnd.next())) * 0.15f * static_cast<float>(swell(static_cast<double>(i) / rt::kSampleRate));
    c.at(i, 0) += bed;
    c.at(i, 1) += bed * 0.9f;
  }
  fade_out(c, 0.05);
  normalize(c, kShotPeak);
  return c;
}

Clip pad_kick() {
  Clip c = punch_kick();
  normalize(c, kShotPeak);
  return c;
}

Clip pad_snare() {
  Clip c = snare();
  normalize(c, kShotPeak);
  return c;
}

Clip pad_hat() {
  Hat h = closed_hat();
  h.decay = 0.06f;
  Clip c = hat(h);
  normalize(c, kShotPeak);
  return c;
}

Clip pad_clap() {
  Clip c = clap();
  normalize(c, kShotPeak);
  return c;
}

Clip pad_808() {
  Instrument i = bass808();
  i.glide = 12.0f;  // drops an octave into the note
  i.glide_time = 0.025f;
  i.drive = 2.5f;
  i.env = {0.002f, 1.0f, 0.7f, 0.3f};
  Clip c = render_note(i, 31, 0.9);
  normalize(c, kShotPeak);
  return c;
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
  normalize(c, kShotPeak);
  return c;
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
  normalize(c, kShotPeak);
  return c;
}

Clip pad_cymbal() {
  Clip c = hat(cymbal());
  normalize(c, kShotPeak);
  return c;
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
  normalize(c, kShotPeak);
  return c;
}

struct LoopMaker {
  LoopInfo info;
  Clip (*make)(const LoopGrid&);
};

LoopGrid grid(float bpm, int bars) {
  LoopGrid g;
  g.bpm = bpm;
  g.bars = bars;
  return g;
}

const std::vector<LoopMaker>& loop_makers() {
  static const std::vector<LoopMaker> makers = {
      {{"anases", grid(88, 8)}, anases},   {{"beat60", grid(60, 2)}, beat60}, {{"beat80", grid(80, 2)}, beat80},
      {{"beat100", grid(100, 2)}, beat100}, {{"beat120", grid(120, 2)}, beat120}, {{"dj1", grid(90, 4)}, dj1},
      {{"dj2", grid(140, 8)}, dj2},        {{"dj3", grid(124, 8)}, dj3},      {{"dj4", grid(172, 8)}, dj4},
      {{"dj5", grid(78, 4)}, dj5},         {{"dj6", grid(110, 6)}, dj6},      {{"dj7", grid(96, 4)}, dj7},
      {{"dj8", grid(130, 8)}, dj8},        {{"dj9", grid(142, 8)}, dj9},      {{"dj10", grid(118, 6)}, dj10},
      {{"dj11", grid(100, 4)}, dj11},      {{"piano", grid(100, 8)}, piano_music},
  };
  return makers;
}

struct ShotMaker {
  std::string_view name;
  Clip (*make)();
};

const std::vector<ShotMaker>& shot_makers() {
  static const std::vector<ShotMaker> makers = {
      {"click", click_sound}, {"coin", coin_sound},   {"lose", lose_sound},     {"alkis", applause_sound},
      {"not1", pad_kick},     {"no2", pad_snare},     {"no3", pad_hat},         {"no4", pad_clap},
      {"no5", pad_808},       {"no6", pad_vocal},     {"no7", pad_scratch},     {"no8", pad_cymbal},
      {"no9", pad_stab},
  };
  return makers;
}

}  // namespace

std::span<const LoopInfo> game_loops() {
  static const std::vector<LoopInfo> infos = [] {
    std::vector<LoopInfo> v;
    for (const auto& m : loop_makers()) v.push_back(m.info);
    return v;
  }();
  return infos;
}

std::span<const std::string_view> game_clip_names() {
  static const std::vector<std::string_view> names = [] {
    std::vector<std::string_view> v;
    for (const auto& m : shot_makers()) v.push_back(m.name);
    for (const auto& m : loop_makers()) v.push_back(m.info.name);
    return v;
  }();
  return names;
}

rt::Clip make_game_sound(std::string_view name) {
  Clip c;
  for (const auto& m : shot_makers())
    if (m.name == name) c = m.make();
  for (const auto& m : loop_makers())
    if (m.info.name == name) c = m.make(m.info.grid);
  return c;
}

namespace {

// Renders every clip, on as many threads as the machine has, each clip whole on one thread.
// The result does not depend on the thread count: every clip is made from its own parameters.
std::vector<rt::Pcm16> synthesise_all() {
  const auto names = game_clip_names();
  std::vector<rt::Pcm16> clips(names.size());
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    for (std::size_t i; (i = next.fetch_add(1)) < names.size();) clips[i] = rt::Pcm16(make_game_sound(names[i]));
  };
  const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, static_cast<unsigned>(names.size()));
  std::vector<std::thread> pool;
  for (unsigned t = 1; t < threads; ++t) pool.emplace_back(work);
  work();
  for (auto& t : pool) t.join();
  return clips;
}

// Whether clips read from a cache are the set this build makes, loops of the right length.
bool cache_matches(const std::vector<std::pair<std::string, rt::Pcm16>>& clips) {
  const auto names = game_clip_names();
  if (clips.size() != names.size()) return false;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (clips[i].first != names[i] || clips[i].second.frames() == 0) return false;
    for (const auto& loop : game_loops())
      if (loop.name == names[i] && clips[i].second.frames() != loop.grid.frames()) return false;
  }
  return true;
}

}  // namespace

std::string sound_cache_path(const std::string& cache_dir) {
  return (std::filesystem::path(cache_dir) / ("sounds-v" + std::to_string(kSoundsVersion) + ".bin")).string();
}

SoundOrigin make_game_sounds(rt::ClipLibrary& library, const std::string& cache_dir) {
  const auto names = game_clip_names();
  if (!cache_dir.empty()) {
    std::vector<std::pair<std::string, rt::Pcm16>> cached;
    if (rt::load_clip_bank(sound_cache_path(cache_dir), kSoundsVersion, cached) && cache_matches(cached)) {
      for (auto& [name, clip] : cached) library.add(name, std::move(clip));
      return SoundOrigin::cache;
    }
  }
  std::vector<rt::Pcm16> clips = synthesise_all();
  for (std::size_t i = 0; i < names.size(); ++i) library.add(std::string(names[i]), std::move(clips[i]));
  if (cache_dir.empty()) return SoundOrigin::synthesised;

  std::error_code ec;
  std::filesystem::create_directories(cache_dir, ec);
  // Files of older versions are dead weight once this one is written.
  for (const auto& entry : std::filesystem::directory_iterator(cache_dir, ec)) {
    const std::string file = entry.path().filename().string();
    if (file.starts_with("sounds-v") && entry.path().string() != sound_cache_path(cache_dir))
      std::filesystem::remove(entry.path(), ec);
  }
  std::vector<std::pair<std::string, std::shared_ptr<const rt::Pcm16>>> bank;
  for (std::string_view name : names) bank.emplace_back(std::string(name), library.find(name));
  return rt::save_clip_bank(sound_cache_path(cache_dir), kSoundsVersion, bank) ? SoundOrigin::synthesised_and_cached
                                                                              : SoundOrigin::synthesised;
}

}  // namespace scenes
