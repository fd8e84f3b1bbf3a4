// The eleven DJ tracks, one style each, every one a loop of at least twenty seconds. Each has
// its own drums on top, snare or clap on the backbeat and hats or shakers between, loud enough
// to carry on a phone's speaker, which hardly plays the kick and the bass.
#include <vector>

#include "scenes/sounds/clips_internal.h"

namespace scenes::clips {

namespace {

// Takes the instrument by value and returns the changed copy, so a track can set its own level
// while the rest of the voice stays as its maker built it.
Instrument with_gain(Instrument i, float gain) {
  i.gain = gain;
  return i;
}

}  // namespace

Clip dj1(const LoopGrid& g) {  // boom bap with piano chops
  Clip loop(g.frames(), 2);
  Clip k = punch_kick(), s = crack_snare(), c = bright_clap(), h = crisp_hat(0.04f), oh = hat(open_hat());
  sequence_into(loop,
                drums({{&k, "X.....X...X.....|X.....X..X..X...", 0.75f},
                       {&s, "....X.......X...|....X..o....X...", 0.9f},
                       {&c, "....X.......X...", 0.45f, 0.15f},
                       {&h, "x.xox.x.x.xox.x.", 0.55f, 0.2f},
                       {&oh, "................|................|................|..............x.", 0.5f, -0.2f}},
                      0.08f),
                g);
  play_notes(loop, g, with_gain(warm_bass(), 0.28f), line("X-....X-..X-....|X-....X-..X-.x..", {38, 38, 34, 36}, g));
  chords_on(loop, g, piano_voice(),
            {chord(62, Chord::min7), chord(62, Chord::min7), chord(58, Chord::maj7), chord(60, Chord::major)},
            "X-....x-....o-..", 0.4f);
  lowpass_loop(loop, 7000.0f);
  return finish_track(std::move(loop));
}

Clip dj2(const LoopGrid& g) {  // trap: rolling hats, 808 and a bell arpeggio
  Clip loop(g.frames(), 2);
  Clip k = long_kick(), c = bright_clap(), s = crack_snare(), h = crisp_hat(0.025f), oh = hat(open_hat());
  sequence_into(loop,
                drums({{&k, "X.........X.....|X.....X...X.....", 0.6f},
                       {&c, "........X.......", 1.0f},
                       {&s, "........X.......", 0.7f, -0.1f},
                       {&oh, "................|..............x.", 0.5f, 0.3f}}),
                g);
  // Hats on a 32nd grid with rolls at the end of every other bar.
  sequence_into(loop,
                drums({{&h, "x.o.x.o.x.o.x.o.x.o.x.o.x.o.x.o.|x.o.x.o.x.o.x.o.x.o.x.x.xxxxx.x.", 1.0f, -0.15f, 8}}), g);
  const std::vector<float> roots = {29, 29, 25, 25, 34, 34, 24, 24};
  play_notes(loop, g, with_gain(bass808(), 0.24f), line("X---------X-----|X-----X---..X-5-", roots, g));
  const std::vector<std::vector<float>> prog = {
      chord(65, Chord::minor), chord(65, Chord::minor), chord(61, Chord::major), chord(61, Chord::major),
      chord(70, Chord::minor), chord(70, Chord::minor), chord(60, Chord::major), chord(60, Chord::major)};
  play_notes(loop, g, with_gain(bell(), 0.26f), arp_line(prog, g, 2, Arp::up_down, 2, 0.7f), 0.25f);
  chords_on(loop, g, pad(), prog, "X---------------", 0.6f);
  return finish_track(std::move(loop));
}

Clip dj3(const LoopGrid& g) {  // house: four on the floor, off-beat bass and stabs
  Clip loop(g.frames(), 2);
  Clip k = punch_kick(), c = bright_clap(), h = crisp_hat(0.03f), oh = hat(open_hat()), sh = shaker();
  sequence_into(loop,
                drums({{&k, "X...X...X...X...", 0.6f},
                       {&c, "....X.......X...", 0.9f},
                       {&oh, "..X...X...X...X.", 1.0f, 0.2f},
                       {&h, "x.xxx.xxx.xxx.xx", 0.3f, -0.2f},
                       {&sh, "xoxoxoxoxoxoxoxo", 0.6f, 0.35f}}),
                g);
  play_notes(loop, g, with_gain(warm_bass(), 0.42f), line("..X-..X-..X-..X-|..X-..X-..x-..8-", {33, 29, 36, 31}, g));
  const std::vector<std::vector<float>> prog = {chord(57, Chord::min7), chord(53, Chord::maj7), chord(60, Chord::major),
                                                chord(55, Chord::dom7)};
  Instrument bright_stab = stab();
  bright_stab.lowpass = 2200.0f;
  chords_on(loop, g, bright_stab, prog, "...X..X.....X...", 0.5f);
  chords_on(loop, g, pad(), prog, "X---------------", 0.7f);
  return finish_track(std::move(loop));
}

Clip dj4(const LoopGrid& g) {  // drum and bass: two-step breaks over a reese
  Clip loop(g.frames(), 2);
  Clip k = punch_kick(), s = crack_snare(), h = crisp_hat(0.03f), sh = shaker(), r = rim();
  Hat ride_hat = cymbal();
  ride_hat.decay = 0.2f;
  ride_hat.length = 0.5f;
  Clip ride = hat(ride_hat);
  sequence_into(loop, drums({{&ride, "x.o.x.o.x.o.x.o.", 0.5f, 0.3f}}), g);
  sequence_into(loop,
                drums({{&k, "X.........X.....|X.........X..x..", 0.7f},
                       {&s, "....X.......X...|....X.......X.o.", 1.0f},
                       {&h, "x.x.x.x.x.x.x.x.", 0.8f, 0.2f},
                       {&sh, "oxoxoxoxoxoxoxox", 1.0f, -0.3f},
                       {&r, ".......o.o......|.............o..", 0.5f, 0.4f}}),
                g);
  play_notes(loop, g, with_gain(reese(), 0.3f), line("X---------------|X-------X-------", {28, 28, 24, 26}, g));
  const std::vector<std::vector<float>> prog = {chord(64, Chord::min9), chord(64, Chord::min9), chord(60, Chord::maj7),
                                                chord(62, Chord::sus2)};
  chords_on(loop, g, pad(), prog, "X---------------", 0.8f);
  return finish_track(std::move(loop));
}

Clip dj5(const LoopGrid& g) {  // lo-fi: lazy swing, rim, dusty keys
  Clip loop(g.frames(), 2);
  Clip k = soft_kick(), r = rim(), s = crack_snare(), h = crisp_hat(0.05f), sh = shaker();
  // The drums and the sub bass both take this one value, so they lean by the same amount. Given
  // separate values, the bass and the kick could drift apart within the bar.
  const float swing = 0.18f;
  sequence_into(loop,
                drums({{&k, "X......X..X.....|X.....x...X...x.", 0.5f},
                       {&r, "....X.......X...", 0.9f, 0.15f},
                       {&s, "....X.......X...", 0.7f, -0.1f},
                       {&h, "x.o.x.o.x.o.x.o.", 1.0f, -0.25f},
                       {&sh, "..o...o...o...oo", 0.7f, 0.3f}},
                      swing),
                g);
  play_notes(loop, g, with_gain(sub_bass(), 0.26f), line("X-----..x-----..", {36, 33, 38, 31}, g), 0.0f, swing);
  // The vibrato is slow and shallow: at 0.5 Hz one sway takes two seconds, and it moves the pitch
  // by 12 cents, a small part of a semitone.
  Instrument ep = keys();
  ep.vibrato_hz = 0.5f;
  ep.vibrato_cents = 12.0f;
  chords_on(loop, g, ep, {chord(60, Chord::maj7), chord(57, Chord::min7), chord(62, Chord::min7), chord(55, Chord::dom7)},
            "X-----------x---", 0.5f);
  // The order matters. The crackle goes in before the lowpass so that the filter softens it along
  // with the music, and finish_track follows both because each of them changes the level it has to
  // set.
  vinyl(loop, 13, 0.03f);
  // Dusty, but not dull: the old tape loses its very top only.
  lowpass_loop(loop, 9000.0f);
  return finish_track(std::move(loop));
}

Clip dj6(const LoopGrid& g) {  // electro: square arpeggio bass and claps
  Clip loop(g.frames(), 2);
  Clip k = punch_kick(), c = bright_clap(), h = crisp_hat(0.02f), oh = hat(open_hat());
  sequence_into(loop,
                drums({{&k, "X..X......X..X..|X..X....X.X.....", 0.75f},
                       {&c, "....X.......X...", 0.9f},
                       {&h, "xoxoxoxoxoxoxoxo", 0.8f, 0.25f},
                       {&oh, "..............X.|................", 0.5f, -0.25f}}),
                g);
  const std::vector<std::vector<float>> prog = {chord(43, Chord::minor), chord(43, Chord::minor),
                                                chord(39, Chord::major), chord(41, Chord::major),
                                                chord(43, Chord::minor), chord(38, Chord::major)};
  Instrument sq = square_lead();
  sq.lowpass = 2400.0f;
  sq.vibrato_hz = 0;
  sq.env = {0.002f, 0.1f, 0.5f, 0.03f};
  sq.gain = 0.18f;
  play_notes(loop, g, sq, arp_line(prog, g, 1, Arp::up, 2), -0.1f);
  std::vector<std::vector<float>> high;
  for (const auto& ch : prog) {
    auto up = ch;
    for (float& n : up) n += 24.0f;
    high.push_back(up);
  }
  chords_on(loop, g, brass(), high, "X-..........x-..", 0.5f);
  return finish_track(std::move(loop));
}

Clip dj7(const LoopGrid& g) {  // dembow with a pluck hook
  Clip loop(g.frames(), 2);
  Clip k = punch_kick(), s = crack_snare(), c = bright_clap(), h = crisp_hat(0.035f), sh = shaker();
  sequence_into(loop,
                drums({{&k, "X...X...X...X...", 0.7f},
                       {&s, "...X..X....X..X.", 0.85f},
                       {&c, "...X..X....X..X.", 0.35f, 0.2f},
                       {&h, "x.x.x.x.x.x.x.x.", 0.4f, 0.2f},
                       {&sh, "oooxoooxoooxooox", 0.35f, -0.3f}}),
                g);
  play_notes(loop, g, with_gain(warm_bass(), 0.28f), line("X--X--X-X--X--X-", {45, 41, 48, 43}, g));
  std::vector<NoteEvent> hook;
  const float tune[2][6] = {{69, 72, 76, 74, 72, 71}, {69, 72, 76, 79, 76, 74}};
  const int steps[6] = {0, 3, 6, 8, 11, 14};
  for (int bar = 0; bar < g.bars; ++bar)
    for (int i = 0; i < 6; ++i)
      hook.push_back({static_cast<double>(bar * kStepsPerBar + steps[i]), 2.0, tune[bar % 2][i], i == 0 ? 1.0f : 0.8f});
  Instrument hook_pluck = pluck();
  hook_pluck.lowpass = 2600.0f;
  play_notes(loop, g, hook_pluck, hook, 0.2f);
  chords_on(loop, g, pad(),
            {chord(57, Chord::minor), chord(53, Chord::major), chord(60, Chord::major), chord(55, Chord::major)},
            "X---------------", 0.7f);
  // Warm on top: the dembow's bounce is in the mids, not in the air.
  lowpass_loop(loop, 7500.0f);
  return finish_track(std::move(loop));
}

Clip dj8(const LoopGrid& g) {  // techno: rumbling kick and an acid line that opens up
  Clip loop(g.frames(), 2);
  Clip k = long_kick(), c = bright_clap(), h = crisp_hat(0.02f), oh = hat(open_hat()), r = rim();
  sequence_into(loop,
                drums({{&k, "X..X..X.X..X..X.|X..X..X.X..X..X.|X..X..X.X..X..X.|X...X...X...X...", 0.45f},
                       {&oh, "..X...X...X...X.", 0.5f, 0.15f},
                       {&h, "xxXxxxXxxxXxxxXx", 1.0f, -0.2f},
                       {&c, "....o.......o...|....X.......X...", 0.9f},
                       {&r, "X..X..X..X..X..X|..X..X..X..X..X.", 0.9f, 0.35f}}),
                g);
  const auto acid_row = line("X.x8X.3.x.5.X.8x|X.x8X.3.x.7.X5.8", {45}, g);
  // An octave above the kick's rumble, so the squelch is heard. The filter opens every two bars, then closes again before the loop comes round.
  const int parts = g.bars / 2;
  for (int part = 0; part < parts; ++part) {
    std::vector<NoteEvent> part_notes;
    for (const auto& e : acid_row)
      if (static_cast<int>(e.step) / (2 * kStepsPerBar) == part) part_notes.push_back(e);
    const int open = part < parts / 2 + 1 ? part : parts - part;
    play_notes(loop, g, acid(500.0f + 300.0f * static_cast<float>(open)), part_notes, 0.0f);
  }
  return finish_track(std::move(loop));
}

Clip dj9(const LoopGrid& g) {  // drill: triplet hats, sliding 808, dark strings
  Clip loop(g.frames(), 2);
  Clip k = long_kick(), s = crack_snare(), c = bright_clap(), h = crisp_hat(0.025f);
  sequence_into(loop,
                drums({{&k, "X.........X.....|..X.......X.....", 0.75f},
                       {&s, "........X.......|.......X....X...", 1.0f},
                       {&c, "........X.......|............X...", 0.4f, 0.2f}}),
                g);
  sequence_into(loop, drums({{&h, "x.xx.xx.x.x.x.xx.xx.x.x.|x.xx.x.xxx.x.x.xx.x.xxx", 0.85f, 0.2f, 6}}), g);
  Instrument slide = bass808();
  slide.glide = -5.0f;
  slide.glide_time = 0.06f;
  slide.gain = 0.38f;
  play_notes(loop, g, slide, line("X-----..X---3-..|X-------..5---8-", {28, 28, 31, 26}, g));
  const std::vector<NoteEvent> tune = {{0, 6, 64, 0.8f},  {6, 2, 67, 0.7f},   {8, 8, 71, 0.8f},   {16, 6, 72, 0.8f},
                                       {22, 2, 71, 0.7f}, {24, 8, 67, 0.7f},  {32, 6, 66, 0.8f},  {38, 2, 67, 0.7f},
                                       {40, 8, 64, 0.8f}, {48, 12, 63, 0.7f}, {64, 6, 64, 0.8f},  {70, 2, 67, 0.7f},
                                       {72, 8, 71, 0.8f}, {80, 6, 74, 0.8f},  {86, 2, 72, 0.7f},  {88, 8, 71, 0.7f},
                                       {96, 6, 67, 0.8f}, {102, 2, 66, 0.7f}, {104, 8, 64, 0.8f}, {112, 12, 62, 0.7f}};
  Instrument strings = pad();
  strings.env = {0.08f, 0.5f, 0.8f, 0.4f};
  strings.gain = 0.16f;
  strings.lowpass = 2600.0f;
  strings.vibrato_hz = 4.5f;
  strings.vibrato_cents = 10.0f;
  // The tune is eight bars; the loop plays it through and then again an octave up.
  std::vector<NoteEvent> both = tune;
  for (auto e : tune) {
    e.step += 8 * kStepsPerBar;
    e.midi += 12.0f;
    both.push_back(e);
  }
  play_notes(loop, g, strings, both, 0.15f);
  return finish_track(std::move(loop));
}

Clip dj10(const LoopGrid& g) {  // disco: octave bass, open hats, congas, brass
  Clip loop(g.frames(), 2);
  Clip k = punch_kick(), s = crack_snare(), h = crisp_hat(0.03f), oh = hat(open_hat()), sh = shaker(), r = rim();
  sequence_into(loop,
                drums({{&k, "X...X..XX...X...|X.....X.X..X..X.", 0.34f},
                       {&s, "....X..o....X..o", 0.8f},
                       {&oh, "..X...X...X...X.", 0.3f, 0.25f},
                       {&h, "xxxxxxxxxxxxxxxx", 0.8f, -0.25f},
                       {&sh, "oXoxoXoxoXoxoXox", 1.0f, 0.4f},
                       {&r, ".X..X..X.X..X..X|.X..X..X.X.XX..X", 1.0f, -0.4f}},
                      0.06f),
                g);
  play_notes(loop, g, with_gain(warm_bass(), 0.34f), line("X.8.X.8.X.8.X.8.", {33, 33, 38, 38, 31, 40}, g));
  const std::vector<std::vector<float>> prog = {chord(57, Chord::min7), chord(57, Chord::min7), chord(62, Chord::dom7),
                                                chord(62, Chord::dom7), chord(55, Chord::maj7), chord(52, Chord::dom7)};
  Instrument horns = brass();
  horns.lowpass = 3200.0f;
  chords_on(loop, g, horns, prog, "X-..........X-x-", 0.5f);
  Instrument strings = pad();
  strings.lowpass = 5000.0f;
  chords_on(loop, g, strings, prog, "X---------------", 0.8f);
  return finish_track(std::move(loop));
}

Clip dj11(const LoopGrid& g) {  // darbuka groove, oud and ney over a drone, in the hijaz mode
  Clip loop(g.frames(), 2);
  Clip d = doum(), t = tek(0.8f), ka = tek(0.45f), k = punch_kick(), s = crack_snare(), r = rim();
  sequence_into(loop,
                drums({{&d, "X.......X.......", 0.9f, -0.1f},
                       {&t, "..X...X.....X...", 0.9f, 0.2f},
                       {&ka, ".x.x.x...x.x.x.x", 0.8f, 0.3f},
                       {&k, "X.......X..X....", 0.65f},
                       {&s, "....X.......X...", 0.8f},
                       {&r, "...o.......o...o|.o.o.......o.ooo", 0.45f, -0.35f}}),
                g);
  play_notes(loop, g, with_gain(sub_bass(), 0.4f), line("X-------X-----5-", {38}, g));
  // D hijaz: D Eb F# G A Bb C.
  const std::vector<NoteEvent> oud_line = {{0, 2, 62, 1.0f},  {2, 2, 63, 0.8f},  {4, 2, 66, 0.9f},  {6, 2, 67, 0.8f},
                                           {8, 4, 69, 1.0f},  {12, 2, 67, 0.8f}, {14, 2, 66, 0.8f}, {16, 2, 67, 0.9f},
                                           {18, 2, 66, 0.8f}, {20, 2, 63, 0.8f}, {22, 2, 66, 0.8f}, {24, 8, 62, 0.9f}};
  const std::vector<NoteEvent> ney_line = {{32, 6, 74, 0.8f}, {38, 2, 72, 0.7f}, {40, 4, 70, 0.8f}, {44, 4, 69, 0.7f},
                                           {48, 4, 70, 0.7f}, {52, 4, 66, 0.7f}, {56, 8, 69, 0.8f}};
  // The four-bar phrase comes round over the whole loop, the oud an octave up the second time.
  Instrument bright_oud = oud();
  bright_oud.lowpass = 2500.0f;
  for (int at = 0; at < g.bars * kStepsPerBar; at += 4 * kStepsPerBar) {
    std::vector<NoteEvent> o = oud_line, n = ney_line;
    for (auto& e : o) {
      e.step += at;
      if (at % (8 * kStepsPerBar)) e.midi += 12.0f;
    }
    for (auto& e : n) e.step += at;
    play_notes(loop, g, bright_oud, o, -0.25f);
    play_notes(loop, g, ney(), n, 0.25f);
  }
  return finish_track(std::move(loop));
}

}  // namespace scenes::clips
