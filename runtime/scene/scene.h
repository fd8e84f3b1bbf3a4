// A loaded scene: its root object, the index of tagged objects, and what could not be resolved
// when it was built.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "runtime/scene/object.h"

namespace rt {

class Context;
class Controller;

class Scene {
 public:
  Scene(std::string name, Context* app);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  Object& root() { return *root_; }
  const Object& root() const { return *root_; }
  Context* app() const { return app_; }

  // Objects carrying the tag, shown or not, templates excluded, in the order they were tagged.
  const std::vector<Object*>& tagged(std::string_view tag) const;
  // "a/b/c": names from the root (the root's own name is not part of a path).
  Object* find_path(std::string_view path) const;

  // Resolves controller fields and button and slider actions; problems are kept for the check
  // that walks every screen. Called once the builder has made every object.
  void resolve();
  // The same for a subtree made later (a copy of a template).
  void resolve_subtree(Object& top);
  const std::vector<std::string>& problems() const { return problems_; }

  // Changes to the shape of this scene's tree (Object::tree_changed), for lists kept while it
  // stands still.
  uint64_t shape_version() const { return shape_version_; }

 private:
  friend class Object;
  friend class App;
  // Serials are unique in the whole run, so objects kept across loads never share one.
  static uint64_t next_serial();
  void index_tag(Object* o, const std::string& tag);
  void unindex(Object* o);
  void resolve_object(Object& o);
  void index_classes();
  void resolve_action(Object& owner, Action& a, const char* what);

  std::string name_;
  Context* app_;
  // Before root_: the objects deleted with the tree still count here.
  uint64_t shape_version_ = 0;
  std::unique_ptr<Object> root_;
  std::unordered_map<std::string, std::vector<Object*>> tags_;
  std::vector<std::string> problems_;
  std::unordered_map<std::string, Controller*> classes_;
};

}  // namespace rt
