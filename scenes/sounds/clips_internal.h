// What the sound files share: the note-row helpers, the instruments and drum voices, and the
// clip makers that sound_library.cpp lists by name. Private to scenes/sounds.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "runtime/audio/clip.h"
#include "runtime/audio/synth.h"

namespace scenes::clips {

using namespace rt::synth;
using rt::Clip;

// Music sits a little below the mixer's linear range so that a one-shot over it stays clean.
constexpr float kMusicPeak = 0.45f;
constexpr float kShotPeak = 0.55f;
// The DJ tracks play as loud as the hub music: about -20 dBFS RMS, peaks still under kMusicPeak.
constexpr float kMusicRms = 0.1f;
constexpr int kStepsPerBar = 16;

// Rows of notes (note_rows.cpp).
std::vector<NoteEvent> line(std::string_view row, std::vector<float> roots, const LoopGrid& g);
void chords_on(Clip& loop, const LoopGrid& g, const Instrument& inst, const std::vector<std::vector<float>>& per_bar,
               std::string_view row, float spread);
std::vector<NoteEvent> arp_line(const std::vector<std::vector<float>>& chords, const LoopGrid& g, int steps, Arp order,
                                int octaves, float velocity = 0.8f);
void vinyl(Clip& loop, uint32_t seed, float level);

// Instruments (instruments.cpp).
Instrument keys();
Instrument piano_voice();
Instrument sub_bass();
Instrument warm_bass();
Instrument bass808();
Instrument pad();
Instrument pluck();
Instrument stab();
Instrument bell();
Instrument acid(float cutoff);
Instrument reese();
Instrument square_lead();
Instrument brass();
Instrument ney();
Instrument oud();

// Drum voices (instruments.cpp).
Clip soft_kick();
Clip punch_kick();
Clip long_kick();
Clip rim();
Clip tight_snare();
Clip shaker();
Clip doum();
Clip tek(float gain);
Clip crack_snare();
Clip bright_clap();
Clip crisp_hat(float decay);

Pattern drums(std::vector<Track> tracks, float swing = 0.0f);
Clip finish(Clip loop);  // normalises a loop to kMusicPeak
// Bends the few peaks past a knee smoothly under `ceiling`.
Clip soft_limit(Clip c, float ceiling);
// Brings a clip to an RMS level, its peaks bent softly under `ceiling`.
Clip level(Clip c, float rms_target, float ceiling);
Clip finish_track(Clip loop);  // brings a piece of music to kMusicRms, its peaks under kMusicPeak
// A one-shot as loud as the music give or take `db_from_music` (a few dB at most: a sound over
// the music must neither shout nor vanish), its peaks under kShotPeak.
Clip finish_shot(Clip shot, float db_from_music);

// The hub's three pieces (hub_music.cpp), each made a part at a time: `count` bars from bar
// `from` of the piece, and one bar more holding only what rings on from them. A part alone takes
// a fraction of the memory of the whole piece in float.
struct PiecePart {
  int from = 0;
  int count = 0;
};
Clip hub_piece1(const LoopGrid& piece, const PiecePart& part);
Clip hub_piece2(const LoopGrid& piece, const PiecePart& part);
Clip hub_piece3(const LoopGrid& piece, const PiecePart& part);

// Piano game and beat pad loops (music_loops.cpp).
Clip piano_music(const LoopGrid& g);
Clip beat60(const LoopGrid& g);
Clip beat80(const LoopGrid& g);
Clip beat100(const LoopGrid& g);
Clip beat120(const LoopGrid& g);

// The DJ tracks (dj_tracks.cpp).
Clip dj1(const LoopGrid& g);
Clip dj2(const LoopGrid& g);
Clip dj3(const LoopGrid& g);
Clip dj4(const LoopGrid& g);
Clip dj5(const LoopGrid& g);
Clip dj6(const LoopGrid& g);
Clip dj7(const LoopGrid& g);
Clip dj8(const LoopGrid& g);
Clip dj9(const LoopGrid& g);
Clip dj10(const LoopGrid& g);
Clip dj11(const LoopGrid& g);

// One-shots and beat-pad samples (one_shots.cpp).
Clip click_sound();
Clip coin_sound();
Clip lose_sound();
Clip applause_sound();
Clip pad_kick();
Clip pad_snare();
Clip pad_hat();
Clip pad_clap();
Clip pad_808();
Clip pad_vocal();
Clip pad_scratch();
Clip pad_cymbal();
Clip pad_stab();

}  // namespace scenes::clips
