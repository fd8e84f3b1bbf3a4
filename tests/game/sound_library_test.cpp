// The game's clip library: every clip the screens ask for exists and sounds, loops are whole bars
// that repeat without a click, synthesis repeats itself exactly, and the cache gives back the
// same clips (the music as it sounds, kept compressed).
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "runtime/audio/mixer.h"
#include "scenes/sounds/sound_library.h"
#include "tests/support/temp_folder.h"

namespace {

using scenes::SoundOrigin;

// The names the screens play, written out here so that a clip dropped or renamed in the library
// fails this test rather than going silent in the game.
const std::vector<std::string> kGameClips = {"anases",  "click",   "coin", "lose", "alkis", "not1", "no2",    "no3",
                                             "no4",     "no5",     "no6",  "no7",  "no8",   "no9",  "beat60", "beat80",
                                             "beat100", "beat120", "dj1",  "dj2",  "dj3",   "dj4",  "dj5",    "dj6",
                                             "dj7",     "dj8",     "dj9",  "dj10", "dj11",  "piano"};

float peak(const rt::Pcm16& c) {
  float p = 0;
  for (std::size_t i = 0; i < c.size(); ++i) p = std::max(p, std::fabs(c.data()[i] * rt::Pcm16::kScale));
  return p;
}

double window_rms(const rt::Pcm16& c, int64_t from, int64_t frames) {
  double s = 0;
  int64_t n = 0;
  for (int64_t i = from; i < std::min(from + frames, c.frames()); ++i)
    for (int ch = 0; ch < c.channels(); ++ch, ++n) s += static_cast<double>(c.sample(i, ch)) * c.sample(i, ch);
  return n ? std::sqrt(s / static_cast<double>(n)) : 0.0;
}

bool same(const rt::Pcm16& a, const rt::Pcm16& b) {
  return a.channels() == b.channels() && a.frames() == b.frames() && std::equal(a.data(), a.data() + a.size(), b.data());
}

// A clip as the cache gives it back: the same samples (a clip whose channels are the same may come
// back mono), or for music kept compressed the same length and loudness (the cache figures test
// holds the rest of what a listener hears).
bool cached_as_made(const rt::Pcm16& made, const rt::Pcm16& cached) {
  if (cached.frames() != made.frames()) return false;
  const rt::Pcm16 back = cached.decoded();
  if (cached.is_encoded())
    return back.channels() == made.channels() &&
           std::fabs(20 * std::log10(window_rms(back, 0, back.frames()) / window_rms(made, 0, made.frames()))) < 0.1;
  if (back.channels() == made.channels()) return same(made, back);
  for (int64_t i = 0; i < made.frames(); ++i)
    for (int ch = 0; ch < made.channels(); ++ch)
      if (made.data()[i * made.channels() + ch] != back.data()[i]) return false;
  return true;
}

const scenes::LoopInfo* loop_info(std::string_view name) {
  for (const auto& l : scenes::game_loops())
    if (l.name == name) return &l;
  return nullptr;
}

class SoundLibrary : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    mixer_ = new rt::Mixer;
    scenes::make_game_sounds(mixer_->clips());
  }
  static void TearDownTestSuite() {
    delete mixer_;
    mixer_ = nullptr;
  }
  static const rt::ClipLibrary& lib() { return mixer_->clips(); }

  static rt::Mixer* mixer_;
};

rt::Mixer* SoundLibrary::mixer_ = nullptr;

TEST_F(SoundLibrary, EveryClipTheGameNamesExists) {
  for (const auto& name : kGameClips) {
    EXPECT_TRUE(mixer_->has_clip(name)) << name;
    EXPECT_NE(std::find(scenes::game_clip_names().begin(), scenes::game_clip_names().end(), name),
              scenes::game_clip_names().end())
        << name;
  }
  EXPECT_EQ(lib().size(), scenes::game_clip_names().size());
  EXPECT_EQ(lib().size(), kGameClips.size());
  EXPECT_TRUE(scenes::make_game_sound("no such clip").samples.empty());
}

