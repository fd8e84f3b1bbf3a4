// The sound cache keeps the music compressed: every clip read back from it, decoded whole, must
// sound as the synthesised clip does by the figures tools/sound_report prints (length, loudness,
// peak, spectrum, share above 1 kHz, the loop's seam, the groove), and the file stay small.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "runtime/audio/vorbis.h"
#include "scenes/sounds/sound_library.h"
#include "scenes/sounds/sound_measure.h"
#include "tests/support/temp_folder.h"

namespace {

int bars_of(std::string_view name) {
  for (const auto& l : scenes::game_loops())
    if (l.name == name) return l.grid.bars;
  return 0;
}

TEST(SoundCacheFigures, EveryCachedClipSoundsAsTheSynthesisedOne) {
  if (!rt::vorbis_available()) GTEST_SKIP() << "this build keeps 16-bit samples only";
  testing_support::TempFolder folder{"sound-figures"};
  const std::string dir = (folder / "cache").string();
  rt::ClipLibrary cached;
  ASSERT_EQ(scenes::make_game_sounds(cached, dir), scenes::SoundOrigin::synthesised_and_cached);
  const auto bytes = std::filesystem::file_size(scenes::sound_cache_path(dir));
  EXPECT_LE(bytes, 24u << 20);

  int encoded = 0;
  for (std::string_view name : scenes::game_clip_names()) {
    SCOPED_TRACE(std::string(name));
    const auto c = cached.find(name);
    ASSERT_TRUE(c);
    encoded += c->is_encoded();
    const rt::Pcm16 made = scenes::make_game_clip(name);
    const rt::Pcm16 back = c->decoded();
    ASSERT_EQ(back.frames(), made.frames());
    const int bars = bars_of(name);
    const auto a = scenes::measure_clip(made, bars), b = scenes::measure_clip(back, bars);
    EXPECT_EQ(b.seconds, a.seconds);
    EXPECT_NEAR(b.rms_dbfs, a.rms_dbfs, 0.1);
    // A lossy codec moves peaks a little (it keeps the spectrum, not the phase); what a player
    // would hear is clipping, checked below.
    EXPECT_NEAR(b.peak_dbfs, a.peak_dbfs, 1.0);
    EXPECT_NEAR(b.high_share, a.high_share, 0.005);
    EXPECT_LE(scenes::band_distance(a, b), 0.15);
    for (int k = 0; k < scenes::ClipMeasure::kBands; ++k) EXPECT_NEAR(b.bands_db[k], a.bands_db[k], 0.25) << k;
    EXPECT_LE(b.clipped, a.clipped + 16);
    if (bars > 0) {
      EXPECT_LE(scenes::groove_distance(a, b), 0.01);
      // A seam no larger than the loop's own downbeats, as in the synthesised loop.
      EXPECT_LE(b.seam_step, std::max(a.seam_step, b.downbeat_step) + 0.02);
    }
    // Sample by sample, the decoded clip is the made one with a little noise, in time with it:
    // a clip shifted by even one frame would fail this.
    if (c->is_encoded()) {
      double signal = 0, noise = 0;
      const int16_t* x = made.data();
      const int16_t* y = back.data();
      for (std::size_t i = 0; i < made.size() * back.channels() / made.channels(); ++i) {
        const double s = x[i * made.channels() / back.channels()];
        signal += s * s;
        noise += (y[i] - s) * (y[i] - s);
      }
      EXPECT_GT(10 * std::log10(signal / std::max(noise, 1.0)), 20.0);
    }
  }
  // The music is what is compressed; the short one-shots stay samples.
  EXPECT_GE(encoded, 16);
  EXPECT_FALSE(cached.find("click")->is_encoded());
  std::printf("sound cache: %.1f MiB, %d clips encoded\n", static_cast<double>(bytes) / (1 << 20), encoded);
}

}  // namespace
