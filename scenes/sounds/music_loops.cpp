// The piano game's music and the four drum loops of the beat pad.
#include <vector>

#include "scenes/sounds/clips_internal.h"

namespace scenes::clips {

Clip piano_music(const LoopGrid& g) {
  Clip loop(g.frames(), 2);
  Clip k = soft_kick(), s = snare(), h = hat(closed_hat());
  sequence_into(
      loop,
      drums({{&k, "X.......X.x.....", 0.7f}, {&s, "....X.......X...", 0.5f}, {&h, "x.x.x.x.x.x.x.x.", 0.3f, 0.2f}}), g);
  // A minor: Am F C G | Am F G Am.
  const std::vector<std::vector<float>> prog = {
      chord(57, Chord::minor), chord(53, Chord::major), chord(60, Chord::major), chord(55, Chord::major),
      chord(57, Chord::minor), chord(53, Chord::major), chord(55, Chord::major), chord(57, Chord::minor)};
  const std::vector<float> roots = {45, 41, 48, 43, 45, 41, 43, 45};
  Instrument left = piano_voice();
  left.gain = 0.22f;
  play_notes(loop, g, left, line("X-------5-------", roots, g), -0.2f);
  chords_on(loop, g, left, prog, "....o-......o-..", 0.3f);
  const std::vector<NoteEvent> tune = {
      {0, 4, 76},   {4, 2, 72},   {6, 2, 76},   {8, 4, 81},   {12, 2, 79},  {14, 2, 76},  // Am
      {16, 6, 77},  {22, 2, 76},  {24, 4, 72},  {28, 4, 69},                              // F
      {32, 4, 79},  {36, 2, 76},  {38, 2, 79},  {40, 4, 84},  {44, 2, 83},  {46, 2, 79},  // C
      {48, 6, 86},  {54, 2, 83},  {56, 4, 79},  {60, 4, 74},                              // G
      {64, 2, 76},  {66, 2, 81},  {68, 4, 84},  {72, 2, 83},  {74, 2, 81},  {76, 4, 76},  // Am
      {80, 2, 77},  {82, 2, 81},  {84, 4, 84},  {88, 2, 81},  {90, 2, 77},  {92, 4, 72},  // F
      {96, 2, 74},  {98, 2, 79},  {100, 4, 83}, {104, 4, 86}, {108, 4, 83},               // G
      {112, 8, 81}, {120, 4, 76}, {124, 4, 72}};                                          // Am
  play_notes(loop, g, piano_voice(), tune, 0.2f);
  return finish(std::move(loop));
}

// --- Beat pad loops ---

Clip beat60(const LoopGrid& g) {
  // The grid fixes the loop's length before anything is mixed in. The snare falls only on step 8,
  // giving a half-time feel, and four hats in a row close the second bar to lead back to the
  // start.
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
  // The only pad loop that passes a swing; the others leave drums() at its default.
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
  // The closed hat rests on step 14, exactly where the open hat plays, so the two do not sound
  // together there.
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
  // The kick lands on steps 0, 4, 8 and 12 and the open hat halfway between, on 2, 6, 10 and 14.
  // The snare plays just the last two steps of the second bar, as a pickup into the repeat.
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

}  // namespace scenes::clips
