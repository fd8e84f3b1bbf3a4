// The game's sounds, all synthesised in code: the hub music "anases" (three pieces in turn), the
// interface clicks and stings, the applause, the nine beat-pad samples, the four drum loops of
// the beat pad, the eleven DJ tracks and the piano game's music.
//
// Cost: synthesising everything takes far longer than a start should (about a second on two
// cores; docs/performance.md, "Sounds: three hub pieces", has the figures), so make_game_sounds
// keeps the result in a cache file in a folder the caller names, and later starts load that
// file instead. The file's name carries kSoundsVersion: bump it whenever a sound changes (a
// change to the tables of clips fails the build until it is bumped; sound_library.cpp), or
// players keep hearing the old one. A cache that is missing, of another version, damaged, or not
// the set of clips this build makes is ignored and rewritten.
//
// The library holds 16-bit clips. The cache stores the short ones as those samples, a clip whose
// two channels are the same as mono, and the long ones (the music) as Vorbis at a quality where
// every figure of tools/sound_report holds: the mixer decodes those as they play, a block at a
// time. Synthesis is deterministic. Clips from the cache stay in the mapped file and take memory
// only while they are played. A first start makes the
// clips on at most two threads straight into the file, each let go once written, so that its
// memory holds a clip or two in the making rather than the whole set.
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

// A piece of the hub music: its bars, and the bars where its verse and its hook begin (the
// bars before the verse are its intro).
struct PieceInfo {
  std::string_view name;
  rt::synth::LoopGrid grid;
  int verse_bar;
  int hook_bar;
};

// The hub music's pieces in the order "anases" plays them, end to end. They are not clips of
// their own (the library holds them once, in "anases"), but make_game_sound makes each one
// alone, as a loop.
std::span<const PieceInfo> hub_pieces();

// One clip by name, in float; empty for a name that is not a game sound or a hub piece.
rt::Clip make_game_sound(std::string_view name);
// The same in 16 bits, as the library keeps it (the long hub music made without a float copy).
rt::Pcm16 make_game_clip(std::string_view name);

constexpr uint32_t kSoundsVersion = 4;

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
