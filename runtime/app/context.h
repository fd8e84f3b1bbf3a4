// What a controller, a scene builder and the game's own helpers see of the running game: the
// scene and its objects, timers and routines, the process-wide values and the services. The App
// (runtime/app/app.h) is the one Context there is; it adds what only shells and tests need (the
// frame loop, input, drawing, shutting down), so a change there rebuilds the shells, not the game.
//
// A file includes the headers of the services it calls (runtime/store/pref_store.h,
// runtime/services/random.h, ...); this one only names them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "runtime/app/routine.h"
#include "runtime/scene/controller.h"
#include "runtime/scene/geometry.h"
#include "runtime/scene/object.h"
#include "runtime/scene/scene.h"

namespace rt {

class Ads;
class Audio;
class Device;
struct Framebuffer;
class Log;
class PrefStore;
class Random;

struct Services {
  Random* random = nullptr;
  Audio* audio = nullptr;
  Device* device = nullptr;
  Log* log = nullptr;
  Ads* ads = nullptr;  // none: the App plays its own simulated ads
};

// Named process-wide values, for the driver (`get VALUE`, `expect value`).
using ValueTable = std::vector<std::pair<std::string, ValueRef>>;

class Context {
 public:
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;

  // Scenes.
  virtual void load_scene(std::string name) = 0;  // at the end of this frame
  virtual const std::string& scene_name() const = 0;
  virtual bool has_loaded_scene() const = 0;
  virtual Scene& scene() = 0;

  // The clock: frame time and program time, from the start of the application.
  float time() const { return time_; }
  float dt() const { return dt_; }
  uint64_t frame_count() const { return frames_; }

  // Object model. find_tag returns a copy: removing objects while going through it skips none.
  virtual std::vector<Object*> find_tag(std::string_view tag) const = 0;
  virtual void set_shown_tagged(std::string_view tag, bool shown) = 0;
  virtual Object* find_path(std::string_view path) const = 0;
  virtual Object& instantiate(const Object& template_object, Vec3 position, Object* parent = nullptr) = 0;
  virtual void remove(Object& o) = 0;               // at once: gone from finds, never run or drawn again
  virtual void remove(Object& o, float delay) = 0;  // after `delay` seconds of frame time
  // Keeps an object alive across scene loads (it moves under each new scene's root).
  virtual void keep_across_loads(Object& o) = 0;
  virtual bool kept_across_loads(const Object& o) const = 0;
  virtual Controller* find_controller(std::string_view class_name, std::string_view path = {}) const = 0;
  virtual std::vector<Controller*> controllers_of(std::string_view class_name) const = 0;
  // The first controller of type T in the scene, templates left out.
  template <class T>
  T* first() {
    T* found = nullptr;
    if (has_loaded_scene()) {
      scene().root().walk([&](Object& o) {
        if (!found && !o.removed() && !o.is_template() && !o.in_template()) found = o.get<T>();
      });
    }
    return found;
  }

  // Timers.
  virtual void invoke(Controller& c, std::string op, float seconds) = 0;
  virtual void start_routine(Object& owner, Routine routine) = 0;

  // Process-wide values: one T per run of the application, made on first use, kept across
  // scene loads. A T with `void expose(ValueTable&)` names its fields for the driver.
  template <class T>
  T& process() {
    auto it = process_.find(std::type_index(typeid(T)));
    if (it == process_.end()) {
      auto holder = std::make_shared<T>();
      if constexpr (requires(T & t, ValueTable & v) { t.expose(v); }) holder->expose(process_values_);
      it = process_.emplace(std::type_index(typeid(T)), std::shared_ptr<void>(holder)).first;
    }
    return *static_cast<T*>(it->second.get());
  }
  const ValueTable& process_values() const { return process_values_; }
  const ValueRef* process_value(std::string_view name) const;

  // Services.
  PrefStore& store() { return store_; }
  Random& random() { return *services_.random; }
  Audio& audio() { return *services_.audio; }
  Device& device() { return *services_.device; }
  Log& log() { return *services_.log; }
  Ads& ads() { return *services_.ads; }

  // Whether the application has the focus, and the last drawn frame (a blank one when nothing
  // draws): the share button reads the screen it is shown on.
  virtual bool has_focus() const = 0;
  virtual const Framebuffer& framebuffer() const = 0;
  // Runs after every press of a button, before its actions: the game's click sound, say.
  virtual void set_press_feedback(std::function<void(Object&)> feedback) = 0;

 protected:
  Context(PrefStore& store, Services services) : store_(store), services_(services) {}
  virtual ~Context() = default;

  PrefStore& store_;
  Services services_;
  float time_ = 0;
  float dt_ = 0;
  uint64_t frames_ = 0;

 private:
  std::unordered_map<std::type_index, std::shared_ptr<void>> process_;
  ValueTable process_values_;
};

}  // namespace rt
