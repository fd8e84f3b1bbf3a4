// The game's Audio in the browser: the mixer, with sounds that arrive after the game has started.
// The page makes or loads the clips in the background so the first frame never waits for them;
// a looping source started before its clip came is remembered and starts when the clip arrives,
// so the hub's music is not lost to a fast player. One-shots of a missing clip are skipped, as a
// click that comes late is worse than none.
#pragma once

#include <map>
#include <string>

#include "runtime/audio/mixer.h"

namespace ritmora::web {

class WebAudio : public rt::Audio {
 public:
  explicit WebAudio(rt::Mixer& mixer) : mixer_(mixer) {}

  void play_once(std::string_view clip, std::string_view player = {}) override { mixer_.play_once(clip, player); }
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
  std::size_t waiting() const { return waiting_.size(); }

 private:
  struct Waiting {
    std::string clip;
    bool loop = false;
    std::string player;
  };
  rt::Mixer& mixer_;
  std::map<rt::SourceId, Waiting> waiting_;
};

}  // namespace ritmora::web
