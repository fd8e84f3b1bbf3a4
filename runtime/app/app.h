// The App runs the game: the loaded scene, the frame loop, timers and routines, input, physics,
// the services and the store. Controllers reach what they need of it through app(), a Context
// (runtime/app/context.h); shells and tests hold the App itself. Nothing is global, so two games
// can run side by side in one test.
//
// One frame, in this order (App::frame):
//   1. input: queued pointer and keyboard events, and the button actions they trigger;
//   2. starts: for each controller in scene order whose object is visible, the shown hook when it
//      became visible since the last frame, then its start handler if it has not started;
//   3. frame handlers in scene order, each run only if its object is still visible at its turn
//      (a controller shown or created during this frame starts on the next one);
//   4. physics: bodies move, swept collisions begin;
//   5. timers: the advertising services' events, then delayed calls and routines that are due,
//      in the order they were made;
//   6. audio sources follow their objects' visibility (start when shown, stop when hidden);
//   7. render, through the presenter when one is attached;
//   8. end-of-frame routines;
//   9. removed objects are deleted, and the store commits this frame's changes;
//  10. a pending scene load: the old scene goes, the new one is built and starts afresh.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "runtime/app/context.h"
#include "runtime/app/presenter.h"
#include "runtime/app/routine.h"
#include "runtime/scene/controller.h"
#include "runtime/scene/scene.h"

namespace rt {

using SceneBuilder = std::function<void(Scene&)>;

class App final : public Context {
 public:
  App(PrefStore& store, Services services);
  ~App() override;
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  // Scenes.
  void register_scene(std::string name, SceneBuilder build);
  bool has_scene(std::string_view name) const;
  void load_scene_now(const std::string& name);  // at the start of the application
  void load_scene(std::string name) override;    // at the end of this frame
  const std::string& scene_name() const override;
  Scene& scene() override { return *scene_; }
  bool has_loaded_scene() const override { return scene_ != nullptr; }

  // The frame loop.
  void frame(float dt);

  // Object model.
  std::vector<Object*> find_tag(std::string_view tag) const override;
  void set_shown_tagged(std::string_view tag, bool shown) override;
  Object* find_path(std::string_view path) const override;
  Object& instantiate(const Object& template_object, Vec3 position, Object* parent = nullptr) override;
  void remove(Object& o) override;
  void remove(Object& o, float delay) override;
  void keep_across_loads(Object& o) override;
  bool kept_across_loads(const Object& o) const override;
  Controller* find_controller(std::string_view class_name, std::string_view path = {}) const override;
  std::vector<Controller*> controllers_of(std::string_view class_name) const override;

  // Timers.
  void invoke(Controller& c, std::string op, float seconds) override;
  void start_routine(Object& owner, Routine routine) override;
  std::size_t routines_running() const;

  // Input from a shell, in design pixels. Queued and handled at the start of the next frame.
  void pointer_down(float px, float py);
  void pointer_move(float px, float py);
  void pointer_up(float px, float py);
  void wheel(float px, float py, float pixels);
  void text_typed(std::string utf8);
  void backspace();
  // What takes a press at a point: the topmost visible widget or blocking panel, or null.
  Object* hit_test(float px, float py) const;
  // Presses a button at once, as a finger would; false when it is hidden, not pressable or
  // covered. `why` says which.
  bool press(Object& button, std::string* why = nullptr);
  // Runs after every press of a button, before its actions: a shell's click sound, say.
  void set_press_feedback(std::function<void(Object&)> feedback) override { press_feedback_ = std::move(feedback); }
  // Taps an object's collider: its controllers' tap hooks run.
  bool tap(Object& o, std::string* why = nullptr);
  Object* focused_input() const { return focused_input_; }
  Object* pressed_object() const { return pressed_; }
  void set_focus(bool has_focus);
  bool has_focus() const override { return has_focus_; }

  // The box an object covers on the screen, clipped by the scroll views around it.
  PixelRect screen_rect(const Object& o) const;

  // Rendering.
  void set_presenter(Presenter* p) { presenter_ = p; }
  Presenter* presenter() const { return presenter_; }
  // The last drawn frame (a blank one when nothing draws).
  const Framebuffer& framebuffer() const override;

  // Closing the application: the store commits and is closed cleanly.
  void shutdown();

  // Times the list of controllers, and of sound sources, was gathered from the tree again (its
  // shape had changed, or another scene was loaded).
  uint64_t controller_list_rebuilds() const { return controller_rebuilds_; }
  uint64_t source_list_rebuilds() const { return source_rebuilds_; }

 private:
  struct DelayedCall {
    Object* owner;  // null once done or cancelled
    std::string op;
    float seconds;
    float elapsed = 0;
    uint64_t since_frame = 0;  // the frame it was made in; counting starts with the next one
    bool removal = false;      // a delayed removal of `owner` rather than a call
    Controller* controller = nullptr;
  };
  struct RunningRoutine {
    Object* owner;
    Routine::Handle handle;
    bool dead = false;
  };
  struct InputEvent {
    enum class Kind { down, move, up, wheel, text, backspace } kind;
    float x = 0, y = 0, amount = 0;
    std::string text;
  };

  void build_scene(const std::string& name);
  void unload_scene();
  std::vector<Controller*> controller_snapshot() const;
  void handle_input(const InputEvent& e);
  void run_actions(std::vector<Action>& actions);
  void step_physics(float dt);
  void run_timers(float dt);
  void resume(std::size_t index);
  void run_end_of_frame_routines();
  void sync_audio_sources();
  void delete_removed();
  void forget_owner(Object* o);

  std::unique_ptr<Ads> own_ads_;
  std::map<std::string, SceneBuilder, std::less<>> builders_;
  std::unique_ptr<Scene> scene_;
  std::string pending_load_;
  std::vector<Object*> persistent_;
  std::vector<DelayedCall> delayed_;
  std::vector<RunningRoutine> routines_;
  std::vector<InputEvent> input_;
  std::vector<std::pair<uint64_t, uint64_t>> touching_;  // serial pairs of colliders in contact
  bool removals_pending_ = false;
  Object* pressed_ = nullptr;
  Object* dragging_ = nullptr;
  Object* scroll_candidate_ = nullptr;  // the list a press may turn into a scroll of
  float drag_last_y_ = 0;
  float drag_start_y_ = 0;
  Object* focused_input_ = nullptr;
  bool has_focus_ = true;
  bool in_frame_ = false;
  Presenter* presenter_ = nullptr;
  std::function<void(Object&)> press_feedback_;
  uint64_t next_source_ = 0;
  // What controller_snapshot and sync_audio_sources walk the tree for, kept while this scene's
  // tree keeps its shape (Scene::shape_version). Forgotten when a scene is loaded: a new one may
  // sit where the old one was and count up to the same version.
  mutable std::vector<Controller*> controllers_seen_;
  mutable uint64_t controllers_version_ = ~uint64_t{0};
  mutable const Scene* controllers_scene_ = nullptr;
  mutable uint64_t controller_rebuilds_ = 0;
  std::vector<Object*> sources_seen_;
  uint64_t sources_version_ = ~uint64_t{0};
  const Scene* sources_scene_ = nullptr;
  uint64_t source_rebuilds_ = 0;
};

}  // namespace rt
