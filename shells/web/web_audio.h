// The game's Audio in the browser: the mixer, with sounds that arrive after the game has started.
// The page makes or loads the clips in the background so the first frame never waits for them;
// a looping source started before its clip came is remembered and starts when the clip arrives,
// so the hub's music is not lost to a fast player. One-shots of a missing clip are skipped, as a
// click that comes late is worse than none.
//
// The long clips (the music) stay in the browser's storage in pieces, not in memory: only their
// first piece is kept, so a source starts at once, and while it plays the pieces after it are
// asked for (`want_piece`) and written into a ring of a few pieces that the mixer loops over, a
// few seconds ahead of where it plays. The page is single-threaded, so the ring is written
// between the mixer's blocks, never under them.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "runtime/audio/mixer.h"

namespace ritmora::web {

class WebAudio : public rt::Audio {
 public:
  // Pieces in the ring, and the pieces read ahead of what is written.
  static constexpr int64_t kRingPieces = 4;
  static constexpr int64_t kPiecesAhead = 2;
  // The most a rewind takes back: the ring keeps that much of what it played.
  static constexpr int64_t kMostRewind = int64_t{1} << 16;

  explicit WebAudio(rt::Mixer& mixer) : mixer_(mixer) {}

  void play_once(std::string_view clip, std::string_view player = {}) override {
    ++starts_;
    mixer_.play_once(clip, player);
  }
  void start_source(rt::SourceId id, std::string_view clip, bool loop, std::string_view player) override;
  void stop_source(rt::SourceId id) override;
  void set_player_volume(std::string_view player, float volume) override { mixer_.set_player_volume(player, volume); }
  float player_volume(std::string_view player) const override { return mixer_.player_volume(player); }
  void set_global_volume(float volume) override { mixer_.set_global_volume(volume); }
  float global_volume() const override { return mixer_.global_volume(); }
  // Every game sound is known even before it is made, so the game's checks see no missing clip.
  bool has_clip(std::string_view) const override { return true; }

  // A clip is ready: into the library, and sources waiting for it start.
  void add_clip(std::string name, rt::Pcm16 clip);
  // A long clip kept in pieces of `piece_frames` frames: its first piece (`head`, the clip's
  // first min(frames, piece_frames) frames); sources waiting for it start.
  void add_streamed(std::string name, int channels, int64_t frames, int64_t piece_frames, const int16_t* head);
  // A piece the page read for a playing source; dropped when nothing needs it any more.
  void add_piece(std::string_view name, int64_t index, const int16_t* samples, std::size_t count);
  // Asks the page for piece `index` of a streamed clip; it answers through add_piece.
  std::function<void(const std::string& name, int64_t index)> want_piece;

  // The next `frames` stereo frames, interleaved: the rings written ahead, then the mixer.
  void mix(float* out, int frames);
  // The page's audio dropped the last `frames` frames it was given, unheard: mixed again next.
  void rewind(int frames);

  std::size_t waiting() const { return waiting_.size(); }
  // Sounds started so far (one-shots, sources, and sources that waited for their clip).
  uint64_t starts() const { return starts_; }
  // Sources playing a streamed clip; frames a ring lacked when they were due (heard as silence).
  std::size_t streams() const { return streams_.size(); }
  int64_t underruns() const { return underruns_; }
  // The bytes kept for streamed clips: their first pieces, the rings and the pieces read ahead.
  std::size_t streamed_bytes() const;

 private:
  struct Waiting {
    std::string clip;
    bool loop = false;
    std::string player;
  };
  struct Streamed {
    int channels = 2;
    int64_t frames = 0;
    int64_t piece_frames = 0;
    std::vector<int16_t> head;
  };
  struct Stream {
    std::string clip;
    bool loop = true;
    std::string ring_name;
    std::shared_ptr<rt::Pcm16> ring;
    int64_t played = 0;   // frames mixed since it started
    int64_t written = 0;  // the ring holds the clip's frames for times [written - ring, written)
    // Up to where the ring may be written: a ring's length ahead, less what a rewind may need.
    int64_t room() const { return played + ring->frames() - kMostRewind; }
  };
  using PieceKey = std::pair<std::string, int64_t>;

  void start_stream(rt::SourceId id, const std::string& clip, bool loop, const std::string& player);
  void end_stream(rt::SourceId id);
  // Writes the ring from `written` up to `until` (times), as far as the pieces at hand go; with
  // `must`, what is missing before `until` is written as silence.
  void fill(Stream& s, const Streamed& c, int64_t until, bool must);
  // The samples of frame `m` of the clip and how many frames follow them in the same piece, or
  // null when that piece is not here.
  const int16_t* frames_at(const std::string& clip, const Streamed& c, int64_t m, int64_t& avail) const;
  // Asks for the pieces the streams will need next, and lets go of those none needs.
  void read_ahead();

  rt::Mixer& mixer_;
  std::map<rt::SourceId, Waiting> waiting_;
  std::map<std::string, Streamed, std::less<>> streamed_;
  std::map<rt::SourceId, Stream> streams_;
  std::map<PieceKey, std::vector<int16_t>> pieces_;
  std::set<PieceKey> asked_;
  std::set<std::string> free_rings_;  // ring names the library holds empty, to use again
  int next_ring_ = 0;
  int64_t underruns_ = 0;
  uint64_t starts_ = 0;
};

}  // namespace ritmora::web
