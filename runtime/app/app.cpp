#include "runtime/app/app.h"

#include "runtime/render/framebuffer.h"
#include "runtime/services/ads.h"
#include "runtime/services/audio.h"
#include "runtime/services/device.h"
#include "runtime/services/log.h"
#include "runtime/services/random.h"
#include "runtime/store/pref_store.h"

#include <algorithm>
#include <stdexcept>

namespace rt {

App::App(PrefStore& store, Services services) : Context(store, services) {
  if (!services_.random || !services_.audio || !services_.device || !services_.log) {
    throw std::invalid_argument("App needs every service");
  }
  if (!services_.ads) {
    own_ads_ = std::make_unique<SimulatedAds>();
    services_.ads = own_ads_.get();
  }
}

// unload_scene() spares routines of kept objects, so their handles are left for this loop to
// destroy.
App::~App() {
  unload_scene();
  for (auto& r : routines_) {
    if (r.handle) r.handle.destroy();
  }
}

// ---------------------------------------------------------------- scenes

void App::register_scene(std::string name, SceneBuilder build) { builders_[std::move(name)] = std::move(build); }

bool App::has_scene(std::string_view name) const { return builders_.find(name) != builders_.end(); }

const std::string& App::scene_name() const {
  static const std::string none;
  return scene_ ? scene_->name() : none;
}

// Only one request is held: of two valid calls in a frame the later name wins, and an unknown name
// leaves an earlier request in place.
void App::load_scene(std::string name) {
  if (!has_scene(name)) {
    log().error("no scene named " + name);
    return;
  }
  pending_load_ = std::move(name);
}

void App::load_scene_now(const std::string& name) {
  if (!has_scene(name)) throw std::invalid_argument("no scene named " + name);
  // Inside a frame the running controllers and routines belong to the scene: load_scene() waits.
  if (in_frame_) throw std::logic_error("load_scene_now inside a frame; use load_scene");
  pending_load_.clear();
  build_scene(name);
}

// Ends what runs on the scene's own objects but leaves the tree standing, because build_scene()
// still has to move the kept objects out of it.
void App::unload_scene() {
  if (!scene_) return;
  // An object counts as kept if it or an ancestor is in persistent_, since a kept object takes its
  // whole subtree along. A null owner counts as not kept.
  auto persistent = [&](Object* o) {
    for (; o; o = o->parent()) {
      if (std::find(persistent_.begin(), persistent_.end(), o) != persistent_.end()) return true;
    }
    return false;
  };
  // Routines and delayed calls of the scene's own objects end with it.
  for (auto& r : routines_) {
    if (!r.dead && !persistent(r.owner)) r.dead = true;
  }
  for (auto& d : delayed_) {
    // A null owner marks a call as finished or cancelled, and delete_removed() sweeps it.
    if (!persistent(d.owner)) d.owner = nullptr;
  }
  delete_removed();  // also destroys the dead routines
  scene_->root().walk([&](Object& o) {
    if (o.audio && o.audio->playing && !persistent(&o)) {
      audio().stop_source(o.audio->playing);
      o.audio->playing = 0;
    }
  });
  touching_.clear();
  if (pressed_ && !persistent(pressed_)) pressed_ = nullptr;
  if (dragging_ && !persistent(dragging_)) dragging_ = nullptr;
  if (scroll_candidate_ && !persistent(scroll_candidate_)) scroll_candidate_ = nullptr;
  if (focused_input_ && !persistent(focused_input_)) focused_input_ = nullptr;
}

void App::build_scene(const std::string& name) {
  // Objects kept across loads leave the old scene's tree before it goes.
  std::vector<std::unique_ptr<Object>> kept;
  if (scene_) {
    unload_scene();
    auto& kids = scene_->root().children_;
    for (Object* p : persistent_) {
      for (auto it = kids.begin(); it != kids.end(); ++it) {
        if (it->get() == p) {
          kept.push_back(std::move(*it));
          kids.erase(it);
          break;
        }
      }
    }
    scene_.reset();
  }
  controllers_scene_ = nullptr;
  sources_scene_ = nullptr;
  persistent_.clear();
  scene_ = std::make_unique<Scene>(name, this);
  auto& root = scene_->root();
  for (auto& k : kept) {
    Object* p = k.get();
    p->parent_ = &root;
    p->set_scene(scene_.get());
    p->walk([&](Object& o) {
      if (o.is_template() || o.in_template()) return;
      for (auto& t : o.tags()) scene_->index_tag(&o, t);
    });
    root.children_.insert(root.children_.begin() + static_cast<long>(persistent_.size()), std::move(k));
    p->tree_changed();
    persistent_.push_back(p);
  }
  builders_.find(name)->second(*scene_);
  scene_->resolve();
  for (auto& p : scene_->problems()) log().warning("scene " + name + ": " + p);
}

// ---------------------------------------------------------------- the frame

std::vector<Controller*> App::controller_snapshot() const {
  if (!scene_) return {};
  if (controllers_scene_ != scene_.get() || controllers_version_ != scene_->shape_version()) {
    struct Gather {
      static void walk(Object& o, std::vector<Controller*>& out) {
        if (o.is_template() || o.removed()) return;
        for (auto& c : o.controllers()) out.push_back(c.get());
        for (std::size_t i = 0; i < o.children().size(); ++i) walk(*o.children()[i], out);
      }
    };
    controllers_seen_.clear();
    Gather::walk(scene_->root(), controllers_seen_);
    controllers_scene_ = scene_.get();
    controllers_version_ = scene_->shape_version();
    ++controller_rebuilds_;
  }
  return controllers_seen_;
}

void App::frame(float dt) {
  if (!scene_) throw std::logic_error("no scene loaded");
  time_ += dt;
  dt_ = dt;
  ++frames_;
  in_frame_ = true;
  // Clears the flag on every way out, an exception from a handler included; otherwise
  // load_scene_now() would go on throwing.
  struct FrameEnd {
    bool& flag;
    ~FrameEnd() { flag = false; }
  } frame_end{in_frame_};

  // 1. Input.
  std::vector<InputEvent> events;
  events.swap(input_);
  for (auto& e : events) handle_input(e);

  // 2. Shown hooks and start handlers.
  std::vector<Controller*> list = controller_snapshot();
  // Both controller passes use this one list, so a controller created during them first runs in a
  // later frame.
  for (Controller* c : list) {
    Object& o = c->object();
    if (o.removed()) continue;
    bool vis = o.visible();
    if (!vis) {
      c->was_visible_ = false;
      continue;
    }
    // on_shown() runs at each change from hidden to visible, start() only once.
    if (!c->was_visible_) {
      c->was_visible_ = true;
      c->on_shown();
    }
    // on_shown() may have hidden the object, so visibility is asked again; start() then waits for
    // a frame that finds it visible.
    if (!c->started_ && o.visible()) {
      c->started_ = true;
      c->start();
    }
  }

  // 3. Frame handlers, each only if its object is still visible at its turn.
  for (Controller* c : list) {
    Object& o = c->object();
    // An earlier handler may have hidden or removed this object. One that was shown only now and
    // has not started waits for its start() in a later frame.
    if (o.removed() || !c->started_ || !o.visible()) continue;
    c->update();
  }

  // 4. Physics.
  step_physics(dt);

  // 5. The advertising services' events, then delayed calls and routines that are due.
  services_.ads->frame(*this, dt);
  run_timers(dt);

  // 6. Audio sources follow visibility.
  sync_audio_sources();

  // 7. Render.
  if (presenter_) presenter_->present(*this);

  // 8. End-of-frame routines.
  run_end_of_frame_routines();

  // 9. Removed objects go; the store commits this frame's changes.
  delete_removed();
  store_.commit();

  // 10. A pending scene load.
  if (!pending_load_.empty()) {
    // Emptied before the build, so a load requested while the new scene is built is kept for the
    // end of the next frame.
    std::string name;
    name.swap(pending_load_);
    in_frame_ = false;  // nothing of the old scene runs any more
    build_scene(name);
  }
}

// ---------------------------------------------------------------- objects

std::vector<Object*> App::find_tag(std::string_view tag) const {
  if (!scene_) return {};
  return scene_->tagged(tag);
}

void App::set_shown_tagged(std::string_view tag, bool shown) {
  for (Object* o : find_tag(tag)) o->set_shown(shown);
}

Object* App::find_path(std::string_view path) const {
  Object* o = scene_ ? scene_->find_path(path) : nullptr;
  return (o && (o->is_template() || o->in_template())) ? nullptr : o;
}

// Needs a loaded scene. The copy is made by running the template's builder on a new child, not by
// cloning the template's objects.
Object& App::instantiate(const Object& template_object, Vec3 position, Object* parent) {
  if (!template_object.is_template()) throw std::invalid_argument(template_object.path() + " is not a template");
  Object& into = parent ? *parent : scene_->root();
  Object& copy = into.add(template_object.name());
  (*template_object.template_builder())(copy);
  // Set after the builder, so the caller's position replaces one the builder gave.
  copy.set_position(position);
  scene_->resolve_subtree(copy);
  return copy;
}

// Only marks the object; it stays in memory until delete_removed(), so pointers held by the
// running frame remain valid. The root has no parent and cannot be removed.
void App::remove(Object& o) {
  if (o.removed() || !o.parent()) return;
  o.mark_removed();
  removals_pending_ = true;
  if (pressed_ && pressed_->removed()) pressed_ = nullptr;
  if (dragging_ && dragging_->removed()) dragging_ = nullptr;
  if (scroll_candidate_ && scroll_candidate_->removed()) scroll_candidate_ = nullptr;
  if (focused_input_ && focused_input_->removed()) focused_input_ = nullptr;
}

void App::remove(Object& o, float delay) { delayed_.push_back(DelayedCall{&o, {}, delay, 0, frames_, true}); }

void App::keep_across_loads(Object& o) {
  if (std::find(persistent_.begin(), persistent_.end(), &o) != persistent_.end()) return;
  Object& root = scene_->root();
  if (o.parent() != &root) {
    // Only objects at the top of the tree can outlive their scene: move it there.
    Object* old_parent = o.parent();
    Vec3 world = o.position();
    auto& kids = old_parent->children_;
    for (auto it = kids.begin(); it != kids.end(); ++it) {
      if (it->get() == &o) {
        std::unique_ptr<Object> owned = std::move(*it);
        kids.erase(it);
        owned->parent_ = &root;
        root.children_.push_back(std::move(owned));
        o.tree_changed();
        break;
      }
    }
    o.set_position(world);
  }
  persistent_.push_back(&o);
}

bool App::kept_across_loads(const Object& o) const {
  return std::find(persistent_.begin(), persistent_.end(), &o) != persistent_.end();
}

Controller* App::find_controller(std::string_view class_name, std::string_view path) const {
  if (!scene_) return nullptr;
  if (!path.empty()) {
    Object* o = scene_->find_path(path);
    return o ? o->controller(class_name) : nullptr;
  }
  auto all = controllers_of(class_name);
  return all.empty() ? nullptr : all.front();
}

std::vector<Controller*> App::controllers_of(std::string_view class_name) const {
  std::vector<Controller*> out;
  for (Controller* c : controller_snapshot()) {
    if (c->class_name() == class_name) out.push_back(c);
  }
  return out;
}

void App::delete_removed() {
  // Routines and calls of removed objects end first, so no frame of theirs outlives its owner.
  for (auto& r : routines_) {
    if (!r.dead && r.owner && r.owner->removed()) r.dead = true;
  }
  routines_.erase(std::remove_if(routines_.begin(), routines_.end(),
                                 [](RunningRoutine& r) {
                                   if (!r.dead) return false;
                                   if (r.handle) r.handle.destroy();
                                   return true;
                                 }),
                  routines_.end());
  delayed_.erase(std::remove_if(delayed_.begin(), delayed_.end(),
                                [](const DelayedCall& d) { return !d.owner || d.owner->removed(); }),
                 delayed_.end());
  // Routines and delayed calls are swept each time, the tree only after remove() has marked
  // something.
  if (!removals_pending_ || !scene_) return;
  removals_pending_ = false;
  std::function<void(Object&)> sweep = [&](Object& o) {
    auto& kids = o.children_;
    for (auto& k : kids) {
      if (!k->removed()) continue;
      // Sounds stop throughout the subtree before it is freed, since the ids needed to stop them
      // go with it.
      k->walk([&](Object& gone) {
        if (gone.audio && gone.audio->playing) audio().stop_source(gone.audio->playing);
      });
    }
    kids.erase(std::remove_if(kids.begin(), kids.end(), [](const std::unique_ptr<Object>& k) { return k->removed(); }),
               kids.end());
    for (auto& k : kids) sweep(*k);
  };
  sweep(scene_->root());
  // The sweep may have freed these objects, so only their addresses are compared with the root's
  // children.
  persistent_.erase(std::remove_if(persistent_.begin(), persistent_.end(),
                                   [&](Object* p) {
                                     for (auto& k : scene_->root().children()) {
                                       if (k.get() == p) return false;
                                     }
                                     return true;
                                   }),
                    persistent_.end());
}

// ---------------------------------------------------------------- timers and routines

void App::invoke(Controller& c, std::string op, float seconds) {
  delayed_.push_back(DelayedCall{&c.object(), std::move(op), seconds, 0, frames_, false, &c});
}

// Takes over the handle and runs the routine at once, up to its first wait, before returning.
void App::start_routine(Object& owner, Routine routine) {
  Routine::Handle h = routine.release();
  if (!h) return;
  routines_.push_back(RunningRoutine{&owner, h, false});
  resume(routines_.size() - 1);
}

std::size_t App::routines_running() const {
  std::size_t n = 0;
  for (auto& r : routines_) {
    if (!r.dead) ++n;
  }
  return n;
}

void App::resume(std::size_t index) {
  Routine::Handle h = routines_[index].handle;
  h.resume();
  // `routines_` may have grown while the routine ran: index again.
  auto& promise = h.promise();
  // Stamps the wait just begun with this frame, so run_timers() sees it as fresh and does not
  // count the current dt toward it.
  promise.wait.since_frame = frames_;
  if (h.done()) routines_[index].dead = true;
  if (promise.error) {
    routines_[index].dead = true;
    // The routine is already marked dead and the error taken out, so after the rethrow the next
    // sweep can still destroy the handle.
    std::exception_ptr e = promise.error;
    promise.error = nullptr;
    std::rethrow_exception(e);
  }
}

void App::run_timers(float dt) {
  // Calls made during this phase wait for a later frame: only those present now are looked at.
  const std::size_t calls = delayed_.size();
  for (std::size_t i = 0; i < calls; ++i) {
    DelayedCall& d = delayed_[i];
    if (!d.owner || d.owner->removed()) continue;
    if (d.since_frame >= frames_) continue;  // made during this frame: counting starts with the next
    d.elapsed += dt;
    if (d.elapsed < d.seconds) continue;
    Object* owner = d.owner;
    d.owner = nullptr;  // done; swept at the end of the frame
    if (d.removal) {
      remove(*owner);
    } else {
      Controller* c = d.controller;
      std::string op = d.op;
      if (!c->call(op)) log().error(c->class_name() + " has no operation " + op + " to call later");
    }
  }
  const std::size_t count = routines_.size();
  for (std::size_t i = 0; i < count; ++i) {
    RunningRoutine& r = routines_[i];
    if (r.dead || (r.owner && r.owner->removed())) continue;
    Wait& w = r.handle.promise().wait;
    bool fresh = w.since_frame >= frames_;  // began waiting during this frame
    switch (w.kind) {
      case Wait::Kind::seconds:
        if (!fresh) w.elapsed += dt;
        if (!fresh && w.elapsed >= w.seconds) resume(i);
        break;
      case Wait::Kind::until:
        if (!fresh && w.condition && w.condition()) resume(i);
        break;
      case Wait::Kind::end_of_frame:
      case Wait::Kind::none: break;
    }
  }
}

void App::run_end_of_frame_routines() {
  const std::size_t count = routines_.size();
  for (std::size_t i = 0; i < count; ++i) {
    RunningRoutine& r = routines_[i];
    if (r.dead || (r.owner && r.owner->removed())) continue;
    const Wait& w = r.handle.promise().wait;
    // There is no fresh check here: a wait begun earlier in this frame resumes now. Each index is
    // visited once, so a routine that waits for the end of the frame again resumes in the next
    // one.
    if (w.kind == Wait::Kind::end_of_frame) resume(i);
  }
}

// ---------------------------------------------------------------- audio sources

void App::sync_audio_sources() {
  if (sources_scene_ != scene_.get() || sources_version_ != scene_->shape_version()) {
    struct Gather {
      static void walk(Object& o, std::vector<Object*>& out) {
        if (o.is_template() || o.removed()) return;
        if (o.audio) out.push_back(&o);
        for (std::size_t i = 0; i < o.children().size(); ++i) walk(*o.children()[i], out);
      }
    };
    sources_seen_.clear();
    Gather::walk(scene_->root(), sources_seen_);
    sources_scene_ = scene_.get();
    sources_version_ = scene_->shape_version();
    ++source_rebuilds_;
  }
  // In the tree's order, as a walk would meet them; a source that starts or stops here changes
  // no shape, so the list stands.
  for (Object* o : sources_seen_) {
    if (o->removed()) continue;
    const bool vis = o->visible();
    if (vis && !o->audio->playing) {
      o->audio->playing = ++next_source_;
      audio().start_source(o->audio->playing, o->audio->clip, o->audio->loop, o->name());
    } else if (!vis && o->audio->playing) {
      audio().stop_source(o->audio->playing);
      o->audio->playing = 0;
    }
  }
}

// ---------------------------------------------------------------- misc

const ValueRef* Context::process_value(std::string_view name) const {
  for (auto& [n, v] : process_values_) {
    if (n == name) return &v;
  }
  return nullptr;
}

const Framebuffer& App::framebuffer() const {
  static const Framebuffer blank;
  return presenter_ ? presenter_->frame() : blank;
}

void App::set_focus(bool has_focus) {
  has_focus_ = has_focus;
  for (Controller* c : controller_snapshot()) {
    // A visible controller is told even if its start() has not run yet.
    if (!c->object().removed() && c->object().visible()) c->on_focus(has_focus);
  }
}

void App::shutdown() { store_.close(); }

}  // namespace rt
