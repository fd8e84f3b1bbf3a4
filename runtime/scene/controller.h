// A controller is a plain class attached to an object: a start handler, a frame handler, hooks,
// and named operations that buttons, delayed calls and the driver call. It declares its fields
// (bound to scene objects by name when the scene is built) and the values it shows the driver.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "runtime/scene/components.h"

namespace rt {

class App;
class Context;
class Object;
class Routine;

struct Operation {
  std::string name;
  ArgKind kind = ArgKind::none;
  std::function<void()> none;
  std::function<void(int32_t)> integer;
  std::function<void(const std::string&)> text;
};

// A value a controller or the process exposes to the driver by name.
using ValueRef = std::variant<int32_t*, float*, bool*, std::string*>;

class Controller {
 public:
  explicit Controller(std::string class_name) : class_name_(std::move(class_name)) {}
  virtual ~Controller() = default;
  Controller(const Controller&) = delete;
  Controller& operator=(const Controller&) = delete;

  virtual void start() {}
  virtual void update() {}
  virtual void on_shown() {}                    // its object became visible
  virtual void on_focus(bool /*has_focus*/) {}  // the application gained or lost the focus
  virtual void on_collision_begin(Object& /*other*/) {}
  virtual void on_tap() {}  // a finger tapped the object's collider

  const std::string& class_name() const { return class_name_; }
  Object& object() const { return *object_; }
  Context& app() const;
  bool started() const { return started_; }

  const Operation* find_op(std::string_view name, ArgKind kind) const;
  const std::vector<Operation>& operations() const { return ops_; }
  // Runs an operation by name; false when there is none of that name and kind.
  bool call(std::string_view name);
  bool call(std::string_view name, int32_t arg);
  bool call(std::string_view name, const std::string& arg);

  // Fields: a single object or a list of objects, bound by name when the scene is built.
  struct Field {
    std::string name;
    Object** slot = nullptr;
    Object* explicit_target = nullptr;
    bool optional = false;
  };
  struct ListField {
    std::string name;
    std::vector<Object*>* slots = nullptr;
    std::vector<std::string> element_names;  // names looked up below the controller's object
    bool explicit_bound = false;
  };
  const std::vector<Field>& fields() const { return fields_; }
  const std::vector<ListField>& list_fields() const { return list_fields_; }
  // Binds a field to an object outside the controller's own subtree (the scene builder calls it).
  Controller& bind(std::string_view field, Object& target);
  Controller& bind_list(std::string_view field, std::vector<Object*> targets);
  // The object a field points to (element `index` of a list field), or null.
  Object* field_object(std::string_view name, int index = -1) const;

  const std::vector<std::pair<std::string, ValueRef>>& values() const { return values_; }
  const ValueRef* value(std::string_view name) const;

 protected:
  void op(std::string name, std::function<void()> f);
  void op_int(std::string name, std::function<void(int32_t)> f);
  void op_text(std::string name, std::function<void(const std::string&)> f);

  void field(std::string name, Object*& slot, bool optional = false);
  // A list bound by names below the object: prefix + N for N in first..last (pic1 .. pic21).
  void field_list(std::string name, std::vector<Object*>& slots, std::string prefix, int first, int last);
  // A list that the scene builder binds explicitly.
  void field_list(std::string name, std::vector<Object*>& slots);

  void expose(std::string name, int32_t& v) { values_.emplace_back(std::move(name), &v); }
  void expose(std::string name, float& v) { values_.emplace_back(std::move(name), &v); }
  void expose(std::string name, bool& v) { values_.emplace_back(std::move(name), &v); }
  void expose(std::string name, std::string& v) { values_.emplace_back(std::move(name), &v); }

  // Runs the operation `op_name` (no argument) of this controller after `seconds`.
  void invoke(std::string op_name, float seconds);
  // Starts a routine owned by this controller's object: it runs at once up to its first wait.
  void start_routine(Routine routine);

 private:
  friend class Object;
  friend class App;
  friend class Scene;
  std::string class_name_;
  Object* object_ = nullptr;
  std::vector<Operation> ops_;
  std::vector<Field> fields_;
  std::vector<ListField> list_fields_;
  std::vector<std::pair<std::string, ValueRef>> values_;
  bool started_ = false;
  bool was_visible_ = false;
};

}  // namespace rt
