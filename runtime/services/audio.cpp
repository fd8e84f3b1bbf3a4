/*
 * Turns audio calls into counts and state that queries read back. No sound is made, and only
 * stop_source ends a source, so a non-looping one still counts as playing.
 */
#include "runtime/services/audio.h"

namespace rt {

void RecordingAudio::play_once(std::string_view clip, std::string_view) { ++plays_[std::string(clip)]; }

void RecordingAudio::start_source(SourceId id, std::string_view clip, bool loop, std::string_view) {
  ++starts_[std::string(clip)];
  // Assignment replaces the entry when a playing id is started again, while starts_ counts both
  // starts.
  playing_[id] = Source{std::string(clip), loop};
}

void RecordingAudio::stop_source(SourceId id) { playing_.erase(id); }

void RecordingAudio::set_player_volume(std::string_view player, float volume) {
  volumes_[std::string(player)] = volume;
}

float RecordingAudio::player_volume(std::string_view player) const {
  auto it = volumes_.find(player);
  return it == volumes_.end() ? 1.0f : it->second;
}

int RecordingAudio::plays(std::string_view clip) const {
  auto it = plays_.find(clip);
  return it == plays_.end() ? 0 : it->second;
}

int RecordingAudio::source_starts(std::string_view clip) const {
  auto it = starts_.find(clip);
  return it == starts_.end() ? 0 : it->second;
}

bool RecordingAudio::source_playing(std::string_view clip) const {
  // Entries are keyed by source, so two sources with one clip keep this true until both stop.
  for (const auto& [id, s] : playing_) {
    if (s.clip == clip) return true;
  }
  return false;
}

}  // namespace rt
