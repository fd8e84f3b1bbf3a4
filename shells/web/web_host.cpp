/*
 * Runs the game's frames and decides who gets input and focus while a share is under way. A share
 * only joins the device's queue; frame takes it out after the game's step and gives it to the
 * browser or to the game's own sheet. Until that share is answered, presses, wheel and typing stay
 * away from the game, and its focus waits. The answer restores the focus first and then runs the
 * share's callback.
 */
#include "shells/web/web_host.h"

namespace ritmora::web {

bool WebDevice::open_address(std::string_view address) {
  if (!rt::is_web_address(address) || !port_.open_tab) return false;
  return port_.open_tab(std::string(address));
}

void WebDevice::share(const rt::ShareRequest& request, rt::ShareDone done) {
  shares_.push_back({request, std::move(done)});
}

std::optional<desktop::PendingShare> WebDevice::take_share() {
  if (shares_.empty()) return std::nullopt;
  desktop::PendingShare s = std::move(shares_.front());
  shares_.pop_front();
  return s;
}

// The presenter must be set on the app before this runs: the cast is made once, and a null result
// leaves game_frame_changed comparing pixels.
WebHost::WebHost(rt::App& app, WebDevice& device, BrowserPort& port, desktop::ShareSheet& sheet)
    : app_(app), device_(device), port_(port), sheet_(sheet),
      renderer_(dynamic_cast<const rt::Renderer*>(app.presenter())) {}

// Asking uses up the change: a second call without a new draw says false, so frame calls it once
// and keeps the answer.
bool WebHost::game_frame_changed() {
  if (renderer_) {
    const uint64_t draws = renderer_->draws();
    const bool changed = draws != seen_draws_;
    seen_draws_ = draws;
    return changed;
  }
  const std::vector<uint8_t>& now = app_.framebuffer().rgba;
  if (now == seen_pixels_) return false;
  seen_pixels_ = now;
  return true;
}

void WebHost::pointer_down(rt::Vec2 p) {
  if (sheet_.is_open()) {
    sheet_.pointer_down(p.x, p.y);
    return;
  }
  if (!native_.empty()) return;  // the browser's sheet is over the game
  game_pointer_down_ = true;
  app_.pointer_down(p.x, p.y);
}

void WebHost::pointer_move(rt::Vec2 p) {
  if (sheet_.is_open()) {
    sheet_.pointer_move(p.x, p.y);
    return;
  }
  // Moves count only during a press that began on the game.
  if (game_pointer_down_) app_.pointer_move(p.x, p.y);
}

void WebHost::pointer_up(rt::Vec2 p) {
  if (sheet_.is_open()) {
    sheet_.pointer_up(p.x, p.y);
    deliver_closed();
    return;
  }
  if (!game_pointer_down_) return;  // the press began on the sheet
  game_pointer_down_ = false;
  app_.pointer_up(p.x, p.y);
}

void WebHost::wheel(rt::Vec2 p, float pixels) {
  if (!sheet_.is_open() && native_.empty()) app_.wheel(p.x, p.y, pixels);
}

void WebHost::text_typed(std::string utf8) {
  if (!sheet_.is_open() && native_.empty()) app_.text_typed(std::move(utf8));
}

void WebHost::backspace() {
  if (!sheet_.is_open() && native_.empty()) app_.backspace();
}

bool WebHost::back() {
  if (!sheet_.is_open()) return false;
  sheet_.dismiss();
  deliver_closed();
  return true;
}

void WebHost::page_focus(bool focused) {
  // Kept even while a share holds the focus back, so restore_focus applies the page's latest
  // state.
  page_focus_ = focused;
  // Behind a sheet the game stays unfocused, as it is behind a phone's share sheet.
  if (!sheet_.is_open() && native_.empty() && app_.has_focus() != focused) app_.set_focus(focused);
}

void WebHost::restore_focus() {
  // The canvas still shows the sheet, and the game's picture may not have changed since, so the
  // next frame must be handed out anyway.
  force_ = true;
  if (!sheet_.is_open() && native_.empty() && app_.has_focus() != page_focus_) app_.set_focus(page_focus_);
}

void WebHost::deliver_closed() {
  auto closed = sheet_.take_closed();
  if (!closed) return;
  restore_focus();
  if (closed->done) closed->done(closed->result);
}

void WebHost::native_share_done(int id, const rt::ShareResult& result) {
  auto it = native_.find(id);
  if (it == native_.end()) return;
  rt::ShareDone done = std::move(it->second);
  // Erased before restore_focus, which does nothing while a share is pending; a second answer for
  // the same id finds no entry and is dropped.
  native_.erase(it);
  restore_focus();
  if (done) done(result);
}

const rt::Framebuffer* WebHost::frame(float dt) {
  app_.frame(dt);
  // One share at a time; later ones wait in the queue.
  if (!sheet_.is_open() && native_.empty()) {
    if (auto share = device_.take_share()) {
      if (game_pointer_down_) {
        // The finger that was on the game now belongs to the sheet: let go of the game's press
        // off screen, where it presses nothing.
        app_.pointer_up(-1, -1);
        game_pointer_down_ = false;
      }
      if (port_.can_share && port_.share && port_.can_share(share->request.with_file)) {
        const int id = next_share_++;
        // Filed under its id before the page hears of the share, so the answer can find its
        // callback.
        native_.emplace(id, std::move(share->done));
        port_.share(id, share->request);
      } else {
        sheet_.open(std::move(*share), app_.store().get_int("dil") == 1);
      }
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

}  // namespace ritmora::web
