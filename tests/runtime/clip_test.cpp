// Clips as stored: the clip bank file and 16-bit samples.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runtime/audio/clip.h"
#include "tests/runtime/audio_support.h"
#include "tests/support/temp_folder.h"

namespace {

using namespace rt;
using namespace rt::synth;
using namespace audio_testing;

// --- Clip storage ---

class ClipBank : public ::testing::Test {
 protected:
  // Each test gets a freshly written bank at version 7, holding a tone and a stereo noise clip. A
  // fatal failure here makes gtest skip the test body, so no test reads a bank that was not saved.
  void SetUp() override {
    path_ = (dir_ / "bank.bin").string();
    Clip stereo(300, 2);
    Noise n(5);
    for (float& x : stereo.samples) x = n.next();
    clips_ = {{"tone", std::make_shared<const Pcm16>(tone(440, 0.5f, 0.01))},
              {"wide", std::make_shared<const Pcm16>(stereo)}};
    ASSERT_TRUE(save_clip_bank(path_, 7, clips_));
  }
  testing_support::TempFolder dir_{"clipbank"};
  std::string path_;
  std::vector<std::pair<std::string, std::shared_ptr<const Pcm16>>> clips_;
};

TEST_F(ClipBank, ReadsBackWhatItWrote) {
  std::vector<std::pair<std::string, Pcm16>> out;
  ASSERT_TRUE(load_clip_bank(path_, 7, out));
  ASSERT_EQ(out.size(), clips_.size());
  for (std::size_t i = 0; i < out.size(); ++i) {
    EXPECT_EQ(out[i].first, clips_[i].first);
    // These two checks are fatal because the comparison below takes its length from the loaded
    // clip; with fewer samples in the original, it would read past the end.
    ASSERT_EQ(out[i].second.channels(), clips_[i].second->channels());
    ASSERT_EQ(out[i].second.frames(), clips_[i].second->frames());
    EXPECT_TRUE(std::equal(out[i].second.data(), out[i].second.data() + out[i].second.size(), clips_[i].second->data()));
  }
  EXPECT_FALSE(std::filesystem::exists(path_ + ".tmp"));
}

TEST_F(ClipBank, AClipWrittenInPiecesReadsBackWhole) {
  // The same bank again, each clip's samples handed over in uneven pieces.
  const std::string pieces = (dir_ / "pieces.bin").string();
  ClipBankWriter bank(pieces, 7, 2);
  for (const auto& [name, clip] : clips_) {
    ASSERT_TRUE(bank.begin(name, clip->channels(), clip->frames()));
    for (std::size_t at = 0; at < clip->size(); at += 37)
      ASSERT_TRUE(bank.write(clip->data() + at, std::min<std::size_t>(37, clip->size() - at)));
  }
  ASSERT_TRUE(bank.finish());
  std::vector<std::pair<std::string, Pcm16>> a, b;
  ASSERT_TRUE(load_clip_bank(pieces, 7, a));
  ASSERT_TRUE(load_clip_bank(path_, 7, b));
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].first, b[i].first);
    EXPECT_TRUE(std::equal(a[i].second.data(), a[i].second.data() + a[i].second.size(), b[i].second.data()));
  }
}

