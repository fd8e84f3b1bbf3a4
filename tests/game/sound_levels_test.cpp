// The hub music a player sits through and the sounds played over it: three pieces in turn, each a
// minute or more with an intro, a verse and a hook, bright enough for a phone's speaker; and every
// one-shot about as loud as the music, a reward never weaker than a loss.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "scenes/sounds/sound_library.h"
#include "scenes/sounds/sound_measure.h"

namespace {

using scenes::ClipMeasure;

// A stretch of a clip, whole bars of it, as a clip of its own.
rt::Pcm16 part(const rt::Pcm16& c, int64_t from, int64_t frames) {
  rt::Pcm16 out(c.channels(), frames);
  std::copy(c.data() + from * c.channels(), c.data() + (from + frames) * c.channels(), out.data());
  return out;
}

class HubMusic : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { hub_ = new rt::Pcm16(scenes::make_game_clip("anases")); }
  static void TearDownTestSuite() {
    delete hub_;
    hub_ = nullptr;
  }
  static rt::Pcm16* hub_;
};

rt::Pcm16* HubMusic::hub_ = nullptr;

TEST_F(HubMusic, PlaysThreePiecesOfAMinuteOrMoreInTurn) {
  const auto pieces = scenes::hub_pieces();
  ASSERT_GE(pieces.size(), 3u);
  int64_t at = 0;
  for (const auto& p : pieces) {
    SCOPED_TRACE(std::string(p.name));
    EXPECT_GE(p.grid.frames(), rt::synth::frames_for(60.0));
    // Away from its edges (where the piece before rings over it) the hub music is this piece.
    const rt::Pcm16 alone(scenes::make_game_sound(p.name));
    ASSERT_EQ(alone.frames(), p.grid.frames());
    const int64_t bar = p.grid.frames() / p.grid.bars, from = 2 * bar, frames = p.grid.frames() - 3 * bar;
    EXPECT_TRUE(std::equal(alone.data() + from * 2, alone.data() + (from + frames) * 2, hub_->data() + (at + from) * 2));
    at += p.grid.frames();
  }
  EXPECT_EQ(hub_->frames(), at);
  // Each piece is its own: none of them sounds like another.
  for (std::size_t i = 0; i < pieces.size(); ++i)
    for (std::size_t j = i + 1; j < pieces.size(); ++j)
      EXPECT_NE(pieces[i].grid.bpm, pieces[j].grid.bpm) << pieces[i].name << " and " << pieces[j].name;
}

TEST_F(HubMusic, EachPieceHasAnIntroAVerseAndAHook) {
  for (const auto& p : scenes::hub_pieces()) {
    SCOPED_TRACE(std::string(p.name));
    const rt::Pcm16 piece(scenes::make_game_sound(p.name));
    const int64_t bar = piece.frames() / p.grid.bars;
    ASSERT_GT(p.verse_bar, 0);
    ASSERT_GT(p.hook_bar, p.verse_bar);
    ASSERT_LT(p.hook_bar + 4, p.grid.bars);
    const auto intro = scenes::measure_clip(part(piece, 0, p.verse_bar * bar));
    const auto verse = scenes::measure_clip(part(piece, (p.hook_bar - 4) * bar, 4 * bar));
    const auto hook = scenes::measure_clip(part(piece, p.hook_bar * bar, 4 * bar));
    // The intro leaves the beat out; the hook lifts over the verse and changes its colour.
    EXPECT_LT(intro.rms_dbfs, verse.rms_dbfs - 3.0);
    EXPECT_GE(hook.rms_dbfs, verse.rms_dbfs - 0.5);
    EXPECT_GE(scenes::band_distance(hook, verse), 0.5);
  }
}

TEST_F(HubMusic, CarriesOnAPhonesSpeakerAndNeverClips) {
  const auto whole = scenes::measure_clip(*hub_);
  EXPECT_GE(whole.high_share, 0.08);
  EXPECT_EQ(whole.clipped, 0);
  EXPECT_LE(whole.peak_dbfs, -3.0);
  for (const auto& p : scenes::hub_pieces()) {
    const auto m = scenes::measure_clip(rt::Pcm16(scenes::make_game_sound(p.name)), p.grid.bars);
    EXPECT_GE(m.high_share, 0.08) << p.name;
    EXPECT_NEAR(m.rms_dbfs, whole.rms_dbfs, 1.0) << p.name;
    EXPECT_LE(m.seam_step, m.downbeat_step) << p.name;
  }
}

TEST_F(HubMusic, OneShotsAreAsLoudAsTheMusicAndARewardNeverWeakerThanALoss) {
  const double music = scenes::measure_clip(*hub_).rms_dbfs;
  std::vector<std::string_view> shots;
  for (std::string_view n : scenes::game_clip_names()) {
    bool loop = n == "anases";
    for (const auto& l : scenes::game_loops()) loop = loop || l.name == n;
    if (!loop) shots.push_back(n);
  }
  ASSERT_GE(shots.size(), 13u);
  auto rms = [](std::string_view n) { return scenes::measure_clip(scenes::make_game_clip(n)).rms_dbfs; };
  for (std::string_view n : shots) EXPECT_NEAR(rms(n), music, 3.0) << n;
  EXPECT_GE(rms("coin"), rms("lose"));
  EXPECT_GE(rms("alkis"), rms("lose"));
}

}  // namespace
