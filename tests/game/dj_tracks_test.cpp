// The DJ tracks as a player hears them: long enough for a game, as loud as the hub music, never
// clipping, no click where they come round, a top end that a phone's speaker can carry, and each
// its own beat. The measurements themselves are checked first on clips made to fail them.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "scenes/sounds/clips_internal.h"
#include "scenes/sounds/sound_library.h"
#include "scenes/sounds/sound_measure.h"

namespace {

using scenes::ClipMeasure;

int bars_of(std::string_view name) {
  for (const auto& l : scenes::game_loops())
    if (l.name == name) return l.grid.bars;
  return 0;
}

ClipMeasure measure(std::string_view name) { return scenes::measure_clip(scenes::make_game_clip(name), bars_of(name)); }

// A stereo clip from a function of time in seconds.
rt::Pcm16 tone(double seconds, auto wave) {
  rt::Clip c(rt::synth::frames_for(seconds), 2);
  for (int64_t i = 0; i < c.frames(); ++i)
    c.samples[i * 2] = c.samples[i * 2 + 1] = static_cast<float>(wave(static_cast<double>(i) / rt::kSampleRate));
  return rt::Pcm16(c);
}

constexpr double kPi = 3.14159265358979;

TEST(ClipMeasure, FindsWhatItIsMeantToFind) {
  // Four 0.5 s bars of a 440 Hz tone: it ends on a whole cycle, so its seam is smooth.
  const auto smooth = scenes::measure_clip(tone(2.0, [](double t) { return 0.5 * std::sin(2 * kPi * 440 * t); }), 4);
  EXPECT_NEAR(smooth.seconds, 2.0, 1e-3);
  EXPECT_NEAR(smooth.peak_dbfs, 20 * std::log10(0.5), 0.1);
  EXPECT_NEAR(smooth.rms_dbfs, 20 * std::log10(0.5 / std::sqrt(2.0)), 0.1);
  EXPECT_EQ(smooth.clipped, 0);
  EXPECT_LT(smooth.seam_step, 0.05);
  EXPECT_LT(smooth.high_share, 0.01);

  // A loop that is a little too long: the tone is cut mid-swing where the loop comes round.
  const auto cut = scenes::measure_clip(tone(2.0005, [](double t) { return 0.5 * std::sin(2 * kPi * 440 * t); }), 4);
  EXPECT_GT(cut.seam_step, 0.2);
  EXPECT_GT(cut.seam_step, cut.downbeat_step);

  // Overdriven past full scale: every sample at the rails counts.
  const auto loud = scenes::measure_clip(tone(1.0, [](double t) { return 1.5 * std::sin(2 * kPi * 100 * t); }));
  EXPECT_GT(loud.clipped, rt::kSampleRate / 4);
  EXPECT_NEAR(loud.peak_dbfs, 0.0, 0.01);

  // A bright tone is all above 1 kHz; a mix of equal parts is half.
  const auto bright = scenes::measure_clip(tone(1.0, [](double t) { return 0.3 * std::sin(2 * kPi * 4000 * t); }));
  EXPECT_GT(bright.high_share, 0.99);
  const auto half = scenes::measure_clip(
      tone(1.0, [](double t) { return 0.3 * std::sin(2 * kPi * 200 * t) + 0.3 * std::sin(2 * kPi * 5000 * t); }));
  EXPECT_NEAR(half.high_share, 0.5, 0.03);
}

TEST(ClipMeasure, TellsABeatPlayedAtAnotherTempoFromAnotherBeat) {
  // The same track made on another track's grid is the same groove; two different tracks are not.
  const auto& loops = scenes::game_loops();
  auto grid = [&](std::string_view n) {
    for (const auto& l : loops)
      if (l.name == n) return l.grid;
    return rt::synth::LoopGrid{};
  };
  const auto house = measure("dj3");
  const auto house_at_disco_tempo = scenes::measure_clip(rt::Pcm16(scenes::clips::dj3(grid("dj10"))), grid("dj10").bars);
  EXPECT_LT(scenes::groove_distance(house, house_at_disco_tempo), 0.01);
  EXPECT_GT(scenes::groove_distance(house, measure("dj9")), 0.1);
}

class DjTracks : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    hub_ = new ClipMeasure(measure("anases"));
    tracks_ = new std::map<std::string, ClipMeasure>;
    for (int i = 1; i <= 11; ++i) (*tracks_)["dj" + std::to_string(i)] = measure("dj" + std::to_string(i));
  }
  static void TearDownTestSuite() {
    delete hub_;
    delete tracks_;
  }
  static ClipMeasure* hub_;
  static std::map<std::string, ClipMeasure>* tracks_;
};

ClipMeasure* DjTracks::hub_ = nullptr;
std::map<std::string, ClipMeasure>* DjTracks::tracks_ = nullptr;

TEST_F(DjTracks, EachIsLongLoudAndCleanEnoughForAGame) {
  ASSERT_EQ(tracks_->size(), 11u);
  for (const auto& [name, m] : *tracks_) {
    SCOPED_TRACE(name);
    // A won game lasts twenty seconds: the track must not come round inside it.
    EXPECT_GE(m.seconds, 20.0);
    EXPECT_LE(m.seconds, 30.0);
    EXPECT_EQ(m.clipped, 0);
    EXPECT_LE(m.peak_dbfs, 20 * std::log10(scenes::clips::kMusicPeak) + 0.05);
    // Switching from the hub to a concert neither jumps nor drops in loudness.
    EXPECT_NEAR(m.rms_dbfs, hub_->rms_dbfs, 1.5);
    // Where the loop comes round it jumps no more than on its other downbeats.
    EXPECT_LE(m.seam_step, m.downbeat_step);
    EXPECT_LT(m.seam_step, 0.2);
    // Snare, claps and hats: what a phone's speaker plays of a beat.
    EXPECT_GE(m.high_share, 0.05);
  }
}

TEST_F(DjTracks, EachHasAGrooveAndASoundOfItsOwn) {
  // A player who knows one track must not take another for it: every pair differs in where its
  // hits fall and in the balance of its octaves.
  for (auto a = tracks_->begin(); a != tracks_->end(); ++a)
    for (auto b = std::next(a); b != tracks_->end(); ++b) {
      EXPECT_GE(scenes::groove_distance(a->second, b->second), 0.05) << a->first << " and " << b->first;
      EXPECT_GE(scenes::band_distance(a->second, b->second), 1.0) << a->first << " and " << b->first;
    }
}

}  // namespace
