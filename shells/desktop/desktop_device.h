// The device as the desktop game sees it: reachability from the machine's network interfaces,
// the browser through xdg-open, the cache folder, and shares that the shell shows in its own
// sheet over the game.
#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/services/device.h"

struct ifaddrs;

namespace ritmora::desktop {

// True when some interface other than loopback is up and running with an IPv4 or IPv6 address.
// A cable or Wi-Fi link is not the internet, but it is the same question a phone answers
// cheaply, and it never blocks.
bool outside_interface_up(const ifaddrs* list);
// The same for this machine's interfaces, through getifaddrs.
bool outside_interface_up();

// The program line that opens an address with the desktop's opener: the opener, then the
// address as one argument of its own. Empty for anything but an http or https address, so a
// file path, a `javascript:` link or a line with spaces never reaches a program.
std::vector<std::string> opener_arguments(std::string_view address);
// Starts the opener with those arguments directly (posix_spawnp, never a shell) and does not
// wait for it; false when the address is refused or the opener cannot be started.
bool open_with_desktop_opener(std::string_view address);

struct PendingShare {
  rt::ShareRequest request;
  rt::ShareDone done;
};

class DesktopDevice : public rt::Device {
 public:
  using Clock = std::function<std::chrono::steady_clock::time_point()>;
  using Probe = std::function<bool()>;
  // How long a reachability answer is kept: the game asks every frame.
  static constexpr std::chrono::seconds kReachabilityTtl{3};

  explicit DesktopDevice(std::string cache_dir, Probe probe = {}, Clock clock = {});

  bool network_reachable() const override;
  bool open_address(std::string_view address) override;
  std::string cache_dir() const override { return cache_dir_; }
  // Game code shares in the middle of a frame; the shell opens the sheet after the frame, so
  // the focus change does not run inside the controllers' loop.
  void share(const rt::ShareRequest& request, rt::ShareDone done) override;

  // The oldest share the shell has not opened yet.
  std::optional<PendingShare> take_share();

 private:
  std::string cache_dir_;
  Probe probe_;
  Clock clock_;
  mutable std::optional<std::chrono::steady_clock::time_point> checked_at_;
  mutable bool reachable_ = false;
  std::deque<PendingShare> shares_;
};

}  // namespace ritmora::desktop
