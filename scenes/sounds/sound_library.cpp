#include "scenes/sounds/sound_library.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <functional>
#include <iterator>
#include <mutex>
#include <optional>
#include <set>
#include <shared_mutex>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "runtime/audio/vorbis.h"
#include "runtime/services/private_files.h"
#include "scenes/sounds/clips_internal.h"

namespace scenes {

namespace {

using namespace clips;

// Pairs what the game may know about a loop, its name and grid, with the function that renders it.
// Only the info part is handed out by game_loops().
struct LoopMaker {
  LoopInfo info;
  Clip (*make)(const LoopGrid&);
};

constexpr LoopGrid grid(float bpm, int bars) {
  LoopGrid g;
  g.bpm = bpm;
  g.bars = bars;
  return g;
}

constexpr LoopMaker kLoopMakers[] = {
    {{"beat60", grid(60, 2)}, beat60},      {{"beat80", grid(80, 2)}, beat80}, {{"beat100", grid(100, 2)}, beat100},
    {{"beat120", grid(120, 2)}, beat120},   {{"dj1", grid(90, 8)}, dj1},       {{"dj2", grid(140, 16)}, dj2},
    {{"dj3", grid(124, 12)}, dj3},          {{"dj4", grid(172, 16)}, dj4},     {{"dj5", grid(78, 8)}, dj5},
    {{"dj6", grid(110, 12)}, dj6},          {{"dj7", grid(92, 8)}, dj7},       {{"dj8", grid(130, 12)}, dj8},
    {{"dj9", grid(142, 16)}, dj9},          {{"dj10", grid(118, 12)}, dj10},   {{"dj11", grid(94, 8)}, dj11},
    {{"piano", grid(100, 8)}, piano_music},
};
std::span<const LoopMaker> loop_makers() { return kLoopMakers; }

struct PieceMaker {
  PieceInfo info;
  Clip (*make)(const LoopGrid&, const PiecePart&);
};

// The hub's pieces, played one after another as the clip "anases".
constexpr PieceMaker kPieceMakers[] = {
    {{"gece", grid(90, 24), 4, 12}, hub_piece1},
    {{"sahil", grid(84, 24), 4, 12}, hub_piece2},
    {{"yokus", grid(96, 28), 4, 12}, hub_piece3},
};
std::span<const PieceMaker> piece_makers() { return kPieceMakers; }

int64_t hub_music_frames() {
  int64_t total = 0;
  for (const auto& m : piece_makers()) total += m.info.grid.frames();
  return total;
}

constexpr std::string_view kHubMusic = "anases";

int16_t to16(float x) { return static_cast<int16_t>(std::clamp(std::lrint(x * 32768.0f), -32768L, 32767L)); }

using Sink = std::function<bool(const int16_t*, std::size_t)>;

// A piece is made in two parts, split where its hook begins.
std::vector<PiecePart> parts_of(const PieceInfo& p) {
  return {{0, p.hook_bar}, {p.hook_bar, p.grid.bars - p.hook_bar}};
}

// Frames of a part's own bars within its piece (its ringing bar not counted).
std::size_t part_samples(const PieceInfo& p, const PiecePart& part) {
  const int per_bar = p.grid.beats_per_bar;
  return static_cast<std::size_t>(p.grid.frame_at((part.from + part.count) * per_bar) -
                                  p.grid.frame_at(part.from * per_bar)) *
         2;
}

// Pieces end to end in 16 bits, handed to `put` in order a stretch at a time, each part's
// ringing bar over the start of the next part (the last one's over the first's, as they loop).
// Only one part is ever held in float. The last part is made once more first, for the bar it
// rings over the first one.
bool stream_pieces(const std::vector<const PieceMaker*>& pieces, const Sink& put) {
  std::vector<float> carry;
  {
    const PieceMaker& last = *pieces.back();
    const PiecePart part = parts_of(last.info).back();
    const Clip made = last.make(last.info.grid, part);
    carry.assign(made.samples.begin() + static_cast<std::ptrdiff_t>(part_samples(last.info, part)), made.samples.end());
  }
  std::vector<int16_t> chunk;
  for (const PieceMaker* m : pieces)
    for (const PiecePart& part : parts_of(m->info)) {
      Clip made = m->make(m->info.grid, part);
      const std::size_t body = part_samples(m->info, part);
      for (std::size_t i = 0; i < carry.size() && i < body; ++i) made.samples[i] += carry[i];
      carry.assign(made.samples.begin() + static_cast<std::ptrdiff_t>(body), made.samples.end());
      constexpr std::size_t kChunk = 1 << 16;
      for (std::size_t at = 0; at < body; at += kChunk) {
        chunk.resize(std::min(kChunk, body - at));
        for (std::size_t i = 0; i < chunk.size(); ++i) chunk[i] = to16(made.samples[at + i]);
        if (!put(chunk.data(), chunk.size())) return false;
      }
    }
  return true;
}

rt::Pcm16 in_memory(const std::vector<const PieceMaker*>& pieces) {
  int64_t frames = 0;
  for (const PieceMaker* m : pieces) frames += m->info.grid.frames();
  rt::Pcm16 out(2, frames);
  int16_t* to = out.data();
  stream_pieces(pieces, [&to](const int16_t* s, std::size_t n) {
    to = std::copy(s, s + n, to);
    return true;
  });
  return out;
}

std::vector<const PieceMaker*> all_pieces() {
  std::vector<const PieceMaker*> v;
  for (const auto& m : piece_makers()) v.push_back(&m);
  return v;
}

rt::Pcm16 hub_music() { return in_memory(all_pieces()); }

struct ShotMaker {
  std::string_view name;
  Clip (*make)();
};

constexpr ShotMaker kShotMakers[] = {
    {"click", click_sound}, {"coin", coin_sound}, {"lose", lose_sound}, {"alkis", applause_sound}, {"not1", pad_kick},
    {"no2", pad_snare},     {"no3", pad_hat},     {"no4", pad_clap},    {"no5", pad_808},          {"no6", pad_vocal},
    {"no7", pad_scratch},   {"no8", pad_cymbal},  {"no9", pad_stab},
};
std::span<const ShotMaker> shot_makers() { return kShotMakers; }

// A fingerprint of the tables: every clip's name in order, each loop's tempo and shape, and each
// hub piece's tempo, shape and sections.
constexpr uint64_t tables_fingerprint() {
  uint64_t h = 14695981039346656037ull;  // FNV-1a
  auto mix = [&h](uint64_t v) {
    h ^= v;
    h *= 1099511628211ull;
  };
  auto mix_name = [&mix](std::string_view n) {
    for (char c : n) mix(static_cast<unsigned char>(c));
    mix(0);
  };
  auto mix_grid = [&mix](const LoopGrid& g) {
    mix(static_cast<uint64_t>(g.bpm * 1000.0f));
    mix(static_cast<uint64_t>(g.bars));
    mix(static_cast<uint64_t>(g.beats_per_bar));
    mix(static_cast<uint64_t>(g.steps_per_beat));
  };
  for (const ShotMaker& m : kShotMakers) mix_name(m.name);
  for (const LoopMaker& m : kLoopMakers) {
    mix_name(m.info.name);
    mix_grid(m.info.grid);
  }
  for (const PieceMaker& m : kPieceMakers) {
    mix_name(m.info.name);
    mix_grid(m.info.grid);
    mix(static_cast<uint64_t>(m.info.verse_bar));
    mix(static_cast<uint64_t>(m.info.hook_bar));
  }
  return h;
}

// The tables as each version of the sounds had them, version 1 first (0: before they were
// counted). A cache of an older version is never read, so a clip added, renamed, retimed or
// reordered needs the next version: add its fingerprint here and raise kSoundsVersion. The
// compiler shows the new fingerprint where the second check fails.
// Version 4 changed how the cache keeps the music (Vorbis), not the tables.
constexpr uint64_t kTablesByVersion[] = {0, 0, 0xf02295cece26fef0ull, 0xf02295cece26fef0ull};
static_assert(std::size(kTablesByVersion) == kSoundsVersion, "one fingerprint for each version of the sounds");
static_assert(tables_fingerprint() == kTablesByVersion[kSoundsVersion - 1],
              "the sound tables changed: raise kSoundsVersion and add the tables' fingerprint to kTablesByVersion");

template <class Maker>
auto infos_of(std::span<const Maker> makers) {
  std::vector<decltype(Maker::info)> v;
  for (const auto& m : makers) v.push_back(m.info);
  return v;
}

}  // namespace

std::span<const LoopInfo> game_loops() {
  static const auto infos = infos_of(loop_makers());
  return infos;
}

std::span<const std::string_view> game_clip_names() {
  static const std::vector<std::string_view> names = [] {
    std::vector<std::string_view> v;
    for (const auto& m : shot_makers()) v.push_back(m.name);
    v.push_back(kHubMusic);
    for (const auto& m : loop_makers()) v.push_back(m.info.name);
    return v;
  }();
  return names;
}

std::span<const PieceInfo> hub_pieces() {
  static const auto infos = infos_of(piece_makers());
  return infos;
}

rt::Pcm16 make_game_clip(std::string_view name) {
  if (name == kHubMusic) return hub_music();
  return rt::Pcm16(make_game_sound(name));
}

rt::Clip make_game_sound(std::string_view name) {
  Clip c;
  if (name == kHubMusic) return hub_music().to_clip();
  // A piece alone, as a loop: its last ringing bar over its own start.
  for (const auto& m : piece_makers())
    if (m.info.name == name) c = in_memory({&m}).to_clip();
  for (const auto& m : shot_makers())
    if (m.name == name) c = m.make();
  for (const auto& m : loop_makers())
    if (m.info.name == name) c = m.make(m.info.grid);
  return c;
}

namespace {

// Clips are made on at most this many threads, each clip whole on one thread: every clip in the
// making holds its float form, and on a first start they add to the game's memory at its peak.
// The result does not depend on the thread count: every clip is made from its own parameters.
constexpr unsigned kMakerThreads = 2;

void on_makers(const std::function<void(std::size_t)>& make_one) {
  const std::size_t count = game_clip_names().size();
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    for (std::size_t i; (i = next.fetch_add(1)) < count;) make_one(i);
  };
  const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, kMakerThreads);
  std::vector<std::thread> pool;
  for (unsigned t = 1; t < threads; ++t) pool.emplace_back(work);
  work();
  for (auto& t : pool) t.join();
}