TEST_F(SoundLibrary, EveryClipIsAudibleAndLeavesHeadroom) {
  for (const auto& name : kGameClips) {
    SCOPED_TRACE(name);
    auto c = lib().find(name);
    ASSERT_TRUE(c);
    ASSERT_GT(c->frames(), 0);
    // Under the mixer's knee so that a clip alone is not bent (how loud each one is against the
    // music is held in sound_levels_test).
    EXPECT_LE(peak(*c), rt::Mixer::kKnee);
    EXPECT_GT(window_rms(*c, 0, c->frames()), 0.01);
  }
}

TEST_F(SoundLibrary, OneShotsStartAtOnceAndEndInSilence) {
  for (const auto& name : scenes::game_clip_names()) {
    if (loop_info(name) || name == "anases") continue;
    SCOPED_TRACE(std::string(name));
    auto c = lib().find(name);
    ASSERT_TRUE(c);
    const float p = peak(*c);
    int64_t onset = 0;
    while (onset < c->frames() && std::fabs(c->sample(onset)) < 0.05f * p) ++onset;
    // A press or a pad must sound with no lag; the applause may swell in.
    const double allowed = name == "alkis" ? 0.3 : 0.03;
    EXPECT_LT(static_cast<double>(onset) / rt::kSampleRate, allowed);
    for (int ch = 0; ch < c->channels(); ++ch) EXPECT_LT(std::fabs(c->sample(c->frames() - 1, ch)), 1e-3f);
    EXPECT_LT(c->frames(), rt::synth::frames_for(5.0));
  }
}

TEST_F(SoundLibrary, LoopsAreWholeBarsThatRepeatWithoutAClick) {
  // The beat pad's loops carry their tempo in their names.
  const std::map<std::string, float> named_tempo = {{"beat60", 60}, {"beat80", 80}, {"beat100", 100}, {"beat120", 120}};
  std::set<std::string> loops;
  for (const auto& info : scenes::game_loops()) {
    const std::string name(info.name);
    SCOPED_TRACE(name);
    loops.insert(name);
    auto c = lib().find(name);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->frames(), info.grid.frames());
    EXPECT_EQ(c->channels(), 2);
    if (auto it = named_tempo.find(name); it != named_tempo.end()) {
      EXPECT_EQ(info.grid.bpm, it->second);
    }
    if (name.starts_with("dj")) {
      EXPECT_GE(c->frames(), rt::synth::frames_for(20.0));
      EXPECT_LE(c->frames(), rt::synth::frames_for(30.0));
    }
    // A gross check of the seam: no step across it larger than any inside the loop. The
    // sequencer's own tests show that tails wrap; here hats on the first step would hide a small
    // cut, but not a loop that ends on a hard edge.
    float inside = 0;
    for (int64_t i = 1; i < c->frames(); ++i)
      for (int ch = 0; ch < 2; ++ch) inside = std::max(inside, std::fabs(c->sample(i, ch) - c->sample(i - 1, ch)));
    for (int ch = 0; ch < 2; ++ch) EXPECT_LE(std::fabs(c->sample(0, ch) - c->sample(c->frames() - 1, ch)), inside);
    // Music never drops out: every half second of the loop has sound in it.
    const int64_t half = rt::synth::frames_for(0.5);
    for (int64_t at = 0; at + half <= c->frames(); at += half) EXPECT_GT(window_rms(*c, at, half), 0.005) << at;
  }
  for (const char* name : {"beat60", "beat80", "beat100", "beat120", "piano"}) EXPECT_TRUE(loops.count(name)) << name;
  for (int i = 1; i <= 11; ++i) EXPECT_TRUE(loops.count("dj" + std::to_string(i))) << i;
}

TEST_F(SoundLibrary, DjTracksEachHaveTheirOwnTempo) {
  std::set<float> tempos;
  for (int i = 1; i <= 11; ++i) {
    const auto* info = loop_info("dj" + std::to_string(i));
    ASSERT_TRUE(info) << i;
    EXPECT_TRUE(tempos.insert(info->grid.bpm).second) << "dj" << i << " shares its tempo";
  }
}

TEST_F(SoundLibrary, SynthesisMakesTheSameSamplesEveryTime) {
  rt::ClipLibrary again;
  EXPECT_EQ(scenes::make_game_sounds(again), SoundOrigin::synthesised);
  for (const auto& name : kGameClips) {
    auto a = lib().find(name), b = again.find(name);
    ASSERT_TRUE(a && b) << name;
    EXPECT_TRUE(same(*a, *b)) << name;
  }
}

