// The object tree. Every object has a name, tags, its own shown flag and a visible flag derived
// from it and its parents, ordered children, a position relative to its parent in world units,
// a rotation about z, an optional widget box in design pixels, components and controllers.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/scene/components.h"
#include "runtime/scene/geometry.h"

namespace rt {

class Scene;
class Controller;
class Object;

// Builds the contents of a template object and of each copy made from it.
using TemplateBuilder = std::function<void(Object&)>;

class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  ~Object();

  const std::string& name() const { return name_; }
  Object* parent() const { return parent_; }
  Scene* scene() const { return scene_; }
  uint64_t serial() const { return serial_; }
  const std::vector<std::unique_ptr<Object>>& children() const { return children_; }

  // A new last child.
  Object& add(std::string name);
  // A template child: never drawn, run or found; `build` fills it and every copy of it.
  Object& add_template(std::string name, TemplateBuilder build);
  bool is_template() const { return template_ != nullptr; }
  bool in_template() const { return in_template_; }
  const TemplateBuilder* template_builder() const { return template_.get(); }

  // The direct child of that name, or the descendant at "a/b/c" below this object.
  Object* child(std::string_view name) const;
  Object* find_path(std::string_view relative_path) const;
  // The first descendant (breadth first, this object included) with that name.
  Object* find_descendant(std::string_view name);
  std::string path() const;  // names from the scene root, joined by "/"

  // Tags.
  Object& tag(std::string t);
  bool has_tag(std::string_view t) const;
  const std::vector<std::string>& tags() const { return tags_; }

  // Visibility: shown is the object's own flag; visible is shown with all its parents.
  bool shown() const { return shown_; }
  void set_shown(bool v) { shown_ = v; }
  void show() { shown_ = true; }
  void hide() { shown_ = false; }
  bool visible() const;
  bool removed() const { return removed_; }
  // False once the object is deleted: closures that outlive it (button actions) check it first.
  std::shared_ptr<const bool> alive_token() const { return alive_; }

  // Transform. local_position is relative to the parent; position() is in the world.
  Vec3 local_position;
  Vec3 position() const;
  void set_position(Vec3 world);
  float rotation() const { return rotation_; }  // degrees in [0, 360)
  void set_rotation(float degrees);
  void rotate(float degrees) { set_rotation(rotation_ + degrees); }

  // Widget box: size in design pixels, centred on the position. Zero size: no box.
  Vec2 size;
  // Places the object so that its box covers `r` (design pixels, relative to the screen).
  Object& place(PixelRect r);
  PixelRect pixel_rect() const;

  // Components (at most one of each kind).
  std::unique_ptr<Label> label;
  std::unique_ptr<Panel> panel;
  std::unique_ptr<Button> button;
  std::unique_ptr<TextInput> input;
  std::unique_ptr<Slider> slider;
  std::unique_ptr<Toggle> toggle;
  std::unique_ptr<Image> image;
  std::unique_ptr<ScrollView> scroll;
  std::unique_ptr<Body2D> body;
  std::unique_ptr<BoxCollider> collider;
  std::unique_ptr<AudioSource> audio;
  std::unique_ptr<Animator> animator;
  std::unique_ptr<Plot> plot;

  Label& add_label(std::string text = {});
  Panel& add_panel(PanelStyle style = PanelStyle::card);
  Button& add_button(std::string caption = {});
  TextInput& add_input();
  Slider& add_slider();
  Toggle& add_toggle(std::string on_sprite, std::string off_sprite);
  Image& add_image(std::string sprite);
  ScrollView& add_scroll();
  Body2D& add_body();
  BoxCollider& add_collider(Vec2 size);
  AudioSource& add_audio(std::string clip, bool loop);
  Animator& add_animator();
  Plot& add_plot();

  // Controllers, in the order attached.
  template <class C, class... Args>
  C& add_controller(Args&&... args) {
    auto c = std::make_unique<C>(std::forward<Args>(args)...);
    C& ref = *c;
    attach(std::move(c));
    return ref;
  }
  const std::vector<std::unique_ptr<Controller>>& controllers() const { return controllers_; }
  Controller* controller(std::string_view class_name) const;
  template <class C>
  C* get() const {
    for (auto& c : controllers_) {
      if (auto* p = dynamic_cast<C*>(c.get())) return p;
    }
    return nullptr;
  }

  // Visits this object and every descendant, depth first in child order (the draw order).
  void walk(const std::function<void(Object&)>& visit);

  // Counts a change to the shape of this object's tree in its scene (Scene::shape_version): an
  // object made, deleted or removed, a controller or a sound source added, an object moved to
  // another parent. Lists drawn from a tree (the App's controllers and sound sources) are kept
  // while it stands still; a change in another game's tree leaves them be.
  void tree_changed();

 private:
  friend class Scene;
  friend class App;
  Object(std::string name, Object* parent, Scene* scene);
  void attach(std::unique_ptr<Controller> c);
  void mark_removed();
  void set_scene(Scene* s);

  std::string name_;
  Object* parent_ = nullptr;
  Scene* scene_ = nullptr;
  uint64_t serial_ = 0;
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::string> tags_;
  std::vector<std::unique_ptr<Controller>> controllers_;
  std::unique_ptr<TemplateBuilder> template_;
  bool in_template_ = false;
  bool shown_ = true;
  bool removed_ = false;
  bool resolved_ = false;  // fields and actions bound once, when the object's scene was built
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  float rotation_ = 0;
};

// Sets the text of an object's label: nothing when the object or its label is missing, and no
// write when the label already reads so.
void set_label_text(Object* o, std::string_view text);

// Height of what a scroll view holds, from its top edge as if not scrolled: its set
// content_height, else down to the lowest bottom edge of its shown children (templates and
// removed objects take no room). The one measure for drawing and for scrolling.
float measured_content_height(const Object& view);

}  // namespace rt