TEST_F(ClipBank, AnUnfinishedBankIsNeverPutInPlace) {
  const std::string target = (dir_ / "unfinished.bin").string();
  const Pcm16& tone_clip = *clips_[0].second;
  struct Case {
    const char* what;
    std::function<void(ClipBankWriter&)> write;
  };
  const std::vector<Case> cases = {
      {"a clip fewer than announced", [&](ClipBankWriter& w) { w.add("tone", tone_clip); }},
      {"a clip short of samples",
       [&](ClipBankWriter& w) {
         w.add("tone", tone_clip);
         w.begin("wide", 2, 300);
         w.write(tone_clip.data(), 10);
       }},
      {"more samples than the clip holds",
       [&](ClipBankWriter& w) {
         w.begin("tone", 1, 2);
         EXPECT_FALSE(w.write(tone_clip.data(), 3));
         w.add("wide", tone_clip);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    {
      ClipBankWriter bank(target, 7, 2);
      c.write(bank);
      EXPECT_FALSE(bank.finish());
    }
    EXPECT_FALSE(std::filesystem::exists(target));
    EXPECT_FALSE(std::filesystem::exists(target + ".tmp"));
  }
  // Dropped without finish(): nothing is left behind either.
  {
    ClipBankWriter bank(target, 7, 1);
    bank.add("tone", tone_clip);
  }
  EXPECT_FALSE(std::filesystem::exists(target));
  EXPECT_FALSE(std::filesystem::exists(target + ".tmp"));
}

TEST_F(ClipBank, LoadedClipsLiveInTheFileUntilWritten) {
  std::vector<std::pair<std::string, Pcm16>> out;
  ASSERT_TRUE(load_clip_bank(path_, 7, out));
  ASSERT_EQ(out.size(), 2u);
  // This refers to an element of `out`, whose contents are moved away further down, so it is used
  // only before that move.
  const Pcm16& wide = out[1].second;
#if defined(__unix__) && !defined(__EMSCRIPTEN__)
  EXPECT_TRUE(wide.borrowed());
#endif
  // The samples outlive the file's name, and stay aligned for the mixer.
  std::filesystem::remove(path_);
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(wide.data()) % alignof(int16_t), 0u);
  EXPECT_TRUE(std::equal(wide.data(), wide.data() + wide.size(), clips_[1].second->data()));
  // Writing takes a copy of its own and leaves the rest as it was.
  Pcm16 copy = std::move(out[1].second);
  copy.data()[0] = static_cast<int16_t>(copy.data()[0] + 1);
  // Asking for writable samples through the non-const `data()` has by now ended any borrowing from
  // the file.
  EXPECT_FALSE(copy.borrowed());
  EXPECT_EQ(copy.data()[0], clips_[1].second->data()[0] + 1);
  EXPECT_TRUE(std::equal(copy.data() + 1, copy.data() + copy.size(), clips_[1].second->data() + 1));
}

TEST_F(ClipBank, RefusesOtherVersionsAndDamagedFiles) {
  const auto size = std::filesystem::file_size(path_);
  // Backs up the bank, lets `edit` damage it, tries to load it and restores it before returning,
  // so that no case inherits the damage of the one before.
  auto damaged = [&](const std::function<void(std::FILE*)>& edit) {
    std::filesystem::copy_file(path_, path_ + ".orig", std::filesystem::copy_options::overwrite_existing);
    // "r+b" keeps the contents and starts at offset 0, so a single `fputc` replaces the first byte
    // instead of truncating the file.
    std::FILE* f = std::fopen(path_.c_str(), "r+b");
    edit(f);
    // Closing flushes the buffered edit; the load below opens the file by name and might otherwise
    // still see the old bytes.
    std::fclose(f);
    std::vector<std::pair<std::string, Pcm16>> out;
    out.emplace_back("keep", Pcm16());
    bool ok = load_clip_bank(path_, 7, out);
    std::filesystem::copy_file(path_ + ".orig", path_, std::filesystem::copy_options::overwrite_existing);
    if (!ok) {
      EXPECT_EQ(out.size(), 1u);  // untouched on failure
    }
    return ok;
  };
  std::vector<std::pair<std::string, Pcm16>> out;
  EXPECT_FALSE(load_clip_bank(path_, 8, out));
  EXPECT_FALSE(load_clip_bank((dir_ / "missing.bin").string(), 7, out));
  EXPECT_TRUE(out.empty());
  EXPECT_FALSE(damaged([](std::FILE* f) { std::fputc('X', f); }));  // magic
  EXPECT_FALSE(damaged([&](std::FILE*) { std::filesystem::resize_file(path_, size - 1); }));
  EXPECT_FALSE(damaged([&](std::FILE*) { std::filesystem::resize_file(path_, size / 2); }));
  // Two extra bytes would make one whole 16-bit sample, yet the file is still refused: its length
  // has to match exactly, not merely suffice.
  EXPECT_FALSE(damaged([&](std::FILE*) { std::filesystem::resize_file(path_, size + 2); }));
  // The first clip's frame count (after magic, version, count, name length, "tone", channels)
  // claims far more than the file holds.
  EXPECT_FALSE(damaged([](std::FILE* f) {
    // The terms before 7 add up to 23, where the count begins, so offset 30 is the last byte of an
    // 8-byte count. In little-endian order that is the top byte, and 0x7f there gives about
    // 9.15e18 frames while the sign bit stays clear.
    std::fseek(f, 8 + 4 + 4 + 2 + 4 + 1 + 7, SEEK_SET);
    std::fputc(0x7f, f);
  }));
  EXPECT_TRUE(damaged([](std::FILE*) {}));  // the harness itself leaves a good file good
}

TEST(Pcm16, StoresSamplesOnA16BitGrid) {
  Clip c(4, 1);
  // 0.5 is 16384/32768 and -0.25 is -8192/32768, both exact on the grid, so the float comparisons
  // need no tolerance. The other two lie outside the range: the largest int16 is 32767, one step
  // short of 1.0, while -32768 reaches -1.0 exactly.
  c.samples = {0.5f, -0.25f, 1.5f, -2.0f};
  Pcm16 p(c);
  EXPECT_EQ(p.sample(0), 0.5f);
  EXPECT_EQ(p.sample(1), -0.25f);
  EXPECT_EQ(p.sample(2), 32767.0f / 32768.0f);  // clamped
  EXPECT_EQ(p.sample(3), -1.0f);
  Clip back = p.to_clip();
  // Once samples lie on the grid, another round trip must change nothing.
  EXPECT_EQ(Pcm16(back).to_clip().samples, back.samples);
}

}  // namespace
