// The mixer: voices adding up, volumes, loops, clicks avoided, and the two threads together.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

#include "runtime/audio/mixer.h"
#include "tests/runtime/audio_support.h"

namespace {

using namespace rt;
using namespace rt::synth;
using namespace audio_testing;

// --- Mixer ---

TEST(Mixer, OverlappingPlaysAddUp) {
  // Both mixers get the same tone, so the doubled run can be checked frame by frame against the
  // single one. Two peaks of 0.2 make 0.4, which the mixer still passes through unchanged.
  Mixer m;
  m.clips().add("beep", tone(440, 0.2f, 0.2));
  const auto clip = m.clips().find("beep");
  m.play_once("beep");
  auto one = run(m, 2000);
  Mixer m2;
  m2.clips().add("beep", tone(440, 0.2f, 0.2));
  m2.play_once("beep");
  m2.play_once("beep");
  auto two = run(m2, 2000);
  float top = 0;
  for (std::size_t i = 0; i < one.size(); ++i) {
    ASSERT_NEAR(two[i], 2.0f * one[i], 1e-6f) << i;
    top = std::max(top, two[i]);
  }
  EXPECT_NEAR(top, 0.4f, 0.01f);

  // A second play started later: where they overlap each frame is the sum of both positions.
  Mixer m3;
  // The tone is built with the same arguments as in the first mixer, so the clip fetched from
  // there serves as the reference here too.
  m3.clips().add("beep", tone(440, 0.2f, 0.2));
  m3.play_once("beep");
  auto head = run(m3, 300);
  m3.play_once("beep");
  // The first play has used up 300 frames by now, so frame 0 here is its sample 300 plus sample 0
  // of the new play.
  auto rest = run(m3, 1000);
  // One-shots start at full level: even frame 0 equals the clip's sample, with no fade-in as a
  // source has.
  for (int i = 0; i < 300; ++i) ASSERT_NEAR(head[2 * i], clip->sample(i), 1e-6f);
  for (int i = 0; i < 1000; ++i) {
    ASSERT_NEAR(rest[2 * i], clip->sample(300 + i) + clip->sample(i), 1e-6f) << i;
    ASSERT_EQ(rest[2 * i], rest[2 * i + 1]);  // mono on both channels
  }
  EXPECT_EQ(m3.voices(), 2);
}

// A level of 0.5 comes out exactly, while higher sums are bent towards 1.0 and do not pass it: two
// plays sum to 1.0 and land between 0.85 and 0.95, eight sum to 4.0 and land just under full
// scale.
TEST(Mixer, LoudSumsAreSoftClippedToFullScale) {
  struct Case {
    int plays;
    float min, max;
  };
  // Carried from case to case, so the cases must stay in rising order of plays: more input may
  // never give less output.
  float last = 0;
  for (const Case& c : {Case{1, 0.5f, 0.5f}, Case{2, 0.85f, 0.95f}, Case{8, 0.99f, 1.0f}, Case{32, 0.99f, 1.0f}}) {
    SCOPED_TRACE(c.plays);
    Mixer m;
    m.clips().add("loud", dc(0.5f, 1000));
    for (int i = 0; i < c.plays; ++i) m.play_once("loud");
    // The clip has 1000 frames, so no voice ends within these 500.
    auto out = run(m, 500);
    EXPECT_GE(out[100], c.min);
    EXPECT_LE(out[100], c.max);
    EXPECT_GE(out[100], last);
    last = out[100];
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](float x) { return x <= 1.0f; }));
  }
}

