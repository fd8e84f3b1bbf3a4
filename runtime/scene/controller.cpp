#include "runtime/scene/controller.h"

#include <stdexcept>

#include "runtime/app/app.h"
#include "runtime/scene/object.h"
#include "runtime/scene/scene.h"

namespace rt {

Context& Controller::app() const { return *object_->scene()->app(); }

// Name and kind must both match, so one name can serve an operation of each kind; of two equal
// entries the first registered wins. The pointer refers into `ops_` and may dangle once another
// operation is added.
const Operation* Controller::find_op(std::string_view name, ArgKind kind) const {
  for (auto& o : ops_) {
    if (o.name == name && o.kind == kind) return &o;
  }
  return nullptr;
}

bool Controller::call(std::string_view name) {
  const Operation* o = find_op(name, ArgKind::none);
  if (!o) return false;
  // The function runs in place inside `ops_`, so an operation must not register further ones while
  // it runs.
  o->none();
  return true;
}

bool Controller::call(std::string_view name, int32_t arg) {
  const Operation* o = find_op(name, ArgKind::integer);
  if (!o) return false;
  o->integer(arg);
  return true;
}

bool Controller::call(std::string_view name, const std::string& arg) {
  const Operation* o = find_op(name, ArgKind::text);
  if (!o) return false;
  o->text(arg);
  return true;
}

void Controller::op(std::string name, std::function<void()> f) {
  Operation o;
  o.name = std::move(name);
  o.kind = ArgKind::none;
  o.none = std::move(f);
  ops_.push_back(std::move(o));
}

void Controller::op_int(std::string name, std::function<void(int32_t)> f) {
  Operation o;
  o.name = std::move(name);
  o.kind = ArgKind::integer;
  o.integer = std::move(f);
  ops_.push_back(std::move(o));
}

void Controller::op_text(std::string name, std::function<void(const std::string&)> f) {
  Operation o;
  o.name = std::move(name);
  o.kind = ArgKind::text;
  o.text = std::move(f);
  ops_.push_back(std::move(o));
}

void Controller::field(std::string name, Object*& slot, bool optional) {
  // Stores the address of the slot, not its present value, so a later bind writes straight into
  // the caller's variable.
  fields_.push_back(Field{std::move(name), &slot, nullptr, optional});
}

void Controller::field_list(std::string name, std::vector<Object*>& slots, std::string prefix, int first, int last) {
  ListField f;
  f.name = std::move(name);
  f.slots = &slots;
  // Both ends are included: prefix `pic` with 1 and 3 gives pic1, pic2, pic3; `last` below `first`
  // gives no names.
  for (int i = first; i <= last; ++i) f.element_names.push_back(prefix + std::to_string(i));
  list_fields_.push_back(std::move(f));
}

void Controller::field_list(std::string name, std::vector<Object*>& slots) {
  ListField f;
  f.name = std::move(name);
  f.slots = &slots;
  list_fields_.push_back(std::move(f));
}

Controller& Controller::bind(std::string_view name, Object& target) {
  for (auto& f : fields_) {
    if (f.name == name) {
      // The target is kept apart from the slot as well, so the entry itself shows that it was
      // bound explicitly.
      f.explicit_target = &target;
      *f.slot = &target;
      return *this;
    }
  }
  throw std::logic_error(class_name_ + " has no field " + std::string(name));
}

Controller& Controller::bind_list(std::string_view name, std::vector<Object*> targets) {
  for (auto& f : list_fields_) {
    if (f.name == name) {
      *f.slots = std::move(targets);
      // Set even for an empty list, which tells a list bound to nothing from one never bound.
      f.explicit_bound = true;
      return *this;
    }
  }
  throw std::logic_error(class_name_ + " has no list field " + std::string(name));
}

Object* Controller::field_object(std::string_view name, int index) const {
  // A negative index searches the single fields only, so a list field's name without an index
  // gives null.
  if (index < 0) {
    for (auto& f : fields_) {
      if (f.name == name) return *f.slot;
    }
    return nullptr;
  }
  for (auto& f : list_fields_) {
    if (f.name == name) {
      // With three slots, index 2 is the last that yields an element; 3 gives null.
      if (index >= static_cast<int>(f.slots->size())) return nullptr;
      return (*f.slots)[static_cast<std::size_t>(index)];
    }
  }
  return nullptr;
}

// The result holds a pointer to the exposed variable, so reading through it gives the current
// value, not a copy from registration.
const ValueRef* Controller::value(std::string_view name) const {
  for (auto& [n, v] : values_) {
    if (n == name) return &v;
  }
  return nullptr;
}

void Controller::invoke(std::string op_name, float seconds) { app().invoke(*this, std::move(op_name), seconds); }

void Controller::start_routine(Routine routine) { app().start_routine(*object_, std::move(routine)); }

}  // namespace rt
