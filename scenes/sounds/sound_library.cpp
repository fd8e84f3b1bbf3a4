#include "scenes/sounds/sound_library.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "scenes/sounds/clips_internal.h"
#include "runtime/services/private_files.h"

namespace scenes {

namespace {

using namespace clips;

struct LoopMaker {
  LoopInfo info;
  Clip (*make)(const LoopGrid&);
};

LoopGrid grid(float bpm, int bars) {
  LoopGrid g;
  g.bpm = bpm;
  g.bars = bars;
  return g;
}

const std::vector<LoopMaker>& loop_makers() {
  static const std::vector<LoopMaker> makers = {
      {{"anases", grid(88, 8)}, anases},   {{"beat60", grid(60, 2)}, beat60}, {{"beat80", grid(80, 2)}, beat80},
      {{"beat100", grid(100, 2)}, beat100}, {{"beat120", grid(120, 2)}, beat120}, {{"dj1", grid(90, 8)}, dj1},
      {{"dj2", grid(140, 16)}, dj2},       {{"dj3", grid(124, 12)}, dj3},     {{"dj4", grid(172, 16)}, dj4},
      {{"dj5", grid(78, 8)}, dj5},         {{"dj6", grid(110, 12)}, dj6},     {{"dj7", grid(92, 8)}, dj7},
      {{"dj8", grid(130, 12)}, dj8},       {{"dj9", grid(142, 16)}, dj9},     {{"dj10", grid(118, 12)}, dj10},
      {{"dj11", grid(94, 8)}, dj11},      {{"piano", grid(100, 8)}, piano_music},
  };
  return makers;
}

struct ShotMaker {
  std::string_view name;
  Clip (*make)();
};

const std::vector<ShotMaker>& shot_makers() {
  static const std::vector<ShotMaker> makers = {
      {"click", click_sound}, {"coin", coin_sound},   {"lose", lose_sound},     {"alkis", applause_sound},
      {"not1", pad_kick},     {"no2", pad_snare},     {"no3", pad_hat},         {"no4", pad_clap},
      {"no5", pad_808},       {"no6", pad_vocal},     {"no7", pad_scratch},     {"no8", pad_cymbal},
      {"no9", pad_stab},
  };
  return makers;
}

}  // namespace

std::span<const LoopInfo> game_loops() {
  static const std::vector<LoopInfo> infos = [] {
    std::vector<LoopInfo> v;
    for (const auto& m : loop_makers()) v.push_back(m.info);
    return v;
  }();
  return infos;
}

std::span<const std::string_view> game_clip_names() {
  static const std::vector<std::string_view> names = [] {
    std::vector<std::string_view> v;
    for (const auto& m : shot_makers()) v.push_back(m.name);
    for (const auto& m : loop_makers()) v.push_back(m.info.name);
    return v;
  }();
  return names;
}

rt::Clip make_game_sound(std::string_view name) {
  Clip c;
  for (const auto& m : shot_makers())
    if (m.name == name) c = m.make();
  for (const auto& m : loop_makers())
    if (m.info.name == name) c = m.make(m.info.grid);
  return c;
}

namespace {

// Renders every clip, on as many threads as the machine has, each clip whole on one thread.
// The result does not depend on the thread count: every clip is made from its own parameters.
std::vector<rt::Pcm16> synthesise_all() {
  const auto names = game_clip_names();
  std::vector<rt::Pcm16> clips(names.size());
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    for (std::size_t i; (i = next.fetch_add(1)) < names.size();) clips[i] = rt::Pcm16(make_game_sound(names[i]));
  };
  const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, static_cast<unsigned>(names.size()));
  std::vector<std::thread> pool;
  for (unsigned t = 1; t < threads; ++t) pool.emplace_back(work);
  work();
  for (auto& t : pool) t.join();
  return clips;
}

// Whether clips read from a cache are the set this build makes, loops of the right length.
bool cache_matches(const std::vector<std::pair<std::string, rt::Pcm16>>& clips) {
  const auto names = game_clip_names();
  if (clips.size() != names.size()) return false;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (clips[i].first != names[i] || clips[i].second.frames() == 0) return false;
    for (const auto& loop : game_loops())
      if (loop.name == names[i] && clips[i].second.frames() != loop.grid.frames()) return false;
  }
  return true;
}

}  // namespace

std::string sound_cache_path(const std::string& cache_dir) {
  return (std::filesystem::path(cache_dir) / ("sounds-v" + std::to_string(kSoundsVersion) + ".bin")).string();
}

bool load_game_sounds(rt::ClipLibrary& library, const std::string& cache_dir) {
  if (cache_dir.empty()) return false;
  std::vector<std::pair<std::string, rt::Pcm16>> cached;
  if (!rt::load_clip_bank(sound_cache_path(cache_dir), kSoundsVersion, cached) || !cache_matches(cached)) return false;
  for (auto& [name, clip] : cached) library.add(name, std::move(clip));
  return true;
}

std::span<const std::string_view> first_screen_sounds() {
  // The language and start screens make no sound but the click of a press.
  static constexpr std::string_view names[] = {"click"};
  return names;
}

SoundOrigin make_game_sounds(rt::ClipLibrary& library, const std::string& cache_dir) {
  const auto names = game_clip_names();
  if (load_game_sounds(library, cache_dir)) return SoundOrigin::cache;
  std::vector<rt::Pcm16> clips = synthesise_all();
  for (std::size_t i = 0; i < names.size(); ++i) library.add(std::string(names[i]), std::move(clips[i]));
  if (cache_dir.empty()) return SoundOrigin::synthesised;

  std::error_code ec;
  rt::make_private_folders(cache_dir, ec);
  // Files of older versions are dead weight once this one is written.
  for (const auto& entry : std::filesystem::directory_iterator(cache_dir, ec)) {
    const std::string file = entry.path().filename().string();
    if (file.starts_with("sounds-v") && entry.path().string() != sound_cache_path(cache_dir))
      std::filesystem::remove(entry.path(), ec);
  }
  std::vector<std::pair<std::string, std::shared_ptr<const rt::Pcm16>>> bank;
  for (std::string_view name : names) bank.emplace_back(std::string(name), library.find(name));
  if (!rt::save_clip_bank(sound_cache_path(cache_dir), kSoundsVersion, bank)) return SoundOrigin::synthesised;
  bank.clear();
  // The file now holds the same samples: they are played from there, and the synthesised ones go.
  load_game_sounds(library, cache_dir);
  return SoundOrigin::synthesised_and_cached;
}

}  // namespace scenes