// A volume change must reach voices that already sound as well as ones started later. The mixer
// under test is compared with a second one that gets the same calls except for the volume.
TEST(Mixer, GlobalVolumeScalesAndZeroSilences) {
  for (float v : {0.0f, 0.25f, 0.5f}) {
    SCOPED_TRACE(v);
    Mixer m;
    m.clips().add("hum", dc(0.1f, 50000));
    m.clips().add("music", tone(300, 0.1f, 0.5));
    m.start_source(1, "music", true, "BackgroundMusic");
    m.play_once("hum");
    m.set_global_volume(v);
    EXPECT_EQ(m.global_volume(), v);
    // Runs past the end of the ramp, because the checks below expect a settled volume from their
    // first frame.
    run(m, Mixer::kFadeFrames + 10);  // the ramp
    m.play_once("hum");               // a play while at that volume obeys it too
    auto out = run(m, 4000);
    if (v == 0.0f) {
      EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](float x) { return x == 0.0f; }));
    } else {
      // The reference must make the same calls with the same frame counts, or its music would be
      // at another position. The scaling is exact only because the sum peaks at 0.3, below the
      // level where soft clipping bends it.
      Mixer ref;
      ref.clips().add("hum", dc(0.1f, 50000));
      ref.clips().add("music", tone(300, 0.1f, 0.5));
      ref.start_source(1, "music", true, "BackgroundMusic");
      ref.play_once("hum");
      run(ref, Mixer::kFadeFrames + 10);
      ref.play_once("hum");
      auto full = run(ref, 4000);
      for (std::size_t i = 0; i < out.size(); ++i) ASSERT_NEAR(out[i], v * full[i], 1e-5f) << i;
    }
  }
}

TEST(Mixer, PlayerVolumeScalesOnlyThatPlayersVoices) {
  Mixer m;
  m.clips().add("a", dc(0.125f, 100000));
  m.clips().add("b", dc(0.25f, 100000));
  m.start_source(7, "a", true, "BackgroundMusic");
  m.play_once("b", "dj");
  run(m, Mixer::kFadeFrames + 10);
  // Halves the music to 0.0625 and leaves the 0.25 of "dj" alone, so the last frame is 0.3125.
  m.set_player_volume("BackgroundMusic", 0.5f);  // live, on a source already playing
  auto out = run(m, 1000);
  EXPECT_NEAR(out.back(), 0.0625f + 0.25f, 1e-6f);
  m.set_player_volume("dj", 0.0f);
  out = run(m, 1000);
  EXPECT_NEAR(out.back(), 0.0625f, 1e-6f);
  // Two voices start, but the one of "dj" adds nothing at volume 0, so the sum is again 0.0625 +
  // 0.25 and not 0.0625 + 0.5.
  m.play_once("b", "dj");  // new voices of that player start at its volume
  m.play_once("b");        // the default player is untouched
  out = run(m, 1000);
  EXPECT_NEAR(out.back(), 0.0625f + 0.25f, 1e-6f);
  EXPECT_LE(max_jump(out, 0), 0.25f + 1e-6f);  // the unramped start of the one-shot, nothing more

  // Volumes are kept by player name, and a name that was never given one reads as 1.
  EXPECT_EQ(m.player_volume("BackgroundMusic"), 0.5f);
  EXPECT_EQ(m.player_volume("dj"), 0.0f);
  EXPECT_EQ(m.player_volume("never set"), 1.0f);
}

// What the output needs to play: a voice muted by its player's or the global volume is not
// heard once its ramp has reached zero, and is heard again when the volume comes back.
TEST(Mixer, AudibleVoicesLeaveOutTheMutedOnes) {
  Mixer m;
  m.clips().add("a", dc(0.125f, 100000));
  m.start_source(7, "a", true, "BackgroundMusic");
  run(m, Mixer::kFadeFrames + 10);
  EXPECT_EQ(m.audible_voices(), 1);
  m.set_player_volume("BackgroundMusic", 0.0f);
  EXPECT_EQ(m.audible_voices(), 1);  // still ramping down
  run(m, Mixer::kFadeFrames + 10);
  EXPECT_EQ(m.audible_voices(), 0);
  EXPECT_EQ(m.voices(), 1);
  m.play_once("a");
  EXPECT_EQ(m.audible_voices(), 1);  // the default player is heard
  m.set_global_volume(0.0f);
  run(m, 1000);
  EXPECT_EQ(m.audible_voices(), 0);
  m.set_global_volume(1.0f);
  m.set_player_volume("BackgroundMusic", 1.0f);
  EXPECT_EQ(m.audible_voices(), 2);
}

