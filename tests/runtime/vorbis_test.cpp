// Long clips kept as Vorbis: the stream comes back the right length and in time, the mixer plays
// it exactly as the decoded samples (across a loop's wrap, in any block size), and a clip bank
// holding one reads back, or refuses a damaged one.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "runtime/audio/clip.h"
#include "runtime/audio/mixer.h"
#include "runtime/audio/vorbis.h"
#include "tests/runtime/audio_support.h"
#include "tests/support/temp_folder.h"

namespace {

using namespace rt;
using namespace audio_testing;

// A stereo clip with something in it at every height: two tones apart in the channels and
// bursts of noise, as music has.
Pcm16 music(double seconds) {
  Clip c(frames_for(seconds), 2);
  Osc low(Wave::sine, 110), high(Wave::sine, 3520);
  Noise n(9);
  for (int64_t i = 0; i < c.frames(); ++i) {
    const float burst = (i / 5512) % 2 ? 0.2f * n.next() : 0.0f;
    const float l = 0.3f * low.next(), h = 0.1f * high.next();
    c.at(i, 0) = l + burst;
    c.at(i, 1) = h + burst;
  }
  return Pcm16(c);
}

std::vector<unsigned char> encode(const Pcm16& p) {
  VorbisEncoder enc(p.channels(), 0.95f);
  // In odd pieces, as the cache writer hands them over.
  for (std::size_t at = 0; at < p.size(); at += 2 * 3001)
    enc.write(p.data() + at, std::min<std::size_t>(2 * 3001, p.size() - at));
  return enc.finish();
}

class Vorbis : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!vorbis_available()) GTEST_SKIP() << "no Vorbis in this build";
    made_ = music(1.3);
    stream_ = std::make_shared<std::vector<unsigned char>>(encode(made_));
    coded_ = Pcm16::encoded(2, made_.frames(), stream_->data(), stream_->size(), stream_);
  }
  Pcm16 made_, coded_;
  std::shared_ptr<std::vector<unsigned char>> stream_;
};

TEST_F(Vorbis, ComesBackTheSameLengthAndInTime) {
  EXPECT_LT(stream_->size(), made_.size() * 2 / 3);
  const Pcm16 back = coded_.decoded();
  ASSERT_EQ(back.frames(), made_.frames());
  ASSERT_EQ(back.channels(), 2);
  // Shifted by a single frame, the 3.5 kHz tone and the noise would leave an error within 6 dB
  // of the signal.
  for (int ch = 0; ch < 2; ++ch) {
    double signal = 0, noise = 0;
    for (int64_t i = 0; i < made_.frames(); ++i) {
      const double x = made_.sample(i, ch), d = back.sample(i, ch) - x;
      signal += x * x;
      noise += d * d;
    }
    EXPECT_GT(10 * std::log10(signal / noise), 18.0) << ch;
  }
  // The last frames too: a stream cut short would end in silence.
  double tail = 0;
  for (int64_t i = made_.frames() - 200; i < made_.frames(); ++i)
    tail = std::max<double>(tail, std::fabs(back.sample(i, 0)));
  EXPECT_GT(tail, 0.2);
}

TEST_F(Vorbis, TheMixerPlaysALoopAsItsDecodedSamples) {
  for (int block : {256, 777, 4096}) {
    SCOPED_TRACE(block);
    Mixer streamed, plain;
    streamed.clips().add("loop", Pcm16::encoded(2, made_.frames(), stream_->data(), stream_->size(), stream_));
    plain.clips().add("loop", coded_.decoded());
    EXPECT_TRUE(streamed.clips().find("loop")->is_encoded());
    streamed.start_source(1, "loop", true, "");
    plain.start_source(1, "loop", true, "");
    // Two and a half times round, through both wraps.
    const int frames = static_cast<int>(made_.frames() * 5 / 2);
    const auto a = run(streamed, frames, block), b = run(plain, frames, block);
    ASSERT_EQ(a, b);
    EXPECT_GT(*std::max_element(a.begin(), a.end()), 0.2f);
    // Stopped, the voice and its decoder go.
    streamed.stop_source(1);
    run(streamed, 1000, block);
    EXPECT_EQ(streamed.voices(), 0);
  }
}

TEST_F(Vorbis, ABankKeepsTheStreamAndRefusesADamagedOne) {
  testing_support::TempFolder dir{"vorbisbank"};
  const std::string path = (dir / "bank.bin").string();
  const auto write = [&](const std::vector<unsigned char>& stream) {
    ClipBankWriter bank(path, 4, 2);
    ASSERT_TRUE(bank.add("tone", Pcm16(tone(440, 0.5f, 0.01))));
    ASSERT_TRUE(bank.add_encoded("music", 2, made_.frames(), stream));
    ASSERT_TRUE(bank.finish());
  };
  write(*stream_);
  std::vector<std::pair<std::string, Pcm16>> out;
  ASSERT_TRUE(load_clip_bank(path, 4, out));
  ASSERT_EQ(out.size(), 2u);
  EXPECT_FALSE(out[0].second.is_encoded());
  ASSERT_TRUE(out[1].second.is_encoded());
  EXPECT_EQ(out[1].second.frames(), made_.frames());
  const Pcm16 a = out[1].second.decoded(), b = coded_.decoded();
  EXPECT_TRUE(std::equal(a.data(), a.data() + a.size(), b.data()));

  // Not a Vorbis stream at all; and a byte count that runs past the end of the file.
  std::vector<unsigned char> junk(stream_->size(), 0x5a);
  write(junk);
  EXPECT_FALSE(load_clip_bank(path, 4, out));
  write(*stream_);
  std::filesystem::resize_file(path, std::filesystem::file_size(path) - 1);
  EXPECT_FALSE(load_clip_bank(path, 4, out));
}

}  // namespace
