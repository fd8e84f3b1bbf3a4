// The page's long clips played from pieces: what the mixer sends out equals the same clip held
// whole, across the clip's loop and rewinds, while only a few pieces are ever held; a late piece
// is silence for its own frames only.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "runtime/audio/mixer.h"
#include "shells/web/web_audio.h"

namespace {

using ritmora::web::WebAudio;

constexpr int64_t kPiece = WebAudio::kMostRewind / 2;  // a ring of four is twice the most a rewind takes
// Not a whole number of pieces, so the loop's seam falls inside a piece.
constexpr int64_t kFrames = 12 * kPiece + 345;

rt::Pcm16 music() {
  rt::Pcm16 c(2, kFrames);
  for (int64_t i = 0; i < kFrames * 2; ++i) c.data()[i] = static_cast<int16_t>((i * 7919) % 20000 - 10000);
  return c;
}

// The page's side: the pieces asked for, answered when the test says.
struct Page {
  const rt::Pcm16& clip;
  std::vector<std::pair<std::string, int64_t>> asked;
  void answer(WebAudio& audio, bool all = true) {
    auto now = std::move(asked);
    asked.clear();
    for (auto& [name, index] : now) {
      const int64_t from = index * kPiece, to = std::min(kFrames, from + kPiece);
      audio.add_piece(name, index, clip.data() + from * 2, static_cast<std::size_t>((to - from) * 2));
      if (!all) break;
    }
  }
};

struct Streamed {
  rt::Mixer mixer;
  WebAudio audio{mixer};
  Page page;
  explicit Streamed(const rt::Pcm16& clip) : page{clip, {}} {
    audio.want_piece = [this](const std::string& name, int64_t index) { page.asked.emplace_back(name, index); };
    audio.add_streamed("muzik", 2, kFrames, kPiece, clip.data());
  }
};

std::vector<float> mix(auto& out, int frames) {
  std::vector<float> block(static_cast<std::size_t>(frames) * 2);
  out.mix(block.data(), frames);
  return block;
}

TEST(WebAudioStreamed, PlaysAsTheWholeClipAcrossItsLoopHoldingAFewPieces) {
  const rt::Pcm16 clip = music();
  rt::Mixer whole;
  whole.clips().add("muzik", clip.decoded());
  whole.start_source(1, "muzik", true, "muzik");
  Streamed s(clip);
  s.audio.start_source(1, "muzik", true, "muzik");
  const std::size_t most = (WebAudio::kRingPieces + WebAudio::kPiecesAhead + 2) * kPiece * 2 * sizeof(int16_t);
  int64_t played = 0;
  for (int block : {4096, 700, 1, 8192, 333, 2999}) {
    for (int i = 0; i < 60; ++i, played += block) {
      s.page.answer(s.audio);
      ASSERT_EQ(mix(s.audio, block), mix(whole, block)) << "at frame " << played;
      EXPECT_LE(s.audio.streamed_bytes(), most);
    }
    // The page's audio drops what it had queued (the game woke): both mix those frames again.
    s.audio.rewind(block * 3);
    whole.rewind(block * 3);
    played -= block * 3;
  }
  ASSERT_GT(played, 2 * kFrames);  // twice round the loop
  EXPECT_EQ(s.audio.underruns(), 0);
}

TEST(WebAudioStreamed, APieceThatComesLateIsSilenceForItsFramesOnly) {
  const rt::Pcm16 clip = music();
  Streamed s(clip);
  s.audio.start_source(1, "muzik", false, "muzik");
  // Nothing answered: the first piece (held) plays, then the ring runs dry.
  auto first = mix(s.audio, static_cast<int>(kPiece));
  EXPECT_NE(first[first.size() - 1], 0.0f);
  auto dry = mix(s.audio, static_cast<int>(kPiece));
  EXPECT_TRUE(std::all_of(dry.begin(), dry.end(), [](float v) { return v == 0.0f; }));
  EXPECT_EQ(s.audio.underruns(), kPiece);
  // The pieces come: play goes on at its own time, where a whole clip would be.
  s.page.answer(s.audio);
  rt::Mixer whole;
  whole.clips().add("muzik", clip.decoded());
  whole.start_source(1, "muzik", false, "muzik");
  mix(whole, static_cast<int>(2 * kPiece));
  EXPECT_EQ(mix(s.audio, 500), mix(whole, 500));
}

TEST(WebAudioStreamed, ASourceStartedBeforeItsClipStartsWhenItComesAndLetsGoWhenStopped) {
  const rt::Pcm16 clip = music();
  rt::Mixer mixer;
  WebAudio audio(mixer);
  Page page{clip, {}};
  audio.want_piece = [&](const std::string& name, int64_t index) { page.asked.emplace_back(name, index); };
  audio.start_source(7, "muzik", true, "muzik");
  EXPECT_EQ(audio.waiting(), 1u);
  audio.add_streamed("muzik", 2, kFrames, kPiece, clip.data());
  EXPECT_EQ(audio.waiting(), 0u);
  EXPECT_EQ(audio.streams(), 1u);
  EXPECT_FALSE(page.asked.empty());
  page.answer(audio);
  mix(audio, 256);
  EXPECT_GT(mixer.voices(), 0);
  audio.stop_source(7);
  EXPECT_EQ(audio.streams(), 0u);
  // Only the first piece is held once nothing plays.
  EXPECT_EQ(audio.streamed_bytes(), static_cast<std::size_t>(kPiece * 2) * sizeof(int16_t));
}

}  // namespace
