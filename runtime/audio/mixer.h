// The software mixer behind the game's Audio: a library of clips, one-shot voices that overlap,
// looping sources by id, players' volumes and the global volume, summed into a stereo stream.
//
// Threads: the frame thread calls the Audio operations and fills clips(); the audio device's
// thread calls mix(). One mutex guards the voices and volumes; both sides hold it only briefly
// and mix() never allocates. The library itself is touched by the frame thread only: voices hold
// their clip by shared pointer, so mix() never reads the library.
//
// The device glue opens a stereo 32-bit float device at kSampleRate (44100 Hz) and calls
// mix() from its callback with the buffer it is handed.
//
// An encoded clip (a Vorbis stream in the sound cache) is decoded by mix() itself, on the device's
// thread, a block at a time just ahead of where it plays: each of its voices has a decoder of its
// own, opened by the frame thread when the voice starts and closed there after it ends.
//
// No clicks: sources fade in when started and every voice fades out when stopped or dropped
// (kFadeFrames, about 5 ms); volume changes ramp at the same rate. The sum passes a soft clipper
// that is exactly linear up to kKnee and bends smoothly to never exceed 1.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/audio/clip.h"
#include "runtime/audio/vorbis.h"
#include "runtime/services/audio.h"

namespace rt {

class Mixer : public Audio {
 public:
  static constexpr int kMaxOneShots = 32;  // playing one-shots; a new one fades out the oldest
  static constexpr int kMaxVoices = 96;    // hard cap including voices still fading out
  static constexpr int kFadeFrames = 220;  // 5 ms at 44100 Hz
  static constexpr float kKnee = 0.6f;

  Mixer();

  ClipLibrary& clips() { return clips_; }
  const ClipLibrary& clips() const { return clips_; }
  // A clip that arrives while the game runs (made after the first frame): added to the library,
  // and the sources that were started with it before it existed start now.
  void add_clip(std::string name, std::shared_ptr<const Pcm16> clip);

  // Audio. Unknown clips are ignored (has_clip tells the scene check about them); a source
  // started with one waits for it (add_clip) until it is stopped.
  void play_once(std::string_view clip, std::string_view player = {}) override;
  void start_source(SourceId id, std::string_view clip, bool loop, std::string_view player) override;
  void stop_source(SourceId id) override;
  void set_player_volume(std::string_view player, float volume) override;
  float player_volume(std::string_view player) const override;
  void set_global_volume(float volume) override;
  float global_volume() const override;
  bool has_clip(std::string_view clip) const override { return clips_.contains(clip); }

  // Device thread: writes `frames` interleaved stereo frames (left, right) into `out_stereo`.
  void mix(float* out_stereo, int frames);
  // The output let go of the last `frames` frames it was given, unheard (it keeps less queued
  // from now on): every voice steps back as far, so they are mixed again; one that started
  // within them starts over, one that ended within them is not heard. Voices of encoded clips,
  // which decode only forward, go on.
  void rewind(int frames);

  int voices() const;  // voices sounding now, including those fading out
  // Voices that can be heard: none while the global volume is at zero, nor of a player at zero
  // (once their ramps have reached it). The output may rest while this is zero.
  int audible_voices() const;
  bool source_playing(SourceId id) const;

 private:
  struct Voice {
    std::shared_ptr<const Pcm16> clip;
    std::unique_ptr<VorbisStream> stream;  // for an encoded clip
    int64_t pos = 0;
    int64_t mixed = 0;  // frames mixed since it started, up to what a rewind may take back
    bool loop = false;
    SourceId source = 0;  // 0 for a one-shot or a source that was stopped
    bool one_shot = true;
    int player = 0;
    float gain = 0;  // the player's volume as applied now, ramping to its target
    float fade = 1;  // start and stop fades
    float fade_to = 1;
    bool done = false;
  };

  int player_id(std::string_view player);  // with mu_ held
  void make_room();                        // with mu_ held
  void stop_voice(Voice& v);
  // A decoder for the clip if it is encoded (frame thread, before taking mu_).
  static std::unique_ptr<VorbisStream> stream_for(const Pcm16& clip);
  void close_retired();  // frame thread

  ClipLibrary clips_;
  // Sources started with a clip the library does not have yet (frame thread only).
  struct Waiting {
    SourceId id;
    std::string clip, player;
    bool loop;
  };
  std::vector<Waiting> waiting_;
  mutable std::mutex mu_;
  std::vector<Voice> voices_;  // oldest first
  // Decoders of voices that ended in mix(), closed later by the frame thread (room reserved).
  std::vector<std::unique_ptr<VorbisStream>> retired_;
  std::map<std::string, int, std::less<>> player_ids_;
  std::vector<float> volumes_;  // by player id
  float global_target_ = 1.0f;
  float global_gain_ = 1.0f;
};

}  // namespace rt