// An output that lets go of what it had queued: the frames it dropped are mixed again, a loop
// across its seam as it was, and a one-shot that started within them from its start.
TEST(Mixer, RewindMixesTheDroppedFramesAgain) {
  Mixer m;
  m.clips().add("loop", tone(300, 0.3f, 0.05));  // 2205 frames
  m.clips().add("beep", tone(800, 0.2f, 0.1));
  m.start_source(1, "loop", true, "");
  const auto first = run(m, 3000);
  m.rewind(1000);  // back over the loop's seam
  const auto again = run(m, 1000);
  for (std::size_t i = 0; i < again.size(); ++i) ASSERT_FLOAT_EQ(again[i], first[first.size() - again.size() + i]) << i;
  m.play_once("beep");
  const auto dropped = run(m, 1000);
  m.rewind(1000);
  EXPECT_EQ(run(m, 1000), dropped);  // the beep starts over with the loop where it was
}

TEST(Mixer, LoopPlaysSeamlessly) {
  LoopGrid g;
  g.bpm = 120;
  Kick boom;
  boom.decay = 0.4f;
  const Clip k = kick(boom), h = hat(open_hat());
  // The pattern takes the two drum clips by address, so they must be named variables that live
  // through this call.
  Clip loop = render_pattern({{{&k, "X.........X...X."}, {&h, "..x...x...x...xX"}}, 0.0f}, g);
  normalize(loop, 0.5f);  // inside the mixer's linear range
  Mixer m;
  m.clips().add("loop", loop);
  const auto clip = m.clips().find("loop");
  const int64_t n = clip->frames();
  m.start_source(3, "loop", true, "beat");
  // Two and a half passes contain two seams, at frames n and 2n. Blocks of 500 frames make the
  // mixer wrap inside a block rather than at its edge.
  auto out = run(m, static_cast<int>(n * 5 / 2), 500);  // seams fall mid-block
  // Starts after the fade-in, where the output equals the clip. Frame i of the output is frame i %
  // n of the loop, so n + 5 must match sample 5.
  for (int64_t i = Mixer::kFadeFrames; i < n * 5 / 2; ++i) {
    ASSERT_NEAR(out[2 * i], clip->sample(i % n, 0), 1e-6f) << i;
    ASSERT_NEAR(out[2 * i + 1], clip->sample(i % n, 1), 1e-6f) << i;
  }
  float inside = 0;
  // The largest step between neighbouring frames within the loop is the yardstick: the step from
  // its last frame back to its first may not exceed it.
  for (int64_t i = 1; i < n; ++i) inside = std::max(inside, std::fabs(clip->sample(i) - clip->sample(i - 1)));
  for (int64_t seam : {n, 2 * n}) EXPECT_LE(std::fabs(out[2 * seam] - out[2 * (seam - 1)]), inside);
  EXPECT_TRUE(m.source_playing(3));
}

