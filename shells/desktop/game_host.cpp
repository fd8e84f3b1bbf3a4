#include "shells/desktop/game_host.h"

namespace ritmora::desktop {

bool prefers_turkish(const rt::PrefStore& store) { return store.get_int("dil") == 1; }

GameHost::GameHost(rt::App& app, DesktopDevice& device, ShareSheet& sheet)
    : app_(app), device_(device), sheet_(sheet), renderer_(dynamic_cast<const rt::Renderer*>(app.presenter())) {}

bool GameHost::game_frame_changed() {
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

void GameHost::pointer_down(rt::Vec2 p) {
  if (sheet_.is_open()) {
    sheet_.pointer_down(p.x, p.y);
    return;
  }
  game_pointer_down_ = true;
  app_.pointer_down(p.x, p.y);
}

void GameHost::pointer_move(rt::Vec2 p) {
  if (sheet_.is_open()) {
    sheet_.pointer_move(p.x, p.y);
    return;
  }
  if (game_pointer_down_) app_.pointer_move(p.x, p.y);
}

void GameHost::pointer_up(rt::Vec2 p) {
  if (sheet_.is_open()) {
    sheet_.pointer_up(p.x, p.y);
    deliver_closed();
    return;
  }
  if (!game_pointer_down_) return;  // the press began on the sheet
  game_pointer_down_ = false;
  app_.pointer_up(p.x, p.y);
}

void GameHost::wheel(rt::Vec2 p, float pixels) {
  if (!sheet_.is_open()) app_.wheel(p.x, p.y, pixels);
}

void GameHost::text_typed(std::string utf8) {
  if (!sheet_.is_open()) app_.text_typed(std::move(utf8));
}

void GameHost::backspace() {
  if (!sheet_.is_open()) app_.backspace();
}

void GameHost::escape() {
  if (!sheet_.is_open()) return;
  sheet_.dismiss();
  deliver_closed();
}

void GameHost::window_focus(bool focused) {
  window_focus_ = focused;
  // Behind the sheet the game stays unfocused, as it is behind a phone's share sheet.
  if (!sheet_.is_open() && app_.has_focus() != focused) app_.set_focus(focused);
}

void GameHost::deliver_closed() {
  auto closed = sheet_.take_closed();
  if (!closed) return;
  force_ = true;
  if (app_.has_focus() != window_focus_) app_.set_focus(window_focus_);
  if (closed->done) closed->done(closed->result);
}

const rt::Framebuffer* GameHost::frame(float dt) {
  app_.frame(dt);
  if (!sheet_.is_open()) {
    if (auto share = device_.take_share()) {
      if (game_pointer_down_) {
        // The finger that was on the game now belongs to the sheet: let go of the game's press
        // off screen, where it presses nothing.
        app_.pointer_up(-1, -1);
        game_pointer_down_ = false;
      }
      sheet_.open(std::move(*share), prefers_turkish(app_.store()));
      if (app_.has_focus()) app_.set_focus(false);
    }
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
