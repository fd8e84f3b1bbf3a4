// The hub's music: three hip-hop pieces played one after another, each with an intro, a verse
// and a hook (and an outro or a break), so that a long stay on the hub never hears one loop over
// and over. Each piece is written bar by bar over its whole length; its last notes ring on into
// the next piece instead of being cut.
#include <string>
#include <vector>

#include "scenes/sounds/clips_internal.h"

namespace scenes::clips {

namespace {

// A row over a whole piece, bar by bar: each character of `plan` is one bar, a digit plays that
// bar of rows[digit] (its bars cycled), '.' rests. Rows are in sixteenths unless `per_bar` says.
std::string bars(const PiecePart& part, const std::vector<std::string_view>& rows, std::string_view plan,
                 int per_bar = kStepsPerBar) {
  std::vector<std::string> clean;
  for (std::string_view r : rows) {
    std::string c;
    for (char ch : r)
      if (ch != ' ' && ch != '|') c += ch;
    clean.push_back(c);
  }
  std::string out;
  int bar_in[10] = {};
  for (char p : plan) {
    if (p < '0' || p > '9' || static_cast<std::size_t>(p - '0') >= clean.size()) {
      out.append(static_cast<std::size_t>(per_bar), '.');
      continue;
    }
    const std::string& r = clean[static_cast<std::size_t>(p - '0')];
    const int count = static_cast<int>(r.size()) / per_bar;
    const int b = bar_in[p - '0']++ % (count > 0 ? count : 1);
    out += r.substr(static_cast<std::size_t>(b * per_bar), static_cast<std::size_t>(per_bar));
  }
  // The part's bars, then its ringing bar at rest.
  out = out.substr(static_cast<std::size_t>(part.from * per_bar), static_cast<std::size_t>(part.count * per_bar));
  out.append(static_cast<std::size_t>(per_bar), '.');
  return out;
}

// A bar plan from a plan of sections: each bar of the section named letters[i] plays map[i] (a
// row's digit, or '.' for silence); the bar after the last one, the ringing bar, is silent.
std::string per_section(std::string_view plan, std::string_view letters, std::string_view map) {
  std::string p;
  for (char c : plan) {
    const std::size_t i = letters.find(c);
    p += i == std::string_view::npos ? '.' : map[i];
  }
  return p;
}

// Per-bar chords from one progression per section: `plan` names a progression for each bar.
std::vector<std::vector<float>> chords_for(const PiecePart& part,
                                           const std::vector<std::vector<std::vector<float>>>& progs,
                                           std::string_view plan) {
  std::vector<std::vector<float>> out;
  int in[10] = {};
  for (char p : plan) {
    const auto& prog = progs[static_cast<std::size_t>(p >= '0' && p <= '9' ? p - '0' : 0)];
    out.push_back(prog[static_cast<std::size_t>(in[p >= '0' && p <= '9' ? p - '0' : 0]++) % prog.size()]);
  }
  return {out.begin() + part.from, out.begin() + part.from + part.count + 1};
}

// The notes that start in the part, placed from its first bar.
std::vector<NoteEvent> in_part(const PiecePart& part, const std::vector<NoteEvent>& notes) {
  std::vector<NoteEvent> out;
  for (NoteEvent e : notes) {
    e.step -= part.from * kStepsPerBar;
    if (e.step >= 0 && e.step < part.count * kStepsPerBar) out.push_back(e);
  }
  return out;
}

std::vector<float> roots_of(const std::vector<std::vector<float>>& per_bar, float down) {
  std::vector<float> r;
  for (const auto& c : per_bar) r.push_back(c.front() - down);
  return r;
}

// A melody of bar-long phrases placed at bars: `at[i]` is the bar phrase i starts on.
std::vector<NoteEvent> phrases(const PiecePart& part, const std::vector<std::vector<NoteEvent>>& phrase,
                               const std::vector<std::pair<int, int>>& at, float shift = 0) {
  std::vector<NoteEvent> out;
  for (auto [bar, which] : at)
    for (NoteEvent e : phrase[static_cast<std::size_t>(which)]) {
      e.step += bar * kStepsPerBar;
      e.midi += shift;
      out.push_back(e);
    }
  return in_part(part, out);
}

Instrument tuned(Instrument i, float gain, float lowpass = -1) {
  i.gain = gain;
  if (lowpass >= 0) i.lowpass = lowpass;
  return i;
}

Instrument rhodes() {
  Instrument ep = keys();
  ep.partials = {1.0f, 0.5f, 0.2f, 0.28f, 0.1f, 0.08f};  // the bell of the tine carries on a phone
  ep.vibrato_hz = 0.6f;
  ep.vibrato_cents = 8.0f;
  return ep;
}

// The part's bars plus one for what rings on.
LoopGrid part_grid(LoopGrid g, const PiecePart& part) {
  g.bars = part.count + 1;
  return g;
}

// Each piece's level is set once, as a mixing desk's fader would be, rather than measured on the
// part being made: a part alone (an intro, a hook) is meant to be quieter or louder than the
// whole. The tests hold each piece as loud as the rest of the music.
Clip master(Clip part, float gain) {
  scale(part, gain);
  return soft_limit(std::move(part), kMusicPeak);
}

// The pieces' faders (see master).
constexpr float kGece = 0.306f, kSahil = 0.468f, kYokus = 0.24f;

}  // namespace

// "Gece" — 90 bpm, A minor, boom bap under dusty keys. Intro 4, verse 8, hook 8, outro 4.
Clip hub_piece1(const LoopGrid& piece, const PiecePart& part) {
  const LoopGrid g = part_grid(piece, part);
  Clip loop(g.frames(), 2);
  const std::string_view plan = "IIIIVVVVVVVVHHHHHHHHOOOO.";
  auto sect = [&](std::string_view map) { return per_section(plan, "IVHO", map); };
  Clip k = punch_kick(), s = crack_snare(), c = bright_clap(), h = crisp_hat(0.04f), oh = hat(open_hat()), r = rim();
  const float swing = 0.12f;
  sequence_into(
      loop,
      drums({{&k, bars(part, {"X.....X...X.....|X.....X..X..X...", "X.........X....."}, sect(".001")), 0.7f},
             {&s, bars(part, {"....X.......X...|....X..o....X...", "....X.......X..o"}, sect("-001")), 0.85f},
             {&c, bars(part, {"....X.......X..."}, sect("..0.")), 0.35f, 0.15f},
             {&r, bars(part, {"....o.......o...", "....X.......X..."}, sect("0..1")), 0.5f, -0.2f},
             {&h, bars(part, {"x.o.x.o.x.o.x.o.", "x.xox.x.x.xox.x.", "x.o.x.o.x.o.x.o."}, sect("0122")), 0.75f, 0.2f},
             {&oh,
              bars(part,
                   {"................|................|................|..............x.",
                    "................|..............x."},
                   sect(".01.")),
              0.5f, -0.2f}},
            swing),
      g);
  const std::vector<std::vector<std::vector<float>>> progs = {
      {chord(57, Chord::min9), chord(57, Chord::min9), chord(53, Chord::maj7), chord(52, Chord::min7)},  // intro, verse
      {chord(53, Chord::maj7), chord(55, Chord::major), chord(52, Chord::min7), chord(57, Chord::min9)},  // hook
  };
  const auto per_bar = chords_for(part, progs, "000000000000111111110000.");
  play_notes(
      loop, g, tuned(warm_bass(), 0.26f),
      line(bars(part, {"X-----.x--X-----|X-----....x-5-8-", "X-----.x--X-----|X---..X-..x-5-x-", "X-------........"},
                sect("2012")),
           roots_of(per_bar, 24), g),
      0.0f, swing);
  Instrument ep = rhodes();
  chords_on(loop, g, ep, per_bar,
            bars(part, {"X-------x-------|X-------o-------", "X-----x---x-----|X-----x---x---o-"}, sect("0110")), 0.5f);
  const std::vector<std::vector<NoteEvent>> tune = {
      {{0, 3, 72, 0.8f}, {4, 2, 69, 0.6f}, {6, 2, 72, 0.7f}, {8, 6, 77, 0.8f}, {14, 2, 76, 0.6f}},  // over F
      {{0, 4, 74, 0.8f}, {4, 2, 71, 0.6f}, {6, 2, 74, 0.7f}, {8, 8, 79, 0.8f}},                     // over G
      {{0, 3, 76, 0.8f}, {4, 2, 74, 0.6f}, {6, 2, 71, 0.7f}, {8, 6, 67, 0.7f}, {14, 2, 71, 0.6f}},  // over Em
      {{0, 8, 72, 0.8f}, {8, 4, 69, 0.6f}, {12, 4, 76, 0.7f}},                                      // over Am
      {{0, 12, 69, 0.8f}},                                                                          // home
  };
  play_notes(loop, g, tuned(bell(), 0.17f),
             phrases(part, tune, {{12, 0}, {13, 1}, {14, 2}, {15, 3}, {16, 0}, {17, 1}, {18, 2}, {19, 4}}), 0.3f, swing);
  // The intro and the outro hum the hook's first bars an octave down, quietly.
  play_notes(loop, g, tuned(bell(), 0.12f), phrases(part, tune, {{2, 3}, {3, 4}, {22, 3}, {23, 4}}, -12), -0.3f, swing);
  vinyl(loop, 7, 0.012f);
  return master(std::move(loop), kGece);
}

// "Sahil" — 84 bpm, D minor, soul chords on a lazy swing. Intro 4, verse 8, hook 8, outro 4.
Clip hub_piece2(const LoopGrid& piece, const PiecePart& part) {
  const LoopGrid g = part_grid(piece, part);
  Clip loop(g.frames(), 2);
  const std::string_view plan = "IIIIVVVVVVVVHHHHHHHHOOOO.";
  auto sect = [&](std::string_view map) { return per_section(plan, "IVHO", map); };
  Clip k = soft_kick(), s = tight_snare(), c = bright_clap(), h = crisp_hat(0.05f), sh = shaker(), r = rim();
  const float swing = 0.2f;
  sequence_into(
      loop,
      drums({{&k, bars(part, {"X......X..X.....|X.....x...X...x.", "X......X.X......|X.....x...X..x.."}, sect(".010")),
              0.5f},
             {&r, bars(part, {"....X.......X...", "....X.......X..o"}, sect("0011")), 0.8f, 0.15f},
             {&s, bars(part, {"....X.......X..."}, sect(".00.")), 0.9f, -0.1f},
             {&c, bars(part, {"....X.......X...", "............X..."}, sect(".00.")), 0.5f, 0.1f},
             {&h, bars(part, {"x.o.x.o.x.o.x.o.", "x.oxx.o.x.oxx.ox"}, sect("0110")), 1.0f, -0.25f},
             {&sh, bars(part, {"..o...o...o...oo", "xoxoxoxoxoxoxoxo"}, sect("0010")), 1.0f, 0.3f}},
            swing),
      g);
  const std::vector<std::vector<std::vector<float>>> progs = {
      {chord(62, Chord::min7), chord(55, Chord::min7), chord(60, Chord::dom7),
       chord(53, Chord::maj7)},  // Dm7 Gm7 C7 Fmaj7
      {chord(58, Chord::maj7), chord(57, Chord::dom7), chord(62, Chord::min9),
       chord(62, Chord::min7)},  // Bbmaj7 A7 Dm9 Dm7
  };
  const auto per_bar = chords_for(part, progs, "000000000000111111110000.");
  play_notes(loop, g, tuned(sub_bass(), 0.18f),
             line(bars(part, {"X-----..x-----..", "X-----..x---5-..|X-----..x-3-5-7-"}, sect(".110")),
                  roots_of(per_bar, 24), g),
             0.0f, swing);
  Instrument ep = rhodes();
  ep.vibrato_cents = 12.0f;
  chords_on(loop, g, ep, per_bar, bars(part, {"X-----------x---", "X-----x-----x-x-"}, sect("0010")), 0.55f);
  chords_on(loop, g, tuned(pad(), 0.06f, 3200.0f), per_bar, bars(part, {"X---------------"}, sect("0.00")), 0.7f);
  const std::vector<std::vector<NoteEvent>> tune = {
      {{0, 2, 74, 0.8f}, {2, 2, 77, 0.7f}, {4, 4, 81, 0.9f}, {8, 2, 79, 0.7f}, {10, 2, 77, 0.7f}, {12, 4, 74, 0.8f}},  // Bb
      {{0, 2, 73, 0.8f}, {2, 2, 76, 0.7f}, {4, 4, 79, 0.9f}, {8, 4, 76, 0.7f}, {12, 4, 73, 0.7f}},  // A7
      {{0, 6, 74, 0.8f}, {6, 2, 77, 0.7f}, {8, 8, 76, 0.8f}},                                       // Dm9
      {{0, 4, 72, 0.7f}, {4, 4, 69, 0.7f}, {8, 8, 74, 0.8f}},                                       // Dm7
  };
  Instrument hook = pluck();
  hook.lowpass = 1600.0f;
  hook.gain = 0.22f;
  play_notes(loop, g, hook,
             phrases(part, tune, {{12, 0}, {13, 1}, {14, 2}, {15, 3}, {16, 0}, {17, 1}, {18, 2}, {19, 3}}), 0.25f, swing);
  // The verse answers itself on the keys' top: two notes at the end of every other bar.
  std::vector<NoteEvent> answer;
  for (int bar = 5; bar < 12; bar += 2)
    for (auto e : std::vector<NoteEvent>{{12, 2, 77, 0.6f}, {14, 2, 76, 0.5f}}) {
      e.step += bar * kStepsPerBar;
      answer.push_back(e);
    }
  play_notes(loop, g, tuned(bell(), 0.14f), in_part(part, answer), -0.35f, swing);
  return master(std::move(loop), kSahil);
}

// "Yokuş" — 96 bpm, C minor, piano and horns over a sliding 808. Intro 4, verse 8, hook 8,
// break 4, hook 2, and an outro of 2 that sets down the beat as the intro took it up.
Clip hub_piece3(const LoopGrid& piece, const PiecePart& part) {
  const LoopGrid g = part_grid(piece, part);
  Clip loop(g.frames(), 2);
  const std::string_view plan = "IIIIVVVVVVVVHHHHHHHHBBBBHHOO.";
  auto sect = [&](std::string_view map) { return per_section(plan, "IVHBO", map); };
  Clip k = long_kick(), s = crack_snare(), c = bright_clap(), h = crisp_hat(0.03f), oh = hat(open_hat());
  sequence_into(
      loop,
      drums({{&k, bars(part, {"X.........X.....|..X.......X.....", "X.......X.X.....|X.....X...X..X.."}, sect(".01..")),
              0.65f},
             {&s, bars(part, {"....X.......X...", "....X.......X...|....X.......X.o."}, sect(".011.")), 0.8f},
             {&c, bars(part, {"....X.......X..."}, sect("..0..")), 0.5f, -0.15f},
             {&oh, bars(part, {"..............x.", "..x...x...x...x."}, sect("0.1.0")), 0.45f, 0.25f}}),
      g);
  sequence_into(loop,
                drums({{&h,
                        bars(part,
                             {"x.x.x.x.x.x.x.x.x.x.x.x.x.x.x.x.",
                              "x.x.x.x.x.x.x.x.x.x.x.x.x.xxx.x.|x.x.x.x.x.x.x.x.xxxxx.x.x.x.x.x."},
                             sect("01100"), 32),
                        0.8f, -0.2f, 8}}),
                g);
  const std::vector<std::vector<std::vector<float>>> progs = {
      {chord(60, Chord::min9), chord(56, Chord::maj7), chord(53, Chord::min9),
       chord(55, Chord::dom7)},  // Cm9 Abmaj7 Fm9 G7
      {chord(56, Chord::major), chord(58, Chord::major), chord(55, Chord::min7), chord(60, Chord::minor)},  // Ab Bb Gm7 Cm
  };
  const auto per_bar = chords_for(part, progs, "0000000000001111111100001111.");
  Instrument slide = bass808();
  slide.glide = -4.0f;
  slide.glide_time = 0.05f;
  slide.gain = 0.3f;
  play_notes(
      loop, g, slide,
      line(bars(part, {"X-------..X---..|X-----..X---5-..", "X-----..X---X-..|X-------..5---8-", "X---------------"},
                sect("21022")),
           roots_of(per_bar, 24), g));
  Instrument keys_l = piano_voice();
  keys_l.gain = 0.2f;
  chords_on(loop, g, keys_l, per_bar,
            bars(part, {"X-----x-----x---", "X-..X-..X-..X-..", "X---------------"}, sect("00120")), 0.45f);
  std::vector<std::vector<float>> horns_bar;
  for (const auto& ch : per_bar) {
    auto up = ch;
    for (float& n : up) n += 12.0f;
    horns_bar.push_back(up);
  }
  chords_on(loop, g, tuned(brass(), 0.11f, 1800.0f), horns_bar, bars(part, {"X-.........X-.x-"}, sect("..0..")), 0.6f);
  const std::vector<std::vector<NoteEvent>> tune = {
      {{0, 2, 72, 0.8f}, {2, 2, 75, 0.7f}, {4, 4, 79, 0.9f}, {8, 4, 77, 0.7f}, {12, 4, 75, 0.7f}},  // Ab
      {{0, 2, 74, 0.8f}, {2, 2, 77, 0.7f}, {4, 4, 82, 0.9f}, {8, 4, 79, 0.7f}, {12, 4, 77, 0.7f}},  // Bb
      {{0, 4, 79, 0.8f}, {4, 4, 75, 0.7f}, {8, 4, 74, 0.7f}, {12, 4, 70, 0.7f}},                    // Gm7
      {{0, 12, 72, 0.8f}, {12, 4, 67, 0.6f}},                                                       // Cm
  };
  Instrument lead = piano_voice();
  lead.gain = 0.24f;
  play_notes(
      loop, g, lead,
      phrases(
          part, tune,
          {{12, 0}, {13, 1}, {14, 2}, {15, 3}, {16, 0}, {17, 1}, {18, 2}, {19, 3}, {24, 0}, {25, 1}, {26, 2}, {27, 3}}),
      0.2f);
  // The intro and the break: the hook's opening on a bell, far off.
  play_notes(loop, g, tuned(bell(), 0.14f), phrases(part, tune, {{2, 0}, {3, 3}, {20, 0}, {21, 1}, {22, 2}, {23, 3}}),
             -0.3f);
  return master(std::move(loop), kYokus);
}

}  // namespace scenes::clips
