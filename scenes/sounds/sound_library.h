// The game's sounds, all synthesised in code: the hub music "anases", the interface clicks and
// stings, the applause, the nine beat-pad samples, the four drum loops of the beat pad, the
// eleven DJ tracks and the piano game's music.
//
// Cost: synthesising everything takes far longer than a start should (hundreds of ms on one
// core; docs/performance.md, "Audio", has the figures), so make_game_sounds renders on all
// cores and keeps the result in a cache file in a folder the caller names. Later starts load
// that file instead. The file's name carries kSoundsVersion: bump it whenever a sound changes
// (a change to the tables of clips fails the build until it is bumped; sound_library.cpp),
// or players keep hearing the old one. A cache that is missing, of another version, damaged, or
// not the set of clips this build makes is ignored and rewritten.
//
// The library holds 16-bit clips and the cache stores exactly those samples, so a clip loaded
// from the cache is the clip synthesis makes; synthesis is deterministic. Clips from the cache
// stay in the mapped file and take memory only while they are played; once a synthesis is
// written to the cache, its clips are swapped for the file's and their memory given back.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "runtime/audio/clip.h"
#include "runtime/audio/synth.h"

namespace scenes {

// A clip that is a loop of whole bars: its length is exactly grid.frames().
struct LoopInfo {
  std::string_view name;
  rt::synth::LoopGrid grid;
};

std::span<const LoopInfo> game_loops();
std::span<const std::string_view> game_clip_names();  // every clip make_game_sounds adds

// One clip by name, in float; empty for a name that is not a game sound.
rt::Clip make_game_sound(std::string_view name);

constexpr uint32_t kSoundsVersion = 2;

enum class SoundOrigin { cache, synthesised, synthesised_and_cached };

// Fills `library` with every game clip under its name (replacing clips of the same names). With
// an empty `cache_dir` it always synthesises and writes nothing.
SoundOrigin make_game_sounds(rt::ClipLibrary& library, const std::string& cache_dir = {});
std::string sound_cache_path(const std::string& cache_dir);

// Every game clip from the cache in `cache_dir` when it holds the set this build makes (the
// library untouched otherwise): the cheap half of make_game_sounds.
bool load_game_sounds(rt::ClipLibrary& library, const std::string& cache_dir);

// The clips the first screen needs, made first on a start without a cache, so that it can show
// before the rest is made.
std::span<const std::string_view> first_screen_sounds();

}  // namespace scenes
