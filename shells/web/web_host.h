// The game in the page, without the page: input in design pixels goes to the game's own share
// sheet while one is open and to the App otherwise; each frame runs the App, hands a share to the
// browser's share function where there is one (else opens the sheet), and gives back a frame only
// when the picture changed, so the page uploads nothing on frames where nothing moved.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "runtime/app/app.h"
#include "runtime/render/renderer.h"
#include "runtime/services/device.h"
#include "shells/desktop/desktop_device.h"
#include "shells/desktop/share_sheet.h"

namespace ritmora::web {

// The browser as the host needs it; the page's functions in the game, a recorder in tests.
struct BrowserPort {
  std::function<bool()> online;
  std::function<bool(const std::string&)> open_tab;
  std::function<bool(bool with_file)> can_share;
  // Hands a share to the browser; its answer comes back through WebHost::native_share_done.
  std::function<void(int id, const rt::ShareRequest&)> share;
};

class WebDevice : public rt::Device {
 public:
  WebDevice(BrowserPort& port, std::string cache_dir) : port_(port), cache_dir_(std::move(cache_dir)) {}
  bool network_reachable() const override { return port_.online && port_.online(); }
  // Only http and https addresses, each in a new tab.
  bool open_address(std::string_view address) override;
  std::string cache_dir() const override { return cache_dir_; }
  // Shares wait for the end of the frame, so the focus change does not run inside the game's loop.
  void share(const rt::ShareRequest& request, rt::ShareDone done) override;
  std::optional<desktop::PendingShare> take_share();

 private:
  BrowserPort& port_;
  std::string cache_dir_;
  std::deque<desktop::PendingShare> shares_;
};

class WebHost {
 public:
  WebHost(rt::App& app, WebDevice& device, BrowserPort& port, desktop::ShareSheet& sheet);

  void pointer_down(rt::Vec2 p);
  void pointer_move(rt::Vec2 p);
  void pointer_up(rt::Vec2 p);
  void wheel(rt::Vec2 p, float pixels);
  void text_typed(std::string utf8);
  void backspace();
  // The browser's back button: closes the game's sheet; true when it did.
  bool back();
  // The page gained or lost focus, or was hidden or shown.
  void page_focus(bool focused);

  // One frame of `dt` seconds. The frame to show when it differs from the last one handed out.
  const rt::Framebuffer* frame(float dt);
  void invalidate() { force_ = true; }

  // The browser's share function answered.
  void native_share_done(int id, const rt::ShareResult& result);
  bool sheet_open() const { return sheet_.is_open(); }
  bool native_share_open() const { return !native_.empty(); }

 private:
  void deliver_closed();
  void restore_focus();
  bool game_frame_changed();

  rt::App& app_;
  WebDevice& device_;
  BrowserPort& port_;
  desktop::ShareSheet& sheet_;
  const rt::Renderer* renderer_;
  rt::Framebuffer composed_;
  uint64_t seen_draws_ = 0;
  std::vector<uint8_t> seen_pixels_;
  std::map<int, rt::ShareDone> native_;
  int next_share_ = 1;
  bool force_ = true;
  bool page_focus_ = true;
  bool game_pointer_down_ = false;
};

}  // namespace ritmora::web
