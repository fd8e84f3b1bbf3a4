// Sound at start (synthesising every game clip, into memory or straight into the cache, or
// loading them from the cache),
// each clip's synthesis on one core, and the mixer's cost per second of output (also with the
// hub music as the cache keeps it, Vorbis decoded as it plays).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runtime/audio/mixer.h"
#include "runtime/audio/synth.h"
#include "runtime/audio/vorbis.h"
#include "scenes/sounds/sound_library.h"

namespace {

void BM_MakeGameSounds(benchmark::State& state) {
  std::size_t bytes = 0, clips = 0;
  for (auto _ : state) {
    rt::ClipLibrary lib;
    scenes::make_game_sounds(lib);
    bytes = lib.bytes();
    clips = lib.size();
    benchmark::DoNotOptimize(lib);
  }
  state.counters["clips"] = static_cast<double>(clips);
  state.counters["MiB"] = static_cast<double>(bytes) / (1024.0 * 1024.0);  // in the library
}
BENCHMARK(BM_MakeGameSounds)->Unit(benchmark::kMillisecond)->Iterations(5);

// A start with the cache in place: read the file and fill the library.
void BM_LoadGameSoundsFromCache(benchmark::State& state) {
  const std::string dir = (std::filesystem::temp_directory_path() / "ritmora-audio-bench").string();
  std::filesystem::remove_all(dir);
  {
    rt::ClipLibrary warm;
    scenes::make_game_sounds(warm, dir);
  }
  bool all_cached = true;
  for (auto _ : state) {
    rt::ClipLibrary lib;
    all_cached = scenes::make_game_sounds(lib, dir) == scenes::SoundOrigin::cache && all_cached;
    benchmark::DoNotOptimize(lib);
  }
  if (!all_cached) state.SkipWithError("the cache did not serve");
  state.counters["file_MiB"] = static_cast<double>(std::filesystem::file_size(scenes::sound_cache_path(dir))) /
                               (1024.0 * 1024.0);
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_LoadGameSoundsFromCache)->Unit(benchmark::kMillisecond)->Iterations(5);

// A first start: every clip made and written into the cache as it is made, then mapped.
void BM_FirstStartWritesTheCache(benchmark::State& state) {
  const std::string dir = (std::filesystem::temp_directory_path() / "ritmora-audio-bench-first").string();
  bool all_written = true;
  double file_mib = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove_all(dir);
    state.ResumeTiming();
    rt::ClipLibrary lib;
    all_written = scenes::make_game_sounds(lib, dir) == scenes::SoundOrigin::synthesised_and_cached && all_written;
    benchmark::DoNotOptimize(lib);
    state.PauseTiming();
    file_mib = static_cast<double>(std::filesystem::file_size(scenes::sound_cache_path(dir))) / (1024.0 * 1024.0);
    state.ResumeTiming();
  }
  if (!all_written) state.SkipWithError("the cache was not written");
  state.counters["file_MiB"] = file_mib;
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_FirstStartWritesTheCache)->Unit(benchmark::kMillisecond)->Iterations(5);

// Each clip alone, to see where the start-up time goes.
void BM_MakeOneSound(benchmark::State& state, std::string_view name) {
  for (auto _ : state) {
    rt::Clip c = scenes::make_game_sound(name);
    benchmark::DoNotOptimize(c.samples.data());
  }
}

const bool registered = [] {
  for (std::string_view name : scenes::game_clip_names())
    benchmark::RegisterBenchmark(("BM_MakeOneSound/" + std::string(name)).c_str(), BM_MakeOneSound, name)
        ->Unit(benchmark::kMillisecond);
  return true;
}();

// One second of output (44100 frames in device-sized blocks) with eight voices overlapping all
// the way: four looping sources (stereo music) and four looping one-shot-like sources (mono).
void BM_MixEightVoicesPerSecond(benchmark::State& state) {
  const int block = static_cast<int>(state.range(0));
  rt::Mixer mixer;
  rt::synth::LoopGrid g;
  g.bpm = 90;
  g.bars = 2;
  rt::Clip music(g.frames(), 2), shot(rt::synth::frames_for(1.5), 1);
  rt::synth::Osc a(rt::synth::Wave::saw, 110), b(rt::synth::Wave::sine, 440);
  for (float& x : music.samples) x = 0.1f * a.next();
  for (float& x : shot.samples) x = 0.1f * b.next();
  mixer.clips().add("music", music);
  mixer.clips().add("shot", shot);
  const char* players[4] = {"a", "b", "c", "d"};
  for (int i = 0; i < 4; ++i) mixer.start_source(100 + i, "music", true, players[i]);
  for (int i = 0; i < 4; ++i) mixer.start_source(200 + i, "shot", true, players[i]);
  std::vector<float> out(2 * static_cast<std::size_t>(block));
  for (auto _ : state) {
    for (int done = 0; done < rt::kSampleRate; done += block) mixer.mix(out.data(), block);
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["voices"] = mixer.voices();
}
BENCHMARK(BM_MixEightVoicesPerSecond)->Arg(256)->Arg(1024)->Unit(benchmark::kMicrosecond);

// One second of the hub music's output: its first 30 s as 16-bit samples in memory (0) or as the
// cache keeps it, a Vorbis stream the mixer decodes as it plays (1).
void BM_MixTheHubMusicPerSecond(benchmark::State& state) {
  static const auto music = [] {
    const rt::Pcm16 hub = scenes::make_game_clip("anases");
    auto part = std::make_shared<rt::Pcm16>(2, rt::synth::frames_for(30.0));
    std::copy(hub.data(), hub.data() + part->size(), part->data());
    rt::VorbisEncoder enc(2, 0.95f);
    enc.write(part->data(), part->size());
    return std::make_pair(part, std::make_shared<std::vector<unsigned char>>(enc.finish()));
  }();
  if (state.range(0) == 1 && music.second->empty()) {
    state.SkipWithError("no Vorbis in this build");
    return;
  }
  rt::Mixer mixer;
  if (state.range(0) == 0) {
    mixer.clips().add("anases", std::shared_ptr<const rt::Pcm16>(music.first));
  } else {
    const auto& bytes = music.second;
    mixer.clips().add("anases", rt::Pcm16::encoded(2, music.first->frames(), bytes->data(), bytes->size(), bytes));
  }
  mixer.start_source(1, "anases", true, "music");
  constexpr int kBlock = 1024;
  std::vector<float> out(2 * kBlock);
  for (auto _ : state) {
    for (int done = 0; done < rt::kSampleRate; done += kBlock) mixer.mix(out.data(), kBlock);
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_MixTheHubMusicPerSecond)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