std::vector<rt::Pcm16> synthesise_all() {
  const auto names = game_clip_names();
  std::vector<rt::Pcm16> clips(names.size());
  on_makers([&](std::size_t i) { clips[i] = make_game_clip(names[i]); });
  return clips;
}

// Clips longer than this are kept in the cache as Vorbis (the music: nearly all of the bytes);
// shorter ones stay 16-bit samples, played with no decoder at all.
constexpr double kEncodeSeconds = 4.0;
// libvorbis's quality scale. Below about 0.9 its coding takes a few tenths of a dB off the bands
// above 1 kHz (the hats and claps go duller); at 0.95 every band stays within 0.15 dB of the
// synthesised clip and the cache within 24 MiB (the sound tests check both).
constexpr float kVorbisQuality = 0.95f;

bool worth_encoding(int64_t frames) { return rt::vorbis_available() && frames > rt::synth::frames_for(kEncodeSeconds); }

// A float clip into the bank: turned to 16 bits a stretch at a time, stored as mono when its two
// channels are the same throughout (the mixer plays mono on both at full level: no loss), and
// encoded if it is long.
void write_clip(rt::ClipBankWriter& bank, std::string_view name, const Clip& c) {
  bool twin = c.channels == 2;
  for (std::size_t i = 0; twin && i + 1 < c.samples.size(); i += 2) twin = to16(c.samples[i]) == to16(c.samples[i + 1]);
  const int channels = twin ? 1 : c.channels;
  const std::size_t step = twin ? 2 : 1;  // float samples per stored sample
  std::optional<rt::VorbisEncoder> enc;
  if (worth_encoding(c.frames())) enc.emplace(channels, kVorbisQuality);
  if (!enc && !bank.begin(name, channels, c.frames())) return;
  std::vector<int16_t> chunk;
  constexpr std::size_t kChunk = 1 << 16;
  const std::size_t stored = c.samples.size() / step;
  for (std::size_t at = 0; at < stored; at += kChunk) {
    chunk.resize(std::min(kChunk, stored - at));
    for (std::size_t i = 0; i < chunk.size(); ++i) chunk[i] = to16(c.samples[(at + i) * step]);
    if (!(enc ? enc->write(chunk.data(), chunk.size()) : bank.write(chunk.data(), chunk.size()))) return;
  }
  if (enc) bank.add_encoded(name, channels, c.frames(), enc->finish());
}