// Things that change a sounding voice; none may click. The worst case is a constant signal,
// where any cut shows as a jump of its whole level.
TEST(Mixer, ChangesToASoundingVoiceDoNotClick) {
  // A voice at 0.5 that fades over kFadeFrames moves by at most this much per frame.
  const float ramp_step = 0.5f / Mixer::kFadeFrames;
  // The steepest slope of a sine is its amplitude times 2 pi times its frequency, here taken per
  // frame.
  const float tone_step = 0.5f * 2 * 3.14159265f * 1000 / kSampleRate;  // a 1 kHz tone at 0.5
  struct Case {
    const char* name;
    std::function<void(Mixer&)> change;
    bool silent_after;
    float allowed_step;
  };
  // Each change runs on a fresh mixer with one looping source at 0.5. Swapping the clip sounds two
  // voices at once, one fading out and one fading in, so it is allowed a ramp step for each plus
  // the tone's own slope. A restart with the same clip gets a single step, since the falling and
  // the rising voice pull in opposite directions.
  const std::vector<Case> cases = {
      {"stop", [](Mixer& m) { m.stop_source(1); }, true, ramp_step},
      {"restart", [](Mixer& m) { m.start_source(1, "level", true, "p"); }, false, ramp_step},
      {"player volume to 0", [](Mixer& m) { m.set_player_volume("p", 0); }, true, ramp_step},
      {"global volume to 0", [](Mixer& m) { m.set_global_volume(0); }, true, ramp_step},
      {"other clip on the same source", [](Mixer& m) { m.start_source(1, "tone", true, "p"); }, false,
       2 * ramp_step + tone_step},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Mixer m;
    m.clips().add("level", dc(0.5f, 100000));
    m.clips().add("tone", tone(1000, 0.5f, 1.0));
    m.start_source(1, "level", true, "p");
    auto before = run(m, 1000);
    c.change(m);
    auto after = run(m, 2000);
    EXPECT_LE(before[0], ramp_step + 1e-6f);  // sources fade in
    // Joined into one signal so that the step across the moment of the change is measured too.
    before.insert(before.end(), after.begin(), after.end());
    EXPECT_LE(max_jump(before, 0), c.allowed_step + 1e-5f);
    EXPECT_LE(max_jump(before, 1), c.allowed_step + 1e-5f);
    if (c.silent_after) {
      // Leaves out the fade itself plus one frame, two samples each, and then demands exact zeros.
      EXPECT_TRUE(std::all_of(after.begin() + 2 * (Mixer::kFadeFrames + 1), after.end(), [](float x) { return x == 0; }));
    } else {
      // The tone passes through zero, so a single frame could look silent; two neighbouring frames
      // are added up instead.
      EXPECT_GT(std::fabs(after[2 * 1500]) + std::fabs(after[2 * 1501]), 0.1f);
    }
  }
  // Stopping has two stages: the source counts as stopped at once, but its voice stays in the
  // mixer until the fade has run, and then it must be dropped.
  Mixer m;
  m.clips().add("level", dc(0.5f, 100000));
  m.start_source(1, "level", true, "p");
  run(m, 500);
  m.stop_source(1);
  EXPECT_FALSE(m.source_playing(1));  // at once, though it is still fading out
  run(m, Mixer::kFadeFrames + 1);
  EXPECT_EQ(m.voices(), 0);
}

// No frame is mixed between start and stop, so the voice is still at level zero. It must then end
// without a sound and without staying behind as a silent voice.
TEST(Mixer, AStopRightAfterAStartEndsTheVoice) {
  Mixer m;
  m.clips().add("level", dc(0.5f, 100000));
  m.start_source(1, "level", true, "p");
  m.stop_source(1);
  auto out = run(m, 1000);
  EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](float x) { return x == 0; }));
  EXPECT_EQ(m.voices(), 0);
}

TEST(Mixer, TooManyOneShotsDropTheOldest) {
  // The three levels differ, so the final sum shows which voices are left: 0.25 for "first", 1/128
  // for each small one, 0.0625 for the music.
  Mixer m;
  m.clips().add("first", dc(0.25f, 100000));
  m.clips().add("small", dc(1.0f / 128, 100000));
  m.clips().add("music", dc(0.0625f, 100000));
  m.start_source(9, "music", true, "bg");
  m.play_once("first");
  // With "first" this makes one more than the cap, so exactly one voice has to go.
  for (int i = 0; i < Mixer::kMaxOneShots; ++i) m.play_once("small");
  auto out = run(m, Mixer::kFadeFrames + 500);
  // "first" faded out; the music source is not a one-shot and keeps playing.
  EXPECT_NEAR(out.back(), 0.0625f + Mixer::kMaxOneShots / 128.0f, 1e-5f);
  // All allowed one-shots plus the source, which does not count towards their cap.
  EXPECT_EQ(m.voices(), Mixer::kMaxOneShots + 1);
  EXPECT_TRUE(m.source_playing(9));

  // A burst far beyond the cap inside one fade time stays bounded too.
  for (int i = 0; i < 500; ++i) m.play_once("small");
  // Nothing was mixed during the burst, so dropped voices had no time to fade. They still take a
  // slot, hence the wider limit here and the exact count only after the next run.
  EXPECT_LE(m.voices(), Mixer::kMaxVoices);
  run(m, Mixer::kFadeFrames + 10);
  EXPECT_EQ(m.voices(), Mixer::kMaxOneShots + 1);
  EXPECT_TRUE(m.source_playing(9));
}

