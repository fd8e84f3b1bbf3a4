// The beat pad played on the real scenes: its tempo, loops and pads. The horse race and the prize
// wheel have files of their own.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "game/core/anahtarlar.h"
#include "game/minigames/atScript.h"
#include "game/minigames/atYarisi.h"
#include "game/minigames/kumar.h"
#include "game/minigames/ses.h"
#include "scenes/games/games.h"
#include "scenes/ui/kit.h"
#include "tests/game/game_fixture.h"
#include "tests/game/side_games_fixture.h"

namespace {

using game_testing::Game;
using game_testing::start_career;
using namespace ritmora;
using side_games_testing::open_game;

// ---- Beat pad ----

struct BeatPad {
  Game& g;
  // The controls sit under the panel, while the loops sit under a separate object, so closing the
  // panel does not by itself prove that they stop.
  void press(const char* name) { g.press(std::string("beatPad/") + name); }
  bool loop(int i) { return g.at("oyunMain/beatPadSes/ses" + std::to_string(i)).shown(); }
  // Adds up the numbers of the loops shown: 0 means silence, 2 the 80 loop, 3 the 100 loop. Loops
  // 1 and 2 together would also give 3, which is why the start test asks the audio for beat100 by
  // name as well.
  int playing() {
    int n = 0;
    for (int i = 1; i <= 4; ++i) n += loop(i) ? i : 0;
    return n;
  }
};

TEST(BeatPad, TempoArrowsCycleBothWays) {
  Game g;
  start_career(g);
  open_game(g, "beatpad");
  BeatPad pad{g};
  EXPECT_EQ(g.text("beatPad/bpm"), "60");
  const char* up[] = {"80", "100", "120", "60"};
  for (const char* t : up) {
    pad.press("tempoSag");
    // The label is read after a frame, which gives it time to catch up with the press.
    g.frames(1);
    EXPECT_EQ(g.text("beatPad/bpm"), t);
  }
  // The climb ended on 60 again, so the first press down tests the wrap from the lowest tempo to
  // 120.
  const char* down[] = {"120", "100", "80", "60"};
  for (const char* t : down) {
    pad.press("tempoSol");
    g.frames(1);
    EXPECT_EQ(g.text("beatPad/bpm"), t);
  }
}

TEST(BeatPad, StartPlaysTheShownTempoAndArrowsWaitForTheNextStart) {
  Game g;
  start_career(g);
  open_game(g, "beatpad");
  BeatPad pad{g};
  EXPECT_EQ(pad.playing(), 0);
  pad.press("tempoSag");
  pad.press("tempoSag");
  g.frames(1);
  pad.press("ritimBaslat");
  g.frames(1);
  EXPECT_EQ(pad.playing(), 3);  // only the 100 loop
  EXPECT_TRUE(g.audio.source_playing("beat100"));
  // Changes only the number shown; the 100 loop plays on until the start button is pressed again.
  pad.press("tempoSol");
  g.frames(3);
  EXPECT_EQ(g.text("beatPad/bpm"), "80");
  EXPECT_EQ(pad.playing(), 3);
  pad.press("ritimBaslat");
  g.frames(1);
  EXPECT_EQ(pad.playing(), 2);
  EXPECT_TRUE(g.audio.source_playing("beat80"));
  // A new start must also stop the old loop, or two tempos would sound together.
  EXPECT_FALSE(g.audio.source_playing("beat100"));
  pad.press("ritimDurdur");
  g.frames(1);
  EXPECT_EQ(pad.playing(), 0);
  EXPECT_FALSE(g.audio.source_playing("beat80"));
}

TEST(BeatPad, ClosingThePanelSilencesTheLoopAndTheTempoStays) {
  Game g;
  start_career(g);
  open_game(g, "beatpad");
  BeatPad pad{g};
  pad.press("tempoSag");
  g.frames(1);
  pad.press("ritimBaslat");
  g.frames(1);
  ASSERT_TRUE(g.audio.source_playing("beat80"));
  pad.press("beatPadKapat");
  g.frames(2);
  EXPECT_EQ(pad.playing(), 0);
  EXPECT_FALSE(g.audio.source_playing("beat80"));
  // Back on the pad: silent, at the tempo left.
  g.press("oyunMain/oyunlar/beatpadKart/beatpadGiris");
  g.frames(2);
  EXPECT_EQ(pad.playing(), 0);
  // 80 and not the opening 60: closing stops the sound but does not reset the choice.
  EXPECT_EQ(g.text("beatPad/bpm"), "80");
}

TEST(BeatPad, EachPadPlaysItsClipAtOnceAndPressesOverlap) {
  Game g;
  start_career(g);
  open_game(g, "beatpad");
  BeatPad pad{g};
  for (int i = 1; i <= 9; ++i) {
    // Pads count from 1 and the table from 0, so b1 takes entry 0.
    const std::string clip(ses::kPadSesleri[static_cast<std::size_t>(i - 1)]);
    const std::string b = "b" + std::to_string(i);
    // Three presses within one frame: three copies, none cut off by the next.
    pad.press(b.c_str());
    pad.press(b.c_str());
    pad.press(b.c_str());
    // Counted with no frame run since the presses, so a clip that waited for the next frame would
    // fail here.
    EXPECT_EQ(g.audio.plays(clip), 3) << b;
  }
  // The loop takes its names from the game's own table; these two literals pin its first and last
  // entries.
  EXPECT_EQ(g.audio.plays("not1"), 3);
  EXPECT_EQ(g.audio.plays("no9"), 3);
  // With a loop running too.
  pad.press("ritimBaslat");
  g.frames(1);
  pad.press("b5");
  // The three presses from the loop above plus this one.
  EXPECT_EQ(g.audio.plays("no5"), 4);
  // The tempo was never touched, so the start button plays the 60 loop, and a pad press must not
  // interrupt it.
  EXPECT_TRUE(g.audio.source_playing("beat60"));
}

}  // namespace