// Every clip made straight into the cache file, each written as soon as it is made and then let
// go. The hub music, much the largest in the making, is made with no other clip beside it.
// False if the file could not be written whole.
bool synthesise_into_cache(const std::string& path) {
  const auto names = game_clip_names();
  rt::ClipBankWriter bank(path, kSoundsVersion, static_cast<uint32_t>(names.size()));
  if (!bank.ok()) return false;
  std::mutex writing;
  std::shared_mutex alone;
  on_makers([&](std::size_t i) {
    if (names[i] == kHubMusic) {
      std::scoped_lock lock(alone, writing);
      if (!worth_encoding(hub_music_frames())) {
        if (bank.begin(names[i], 2, hub_music_frames()))
          stream_pieces(all_pieces(), [&bank](const int16_t* s, std::size_t n) { return bank.write(s, n); });
        return;
      }
      // Encoded as it is made: only the compressed stream grows in memory.
      rt::VorbisEncoder enc(2, kVorbisQuality);
      if (stream_pieces(all_pieces(), [&enc](const int16_t* s, std::size_t n) { return enc.write(s, n); }))
        bank.add_encoded(names[i], 2, hub_music_frames(), enc.finish());
      return;
    }
    std::shared_lock beside(alone);
    const Clip clip = make_game_sound(names[i]);
    std::lock_guard lock(writing);
    write_clip(bank, names[i], clip);
  });
  return bank.finish();
}

