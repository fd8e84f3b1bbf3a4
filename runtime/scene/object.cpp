#include "runtime/scene/object.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "runtime/scene/controller.h"
#include "runtime/scene/scene.h"

namespace rt {

Object::Object(std::string name, Object* parent, Scene* scene)
    : name_(std::move(name)), parent_(parent), scene_(scene) {
  if (scene_) serial_ = scene_->next_serial();
  // Copied down at birth, so everything below a template carries the flag without a later walk up.
  // The top of a template answers is_template() instead, which is why tag() tests both.
  if (parent_) in_template_ = parent_->in_template_ || parent_->is_template();
  tree_changed();
}

Object::~Object() {
  *alive_ = false;
  tree_changed();
}

Object& Object::add(std::string name) {
  // children_ holds pointers, so the returned reference stays good while the vector grows.
  // make_unique cannot reach the private constructor, hence the plain new.
  children_.push_back(std::unique_ptr<Object>(new Object(std::move(name), this, scene_)));
  return *children_.back();
}

Object& Object::add_template(std::string name, TemplateBuilder build) {
  Object& t = add(std::move(name));
  // Must be set before the builder runs: objects it adds ask their parent's is_template() to learn
  // that they belong to a template, and their tags then stay out of the scene's index.
  t.template_ = std::make_unique<TemplateBuilder>(std::move(build));
  t.shown_ = false;
  (*t.template_)(t);
  return t;
}

Object* Object::child(std::string_view name) const {
  for (auto& c : children_) {
    if (c->name_ == name && !c->removed_) return c.get();
  }
  return nullptr;
}

Object* Object::find_path(std::string_view path) const {
  const Object* at = this;
  // "a/b" looks up "a", drops two characters, looks up "b" and stops because no slash is left. An
  // empty path gives this object itself; the first missing name gives null.
  while (!path.empty()) {
    auto slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    at = at->child(part);
    if (!at) return nullptr;
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return const_cast<Object*>(at);
}

Object* Object::find_descendant(std::string_view name) {
  std::deque<Object*> queue{this};
  while (!queue.empty()) {
    Object* o = queue.front();
    queue.pop_front();
    if (o->name_ == name && !o->removed_ && !o->in_template_) return o;
    for (auto& c : o->children_) queue.push_back(c.get());
  }
  return nullptr;
}

std::string Object::path() const {
  if (!parent_) return {};
  std::string up = parent_->path();
  return up.empty() ? name_ : up + "/" + name_;
}

Object& Object::tag(std::string t) {
  if (has_tag(t)) return *this;
  tags_.push_back(t);
  if (scene_ && !in_template_ && !is_template()) scene_->index_tag(this, t);
  return *this;
}

bool Object::has_tag(std::string_view t) const {
  for (auto& s : tags_) {
    if (s == t) return true;
  }
  return false;
}

bool Object::visible() const {
  for (const Object* o = this; o; o = o->parent_) {
    if (!o->shown_ || o->removed_) return false;
  }
  return true;
}

Vec3 Object::position() const {
  Vec3 p = local_position;
  for (const Object* o = parent_; o; o = o->parent_) {
    p = p + o->local_position;
    // Content of a scroll view moves up as it scrolls.
    if (o->scroll) p.y += o->scroll->offset / kPixelsPerUnit;
  }
  return p;
}

void Object::set_position(Vec3 world) {
  Vec3 parent_world = parent_ ? parent_->position() : Vec3{};
  // The parent's position() leaves out its own scroll offset, which moves only its content.
  // Without this line a child of a view scrolled by 96 pixels would land one unit too high.
  if (parent_ && parent_->scroll) parent_world.y += parent_->scroll->offset / kPixelsPerUnit;
  local_position = world - parent_world;
}

void Object::set_rotation(float degrees) {
  float r = std::fmod(degrees, 360.0f);
  // fmod keeps the sign, so -90 arrives here as -90 and becomes 270.
  if (r < 0) r += 360.0f;
  if (r >= 360.0f) r = 0;  // fmod of a value a hair under a multiple of 360 can round up
  rotation_ = r;
}

Object& Object::place(PixelRect r) {
  size = {r.w, r.h};
  set_position(world_centre_of(r));
  return *this;
}

PixelRect Object::pixel_rect() const {
  Vec3 p = position();
  Vec2 c = world_to_pixels({p.x, p.y});
  // A 100 x 50 box at the world origin has its centre at (270, 480) and so its corner at (220,
  // 455).
  return {c.x - size.x * 0.5f, c.y - size.y * 0.5f, size.x, size.y};
}

Label& Object::add_label(std::string text) {
  label = std::make_unique<Label>();
  label->text = std::move(text);
  return *label;
}
Panel& Object::add_panel(PanelStyle style) {
  panel = std::make_unique<Panel>();
  panel->style = style;
  return *panel;
}
Button& Object::add_button(std::string caption) {
  button = std::make_unique<Button>();
  button->caption = std::move(caption);
  return *button;
}
TextInput& Object::add_input() {
  input = std::make_unique<TextInput>();
  return *input;
}
Slider& Object::add_slider() {
  slider = std::make_unique<Slider>();
  return *slider;
}
Toggle& Object::add_toggle(std::string on_sprite, std::string off_sprite) {
  toggle = std::make_unique<Toggle>();
  toggle->on_sprite = std::move(on_sprite);
  toggle->off_sprite = std::move(off_sprite);
  return *toggle;
}
Image& Object::add_image(std::string sprite) {
  image = std::make_unique<Image>();
  image->sprite = std::move(sprite);
  return *image;
}
ScrollView& Object::add_scroll() {
  scroll = std::make_unique<ScrollView>();
  return *scroll;
}
Body2D& Object::add_body() {
  body = std::make_unique<Body2D>();
  return *body;
}
BoxCollider& Object::add_collider(Vec2 sz) {
  collider = std::make_unique<BoxCollider>();
  collider->size = sz;
  return *collider;
}
AudioSource& Object::add_audio(std::string clip, bool loop) {
  tree_changed();
  audio = std::make_unique<AudioSource>();
  audio->clip = std::move(clip);
  audio->loop = loop;
  return *audio;
}
Animator& Object::add_animator() {
  animator = std::make_unique<Animator>();
  return *animator;
}

Plot& Object::add_plot() {
  plot = std::make_unique<Plot>();
  return *plot;
}

void Object::attach(std::unique_ptr<Controller> c) {
  tree_changed();
  c->object_ = this;
  controllers_.push_back(std::move(c));
}

void Object::tree_changed() {
  if (scene_) ++scene_->shape_version_;
}

Controller* Object::controller(std::string_view class_name) const {
  for (auto& c : controllers_) {
    if (c->class_name() == class_name) return c.get();
  }
  return nullptr;
}

void Object::walk(const std::function<void(Object&)>& visit) {
  visit(*this);
  // Index loop: a visitor may add children while we walk.
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->walk(visit);
}

void Object::mark_removed() {
  if (removed_) return;
  // The object stays in its parent's list; lookups such as child() skip it by this flag.
  removed_ = true;
  tree_changed();
  if (scene_) scene_->unindex(this);
  for (auto& c : children_) c->mark_removed();
}

void Object::set_scene(Scene* s) {
  // Only the pointer changes: serials and tag index entries are left as they are.
  scene_ = s;
  for (auto& c : children_) c->set_scene(s);
}

void set_label_text(Object* o, std::string_view text) {
  if (o && o->label && o->label->text != text) o->label->text = std::string(text);
}

float measured_content_height(const Object& view) {
  if (!view.scroll) return 0;
  if (view.scroll->content_height > 0) return view.scroll->content_height;
  const PixelRect box = view.pixel_rect();
  float bottom = 0;
  for (const auto& c : view.children()) {
    if (!c->shown() || c->removed() || c->is_template()) continue;
    const PixelRect r = c->pixel_rect();
    // Scrolling has already moved r up, so adding the offset undoes it. With the view's top at
    // 100, an offset of 40 and a 50 high child now at 260, the bottom is 260 + 50 + 40 - 100 =
    // 250.
    bottom = std::max(bottom, r.y + r.h + view.scroll->offset - box.y);
  }
  return bottom;
}

}  // namespace rt
