// 2D physics, small and exact: bodies fall and move, and a collision begins when two boxes
// touch. Motion is swept, so a fast body cannot pass through a thin collider on a long frame.
// Colliders do not push each other apart: the rules only need the moment of contact.
#include <algorithm>
#include <cmath>

#include "runtime/app/app.h"

namespace rt {

namespace {
constexpr float kGravity = -9.81f;  // world units per second squared

struct Mover {
  Object* o;
  Vec2 from;  // collider centre at the start of the step
  Vec2 to;    // and at its end
  Vec2 half;
};

Vec2 collider_centre(const Object& o, Vec3 pos) { return {pos.x + o.collider->offset.x, pos.y + o.collider->offset.y}; }

bool overlap(Vec2 a, Vec2 ha, Vec2 b, Vec2 hb) {
  return std::abs(a.x - b.x) <= ha.x + hb.x && std::abs(a.y - b.y) <= ha.y + hb.y;
}

// Does a box of half size `ha` moving from `a0` by `d` touch the box at `b` of half size `hb`?
// A slab test of the moving centre against the box grown by the other's half size.
bool swept_overlap(Vec2 a0, Vec2 d, Vec2 ha, Vec2 b, Vec2 hb) {
  float lo = 0, hi = 1;
  const float start[2] = {a0.x, a0.y}, dir[2] = {d.x, d.y}, centre[2] = {b.x, b.y};
  const float ext[2] = {ha.x + hb.x, ha.y + hb.y};
  for (int k = 0; k < 2; ++k) {
    float min = centre[k] - ext[k], max = centre[k] + ext[k];
    if (dir[k] == 0) {
      if (start[k] < min || start[k] > max) return false;
      continue;
    }
    float t0 = (min - start[k]) / dir[k], t1 = (max - start[k]) / dir[k];
    if (t0 > t1) std::swap(t0, t1);
    lo = std::max(lo, t0);
    hi = std::min(hi, t1);
    if (lo > hi) return false;
  }
  return true;
}
}  // namespace

void App::step_physics(float dt) {
  std::vector<Mover> movers;
  // Only what is visible moves: a hidden object's subtree is passed over whole, in the tree's order.
  auto move = [&](Object& o) {
    if (!o.collider && !o.body) return;
    Vec3 p = o.position();
    if (!o.collider) {  // a body without a collider still moves
      o.body->velocity.y += kGravity * o.body->gravity_scale * dt;
      o.set_position({p.x + o.body->velocity.x * dt, p.y + o.body->velocity.y * dt, p.z});
      return;
    }
    Mover m{&o, collider_centre(o, p), {}, {o.collider->size.x * 0.5f, o.collider->size.y * 0.5f}};
    if (o.body) {
      o.body->velocity.y += kGravity * o.body->gravity_scale * dt;
      p.x += o.body->velocity.x * dt;
      p.y += o.body->velocity.y * dt;
      o.set_position(p);
    }
    m.to = collider_centre(o, p);
    movers.push_back(m);
  };
  struct Visible {
    static void walk(Object& o, decltype(move)& f) {
      if (o.is_template() || !o.shown() || o.removed()) return;
      f(o);
      for (std::size_t i = 0; i < o.children().size(); ++i) walk(*o.children()[i], f);
    }
  };
  Visible::walk(scene_->root(), move);

  std::vector<std::pair<uint64_t, uint64_t>> now;
  std::vector<std::pair<Object*, Object*>> begins;
  for (std::size_t i = 0; i < movers.size(); ++i) {
    for (std::size_t j = i + 1; j < movers.size(); ++j) {
      Mover& a = movers[i];
      Mover& b = movers[j];
      if (!a.o->body && !b.o->body) continue;
      // Relative motion: b stays where it started, a moves by the difference of both steps.
      Vec2 d{(a.to.x - a.from.x) - (b.to.x - b.from.x), (a.to.y - a.from.y) - (b.to.y - b.from.y)};
      bool touched = swept_overlap(a.from, d, a.half, b.from, b.half);
      if (!touched) continue;
      uint64_t sa = a.o->serial(), sb = b.o->serial();
      std::pair<uint64_t, uint64_t> key{std::min(sa, sb), std::max(sa, sb)};
      bool was = std::find(touching_.begin(), touching_.end(), key) != touching_.end();
      if (overlap(a.to, a.half, b.to, b.half)) now.push_back(key);
      if (!was) begins.emplace_back(a.o, b.o);
    }
  }
  touching_ = std::move(now);
  for (auto [a, b] : begins) {
    if (a->removed() || b->removed()) continue;
    for (auto& c : a->controllers()) {
      if (!a->removed() && !b->removed()) c->on_collision_begin(*b);
    }
    for (auto& c : b->controllers()) {
      if (!a->removed() && !b->removed()) c->on_collision_begin(*a);
    }
  }
}

}  // namespace rt
