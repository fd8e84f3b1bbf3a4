// The game in the page, without the page: the browser as the game's device, and the host that
// routes the page's input and focus around the share sheets and hands back changed frames.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "runtime/app/app.h"
#include "runtime/render/framebuffer.h"
#include "runtime/services/ads.h"
#include "runtime/services/audio.h"
#include "runtime/services/device.h"
#include "runtime/services/log.h"
#include "runtime/services/random.h"
#include "runtime/store/pref_store.h"
#include "shells/desktop/desktop_device.h"
#include "shells/desktop/share_sheet.h"
#include "shells/desktop/sheet_host.h"

namespace ritmora::web {

// The browser as the host needs it; the page's functions in the game, a recorder in tests.
struct BrowserPort {
  std::function<bool()> online;
  std::function<bool(const std::string&)> open_tab;
  std::function<bool(bool with_file)> can_share;
  // Hands a share to the browser; its answer comes back through WebHost::native_share_done.
  std::function<void(int id, const rt::ShareRequest&)> share;
};

// Presses the close or back button of whatever is on top, as the player's finger would (a button
// under another panel is not pressed): the visible, pressable button drawn last whose name is
// the game's name for one (...Kapat, ...Geri, ...Vazgec). False when there is none.
bool press_close_on_top(rt::App& app);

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

// The game's sheet as on the desktop (sheet_host.h); a share goes to the browser's share function
// where there is one, and while the browser's sheet is up it blocks the game's input and focus
// as the game's sheet does.
class WebHost : public desktop::SheetHost {
 public:
  WebHost(rt::App& app, WebDevice& device, BrowserPort& port, desktop::ShareSheet& sheet)
      : SheetHost(app, sheet), game_(app), device_(device), port_(port) {}

  // The browser's back button: closes the game's sheet, else the panel or page on top by its own
  // close (or back) button; true when something closed.
  bool back() { return dismiss() || press_close_on_top(game_); }
  // The page gained or lost focus, or was hidden or shown.
  void page_focus(bool focused) { shell_focus(focused); }

  // The browser's share function answered.
  void native_share_done(int id, const rt::ShareResult& result);
  bool native_share_open() const { return !native_.empty(); }

 private:
  std::optional<desktop::PendingShare> next_share() override { return device_.take_share(); }
  bool covered() const override { return !native_.empty(); }
  bool share_outside(desktop::PendingShare& share) override;

  rt::App& game_;
  WebDevice& device_;
  BrowserPort& port_;
  std::map<int, rt::ShareDone> native_;
  int next_native_id_ = 1;
};

}  // namespace ritmora::web