class SoundCache : public SoundLibrary {
 protected:
  void expect_same_as_synthesised(const rt::ClipLibrary& got) {
    ASSERT_EQ(got.size(), lib().size());
    for (const auto& name : kGameClips) {
      auto a = lib().find(name), b = got.find(name);
      ASSERT_TRUE(a && b) << name;
      EXPECT_TRUE(cached_as_made(*a, *b)) << name;
    }
  }

  // The cache folder is not made yet: each test makes it, or puts a file in its place.
  testing_support::TempFolder folder_{"sounds"};
  std::string dir_ = (folder_ / "cache").string();
};

TEST_F(SoundCache, FirstStartWritesItAndLaterStartsReadTheSameClips) {
  std::filesystem::create_directories(dir_);
  const std::string stale = (std::filesystem::path(dir_) / "sounds-v0.bin").string();
  std::fclose(std::fopen(stale.c_str(), "wb"));

  rt::ClipLibrary first;
  EXPECT_EQ(scenes::make_game_sounds(first, dir_), SoundOrigin::synthesised_and_cached);
  EXPECT_TRUE(std::filesystem::exists(scenes::sound_cache_path(dir_)));
  EXPECT_FALSE(std::filesystem::exists(stale));
  expect_same_as_synthesised(first);

  rt::ClipLibrary second;
  EXPECT_EQ(scenes::make_game_sounds(second, dir_), SoundOrigin::cache);
  expect_same_as_synthesised(second);
}

TEST_F(SoundCache, ADamagedOrForeignCacheIsRemade) {
  const std::string path = scenes::sound_cache_path(dir_);
  struct Case {
    const char* name;
    std::function<void()> spoil;
  };
  const std::vector<Case> cases = {
      {"cut short", [&] { std::filesystem::resize_file(path, std::filesystem::file_size(path) / 3); }},
      {"other clips under this version",
       [&] {
         std::vector<std::pair<std::string, std::shared_ptr<const rt::Pcm16>>> bank = {{"click", lib().find("click")}};
         ASSERT_TRUE(rt::save_clip_bank(path, scenes::kSoundsVersion, bank));
       }},
      {"a loop of the wrong length",
       [&] {
         std::vector<std::pair<std::string, std::shared_ptr<const rt::Pcm16>>> bank;
         for (std::string_view n : scenes::game_clip_names())
           bank.emplace_back(std::string(n), lib().find(n == "dj3" ? "dj4" : n));
         ASSERT_TRUE(rt::save_clip_bank(path, scenes::kSoundsVersion, bank));
       }},
  };
  std::vector<std::pair<std::string, std::shared_ptr<const rt::Pcm16>>> good;
  for (std::string_view n : scenes::game_clip_names()) good.emplace_back(std::string(n), lib().find(n));
  std::filesystem::create_directories(dir_);
  ASSERT_TRUE(rt::save_clip_bank(path, scenes::kSoundsVersion, good));
  rt::ClipLibrary unspoilt;
  EXPECT_EQ(scenes::make_game_sounds(unspoilt, dir_), SoundOrigin::cache);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(rt::save_clip_bank(path, scenes::kSoundsVersion, good));
    c.spoil();
    rt::ClipLibrary got;
    EXPECT_EQ(scenes::make_game_sounds(got, dir_), SoundOrigin::synthesised_and_cached);
    expect_same_as_synthesised(got);
    rt::ClipLibrary after;
    EXPECT_EQ(scenes::make_game_sounds(after, dir_), SoundOrigin::cache);
  }
}

TEST_F(SoundCache, AnUnwritableFolderStillGivesTheSounds) {
  // A plain file where the folder should be: nothing can be written, the game still has sound.
  std::fclose(std::fopen(dir_.c_str(), "wb"));
  rt::ClipLibrary got;
  EXPECT_EQ(scenes::make_game_sounds(got, dir_), SoundOrigin::synthesised);
  expect_same_as_synthesised(got);
  std::filesystem::remove(dir_);
}

}  // namespace
