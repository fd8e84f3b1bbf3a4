#include "runtime/scene/scene.h"

#include <algorithm>
#include <map>

#include "runtime/app/context.h"
#include "runtime/scene/controller.h"

namespace rt {

Scene::Scene(std::string name, Context* app) : name_(std::move(name)), app_(app) {
  root_ = std::unique_ptr<Object>(new Object(name_, nullptr, this));
}

Scene::~Scene() = default;

uint64_t Scene::next_serial() {
  static uint64_t serial = 0;
  // The first serial is 1, which leaves 0 for an object made without a scene.
  return ++serial;
}

const std::vector<Object*>& Scene::tagged(std::string_view tag) const {
  // One shared empty list lets an unknown tag return a reference too. For a known tag the result
  // is the live index: tagging or removing objects changes it, so copy it before a loop that does
  // either.
  static const std::vector<Object*> none;
  auto it = tags_.find(std::string(tag));
  return it == tags_.end() ? none : it->second;
}

Object* Scene::find_path(std::string_view path) const { return root_->find_path(path); }

void Scene::index_tag(Object* o, const std::string& tag) { tags_[tag].push_back(o); }

void Scene::unindex(Object* o) {
  for (auto& t : o->tags()) {
    auto it = tags_.find(t);
    if (it == tags_.end()) continue;
    auto& v = it->second;
    v.erase(std::remove(v.begin(), v.end(), o), v.end());
  }
}

namespace {
using NameIndex = std::multimap<std::string, Object*, std::less<>>;

void index_names(Object& o, NameIndex& names) {
  // Returning here also cuts off everything below a template.
  if (o.is_template() || o.in_template()) return;
  names.emplace(o.name(), &o);
  for (auto& c : o.children()) index_names(*c, names);
}

// The object a field name points to: below the controller's own object first, otherwise the
// only object of that name in the scene.
Object* lookup(Object& owner, const std::string& name, const NameIndex& names, std::string& problem) {
  // The owner itself counts, and the nearest match wins, so repeated copies of a template each
  // bind to their own parts even though the names occur many times in the scene.
  if (Object* own = owner.find_descendant(name)) return own;
  auto [lo, hi] = names.equal_range(name);
  if (lo == hi) {
    problem = "no object named " + name;
    return nullptr;
  }
  if (std::next(lo) != hi) {
    problem = "several objects named " + name + " and none below " + owner.path();
    return nullptr;
  }
  return lo->second;
}
}  // namespace

void Scene::resolve() {
  // Cleared only here; resolve_subtree() appends, so problems of later copies add up.
  problems_.clear();
  resolve_subtree(*root_);
}

void Scene::index_classes() {
  // The first controller of each class in scene order, so actions naming a class resolve at once.
  classes_.clear();
  root_->walk([&](Object& o) {
    if (o.is_template() || o.in_template() || o.removed()) return;
    // emplace leaves an existing entry alone, which is what keeps the first controller of a class.
    for (auto& c : o.controllers()) classes_.emplace(c->class_name(), c.get());
  });
}

void Scene::resolve_subtree(Object& top) {
  NameIndex names;
  index_names(*root_, names);
  index_classes();
  // Objects that came with an earlier scene (kept across loads) keep their bindings.
  top.walk([&](Object& o) {
    if (o.is_template() || o.in_template() || o.resolved_) return;
    o.resolved_ = true;
    for (auto& c : o.controllers()) {
      for (auto& f : c->fields_) {
        if (f.explicit_target) continue;
        std::string problem;
        Object* found = lookup(o, f.name, names, problem);
        *f.slot = found;
        if (!found && !f.optional) problems_.push_back(c->class_name() + "." + f.name + ": " + problem);
      }
      for (auto& f : c->list_fields_) {
        if (f.explicit_bound) {
          for (std::size_t i = 0; i < f.slots->size(); ++i) {
            if (!(*f.slots)[i])
              problems_.push_back(c->class_name() + "." + f.name + "[" + std::to_string(i) + "]: unbound");
          }
          continue;
        }
        if (f.element_names.empty()) {
          problems_.push_back(c->class_name() + "." + f.name + ": list never bound");
          continue;
        }
        f.slots->clear();
        for (auto& n : f.element_names) {
          std::string problem;
          Object* found = lookup(o, n, names, problem);
          f.slots->push_back(found);
          if (!found) problems_.push_back(c->class_name() + "." + f.name + ": " + problem);
        }
      }
    }
    resolve_object(o);
  });
}

void Scene::resolve_object(Object& o) {
  if (o.button) {
    for (auto& a : o.button->actions) resolve_action(o, a, "button");
    for (auto& a : o.button->when_locked) resolve_action(o, a, "button");
  }
  if (o.slider) {
    for (auto& a : o.slider->on_change) resolve_action(o, a, "slider");
  }
}

void Scene::resolve_action(Object& owner, Action& a, const char* what) {
  auto fail = [&](const std::string& why) {
    problems_.push_back(std::string(what) + " " + owner.path() + ": " + a.describe() + ": " + why);
    a.run = nullptr;
  };
  // Every closure first checks that its target still exists and was not removed.
  if (a.kind != Action::Kind::call) {
    Object* target = a.object ? a.object : root_->find_path(a.object_path);
    if (!target) return fail("no object at that path");
    if (a.object_path.empty()) a.object_path = target->path();
    bool show = a.kind == Action::Kind::show;
    a.run = [target, show, alive = target->alive_token()] {
      if (*alive && !target->removed()) target->set_shown(show);
    };
    return;
  }
  Controller* c = a.controller;
  if (!c && a.controller_path.empty()) {
    auto it = classes_.find(a.controller_class);
    if (it != classes_.end()) c = it->second;
  }
  if (!c) c = app_->find_controller(a.controller_class, a.controller_path);
  if (!c) return fail("no controller " + a.controller_class);
  if (a.controller_class.empty()) a.controller_class = c->class_name();
  const Operation* op = c->find_op(a.op, a.arg);
  if (!op) return fail("no operation of that name taking that argument");
  auto alive = c->object().alive_token();
  Object* owner_of_c = &c->object();
  auto usable = [alive, owner_of_c] { return *alive && !owner_of_c->removed(); };
  switch (a.arg) {
    case ArgKind::none:
      a.run = [c, usable, name = a.op] {
        if (usable()) c->call(name);
      };
      break;
    case ArgKind::integer:
      a.run = [c, usable, name = a.op, v = a.int_arg] {
        if (usable()) c->call(name, v);
      };
      break;
    case ArgKind::text:
      a.run = [c, usable, name = a.op, v = a.text_arg] {
        if (usable()) c->call(name, v);
      };
      break;
  }
}

}  // namespace rt
