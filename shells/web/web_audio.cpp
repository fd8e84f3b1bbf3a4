/*
 * Passes source starts and stops on to the mixer and remembers the sources whose clip is not in
 * its library, so that add_clip can start them.
 */
#include "shells/web/web_audio.h"

namespace ritmora::web {

void WebAudio::start_source(rt::SourceId id, std::string_view clip, bool loop, std::string_view player) {
  waiting_.erase(id);
  if (!mixer_.clips().contains(clip)) waiting_[id] = {std::string(clip), loop, std::string(player)};
  mixer_.start_source(id, clip, loop, player);
}

void WebAudio::stop_source(rt::SourceId id) {
  // Otherwise a clip arriving later would start a source already stopped.
  waiting_.erase(id);
  mixer_.stop_source(id);
}

void WebAudio::add_clip(std::string name, rt::Pcm16 clip) {
  mixer_.clips().add(name, std::move(clip));
  for (auto it = waiting_.begin(); it != waiting_.end();) {
    if (it->second.clip == name) {
      mixer_.start_source(it->first, it->second.clip, it->second.loop, it->second.player);
      it = waiting_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace ritmora::web