// Whether clips read from a cache are the set this build makes (in the order they were made),
// loops of the right length.
bool cache_matches(const std::vector<std::pair<std::string, rt::Pcm16>>& clips) {
  const auto names = game_clip_names();
  if (clips.size() != names.size()) return false;
  std::set<std::string_view> seen;
  for (const auto& [name, clip] : clips) {
    if (std::find(names.begin(), names.end(), name) == names.end() || !seen.insert(name).second) return false;
    if (clip.frames() == 0) return false;
    if (name == kHubMusic && clip.frames() != hub_music_frames()) return false;
    for (const auto& loop : game_loops())
      if (loop.name == name && clip.frames() != loop.grid.frames()) return false;
  }
  return true;
}

}  // namespace

std::string sound_cache_path(const std::string& cache_dir) {
  // With the version in the file name, a new version never opens the older file.
  return (std::filesystem::path(cache_dir) / ("sounds-v" + std::to_string(kSoundsVersion) + ".bin")).string();
}

bool load_game_sounds(rt::ClipLibrary& library, const std::string& cache_dir) {
  if (cache_dir.empty()) return false;
  std::vector<std::pair<std::string, rt::Pcm16>> cached;
  // The whole bank is checked before anything is added, so a failed load leaves the library
  // untouched.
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
  if (load_game_sounds(library, cache_dir)) return SoundOrigin::cache;
  if (!cache_dir.empty()) {
    std::error_code ec;
    rt::make_private_folders(cache_dir, ec);
    // Files of older versions are dead weight once this one is written.
    for (const auto& entry : std::filesystem::directory_iterator(cache_dir, ec)) {
      const std::string file = entry.path().filename().string();
      if (file.starts_with("sounds-v") && entry.path().string() != sound_cache_path(cache_dir))
        std::filesystem::remove(entry.path(), ec);
    }
    // The clips are played from the file where they lie, as on any later start.
    if (synthesise_into_cache(sound_cache_path(cache_dir)) && load_game_sounds(library, cache_dir))
      return SoundOrigin::synthesised_and_cached;
  }
  const auto names = game_clip_names();
  std::vector<rt::Pcm16> clips = synthesise_all();
  for (std::size_t i = 0; i < names.size(); ++i) library.add(std::string(names[i]), std::move(clips[i]));
  return SoundOrigin::synthesised;
}

}  // namespace scenes