TEST(Mixer, ClipsEndAndUnknownNamesAreIgnored) {
  Mixer m;
  m.clips().add("short", dc(0.25f, 1000));
  EXPECT_TRUE(m.has_clip("short"));
  EXPECT_FALSE(m.has_clip("nope"));
  m.play_once("nope");
  // A source with an unknown clip makes no voice and does not count as playing.
  m.start_source(4, "nope", true, "x");
  EXPECT_EQ(m.voices(), 0);
  EXPECT_FALSE(m.source_playing(4));

  m.start_source(5, "short", false, "x");
  m.play_once("short");
  auto out = run(m, 3000);
  // The clip covers frames 0 to 999: the last one still sounds and frame 1000 is silent. Both
  // voices then leave by themselves, with no stop call.
  EXPECT_NE(out[2 * 999], 0.0f);
  EXPECT_EQ(out[2 * 1000], 0.0f);
  EXPECT_FALSE(m.source_playing(5));
  EXPECT_EQ(m.voices(), 0);
}

TEST(Mixer, ASourceStartedBeforeItsClipArrivesStartsWithIt) {
  Mixer m;
  m.start_source(1, "music", true, "muzik");  // waits for its clip
  m.start_source(2, "music", true, "muzik");  // waits, then is stopped
  m.stop_source(2);
  m.start_source(3, "other", true, "muzik");  // waits for another clip
  m.start_source(4, "music", true, "muzik");  // restarted with a clip that is there
  m.clips().add("pad", dc(0.25f, 1000));
  m.start_source(4, "pad", true, "muzik");
  EXPECT_EQ(m.voices(), 1);
  EXPECT_FALSE(m.source_playing(1));
  auto c = std::make_shared<const Pcm16>(dc(0.25f, 1000));
  m.add_clip("music", c);
  EXPECT_TRUE(m.has_clip("music"));
  EXPECT_TRUE(m.source_playing(1));
  EXPECT_FALSE(m.source_playing(2));
  EXPECT_FALSE(m.source_playing(3));
  EXPECT_TRUE(m.source_playing(4));
  EXPECT_EQ(m.voices(), 2);
  // Once started it is an ordinary source: a second arrival of the clip starts nothing more.
  m.add_clip("music", c);
  EXPECT_EQ(m.voices(), 2);
  m.stop_source(1);
  run(m, 2000);
  EXPECT_FALSE(m.source_playing(1));
  EXPECT_EQ(m.voices(), 1);
}

TEST(Mixer, FrameAndDeviceThreadsTogether) {
  Mixer m;
  // The clips are in place before the thread starts; from then on one thread only mixes and the
  // other only gives orders.
  m.clips().add("a", tone(300, 0.3f, 0.05));
  m.clips().add("b", dc(0.2f, 3000, 2));
  // Both flags are shared by the two threads, so they are atomic. The device thread reports
  // through one instead of checking with a test macro.
  std::atomic<bool> stop{false};
  std::atomic<bool> bad{false};
  std::thread device([&] {
    std::vector<float> buf(2 * 128);
    while (!stop) {
      m.mix(buf.data(), 128);
      for (float x : buf)
        if (!std::isfinite(x) || std::fabs(x) > 1.0f) bad = true;
    }
  });
  // Starts, stops and volume changes overlap on five source ids. Nothing in the loop may leave the
  // test early, because destroying a thread that was not joined ends the program.
  for (int i = 0; i < 5000; ++i) {
    m.play_once(i % 2 ? "a" : "b", i % 3 ? "p" : "q");
    m.start_source(1 + i % 5, i % 2 ? "b" : "a", i % 4 != 0, "src");
    if (i % 7 == 0) m.stop_source(1 + i % 5);
    m.set_player_volume("p", static_cast<float>(i % 10) / 10);
    // The global volume alternates: 0.5 at i = 0, 1.0 at 100, 0.5 at 200.
    if (i % 100 == 0) m.set_global_volume(i % 200 ? 1.0f : 0.5f);
  }
  stop = true;
  // After the join no block is being mixed, so the flag and the voice count are final.
  device.join();
  EXPECT_FALSE(bad);
  EXPECT_LE(m.voices(), Mixer::kMaxVoices);
}

}  // namespace
