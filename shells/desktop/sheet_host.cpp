#include "shells/desktop/sheet_host.h"

namespace ritmora::desktop {

bool prefers_turkish(const rt::PrefStore& store) { return store.get_int("dil") == 1; }

SheetHost::SheetHost(rt::App& app, ShareSheet& sheet)
    : app_(app), sheet_(sheet), renderer_(dynamic_cast<const rt::Renderer*>(app.presenter())) {}

bool SheetHost::game_frame_changed() {
  if (renderer_) {
    const uint64_t draws = renderer_->draws();
    const bool changed = draws != seen_draws_;
    seen_draws_ = draws;
    return changed;
  }
  // A compare of the frame costs far less than sending it to the graphics card.
  const std::vector<uint8_t>& now = app_.framebuffer().rgba;
  if (now == seen_pixels_) return false;
  seen_pixels_ = now;
  return true;
}

void SheetHost::pointer_down(rt::Vec2 p) {
  if (sheet_.is_open()) {
    sheet_.pointer_down(p.x, p.y);
    return;
  }
  if (covered()) return;
  game_pointer_down_ = true;
  app_.pointer_down(p.x, p.y);
}

void SheetHost::pointer_move(rt::Vec2 p) {
  if (sheet_.is_open()) {
    sheet_.pointer_move(p.x, p.y);
    return;
  }
  if (game_pointer_down_) app_.pointer_move(p.x, p.y);
}

void SheetHost::pointer_up(rt::Vec2 p) {
  if (sheet_.is_open()) {
    sheet_.pointer_up(p.x, p.y);
    deliver_closed();
    return;
  }
  if (!game_pointer_down_) return;  // the press began on a sheet
  game_pointer_down_ = false;
  app_.pointer_up(p.x, p.y);
}

void SheetHost::wheel(rt::Vec2 p, float pixels) {
  if (!blocked()) app_.wheel(p.x, p.y, pixels);
}

void SheetHost::text_typed(std::string utf8) {
  if (!blocked()) app_.text_typed(std::move(utf8));
}

void SheetHost::backspace() {
  if (!blocked()) app_.backspace();
}

bool SheetHost::dismiss() {
  if (!sheet_.is_open()) return false;
  sheet_.dismiss();
  deliver_closed();
  return true;
}

void SheetHost::shell_focus(bool focused) {
  shell_focus_ = focused;
  // Behind a sheet the game stays unfocused, as it is behind a phone's share sheet.
  if (!blocked() && app_.has_focus() != focused) app_.set_focus(focused);
}

void SheetHost::restore_focus() {
  force_ = true;
  if (!blocked() && app_.has_focus() != shell_focus_) app_.set_focus(shell_focus_);
}

void SheetHost::deliver_closed() {
  auto closed = sheet_.take_closed();
  if (!closed) return;
  restore_focus();
  if (closed->done) closed->done(closed->result);
}

void SheetHost::open_share(PendingShare share) {
  if (game_pointer_down_) {
    // The finger that was on the game now belongs to the sheet: let go of the game's press off
    // screen, where it presses nothing.
    app_.pointer_up(-1, -1);
    game_pointer_down_ = false;
  }
  if (!share_outside(share)) sheet_.open(std::move(share), prefers_turkish(app_.store()));
  if (app_.has_focus()) app_.set_focus(false);
}

const rt::Framebuffer* SheetHost::frame(float dt) {
  app_.frame(dt);
  if (!blocked()) {
    if (auto share = next_share()) open_share(std::move(*share));
  }

  const bool game_changed = game_frame_changed();
  if (sheet_.is_open()) {
    if (!game_changed && !sheet_.changed() && !force_) return nullptr;
    sheet_.compose(app_.framebuffer(), composed_);
    force_ = false;
    return &composed_;
  }
  if (!game_changed && !force_) return nullptr;
  force_ = false;
  return &app_.framebuffer();
}

}  // namespace ritmora::desktop
