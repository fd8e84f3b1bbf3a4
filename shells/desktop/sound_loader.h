// The game's sounds for the window, read or made on a thread of their own.
#pragma once

#include <chrono>
#include <future>
#include <string>
#include <string_view>
#include <thread>
#include <utility>

#include "runtime/audio/mixer.h"
#include "scenes/sounds/sound_library.h"

namespace ritmora::desktop {

// The game's sounds, on a thread of their own from the moment the game starts: all of them from
// the cache file, or, on a first start, the first screen's clips at once and the rest (written
// to the cache) once the first picture shows, while the game already runs.
class SoundLoader {
 public:
  explicit SoundLoader(std::string cache) : worker_([this, cache = std::move(cache)] { run(cache); }) {}
  ~SoundLoader() {
    if (!released_) go_.set_value(false);  // closed before the first picture: the rest is not needed
    if (worker_.joinable()) worker_.join();
  }
  SoundLoader(const SoundLoader&) = delete;
  SoundLoader& operator=(const SoundLoader&) = delete;

  // Waits for the clips the game starts with; true when they are all of them.
  bool take_first(rt::ClipLibrary& library) {
    auto [clips, all] = first_future_.get();
    library = std::move(clips);
    return all;
  }
  // The first picture is on the screen: the rest may take the machine's cores now.
  void first_frame_shown() {
    if (released_) return;
    released_ = true;
    go_.set_value(true);
  }
  // The rest, once made (without waiting); true when they were handed to the mixer.
  bool take_rest(rt::Mixer& mixer) {
    if (rest_future_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    const rt::ClipLibrary rest = rest_future_.get();
    for (const std::string& name : rest.names()) mixer.add_clip(name, rest.find(name));
    return true;
  }

 private:
  void run(const std::string& cache) {
    rt::ClipLibrary clips;
    if (scenes::load_game_sounds(clips, cache)) {
      first_.set_value({std::move(clips), true});
      return;
    }
    for (std::string_view name : scenes::first_screen_sounds())
      clips.add(std::string(name), scenes::make_game_sound(name));
    first_.set_value({std::move(clips), false});
    if (!go_future_.get()) return;
    rt::ClipLibrary all;
    scenes::make_game_sounds(all, cache);
    rest_.set_value(std::move(all));
  }

  std::promise<std::pair<rt::ClipLibrary, bool>> first_;
  std::promise<rt::ClipLibrary> rest_;
  std::future<std::pair<rt::ClipLibrary, bool>> first_future_ = first_.get_future();
  std::future<rt::ClipLibrary> rest_future_ = rest_.get_future();
  std::promise<bool> go_;
  std::future<bool> go_future_ = go_.get_future();
  bool released_ = false;
  std::thread worker_;  // last: it starts once the promises exist
};

}  // namespace ritmora::desktop
