// Audio as the game sees it: clips by name, one-shot plays that overlap, looping sources that the
// runtime starts and stops with their objects' visibility, named players' volumes, a global volume.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace rt {

using SourceId = uint64_t;

class Audio {
 public:
  virtual ~Audio() = default;
  // Plays `clip` once through the player `player` (its volume applies; "" is the default player).
  virtual void play_once(std::string_view clip, std::string_view player = {}) = 0;
  // Starts a source of an object (from its beginning); `player` is the object's name.
  virtual void start_source(SourceId id, std::string_view clip, bool loop, std::string_view player) = 0;
  virtual void stop_source(SourceId id) = 0;
  virtual void set_player_volume(std::string_view player, float volume) = 0;
  virtual float player_volume(std::string_view player) const = 0;  // 1 for a player never set
  virtual void set_global_volume(float volume) = 0;
  virtual float global_volume() const = 0;
  // Whether a clip of that name exists (the driver and the scene check use it).
  virtual bool has_clip(std::string_view) const { return true; }
};

// Counts plays and remembers volumes; the test and headless implementation.
class RecordingAudio : public Audio {
 public:
  void play_once(std::string_view clip, std::string_view player = {}) override;
  void start_source(SourceId id, std::string_view clip, bool loop, std::string_view player) override;
  void stop_source(SourceId id) override;
  void set_player_volume(std::string_view player, float volume) override;
  float player_volume(std::string_view player) const override;
  void set_global_volume(float volume) override { global_ = volume; }
  float global_volume() const override { return global_; }

  int plays(std::string_view clip) const;          // one-shot plays since the start
  int source_starts(std::string_view clip) const;  // times a source began playing the clip
  bool source_playing(std::string_view clip) const;

 private:
  struct Source {
    std::string clip;
    bool loop = false;
  };
  std::map<std::string, int, std::less<>> plays_;
  std::map<std::string, int, std::less<>> starts_;
  std::map<SourceId, Source> playing_;
  std::map<std::string, float, std::less<>> volumes_;
  float global_ = 1.0f;
};

}  // namespace rt
