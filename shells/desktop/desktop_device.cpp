#include "shells/desktop/desktop_device.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

namespace ritmora::desktop {

bool outside_interface_up(const ifaddrs* list) {
  for (const ifaddrs* i = list; i; i = i->ifa_next) {
    if (!i->ifa_addr) continue;
    const int family = i->ifa_addr->sa_family;
    if (family != AF_INET && family != AF_INET6) continue;
    const unsigned flags = i->ifa_flags;
    if ((flags & IFF_LOOPBACK) || !(flags & IFF_UP) || !(flags & IFF_RUNNING)) continue;
    return true;
  }
  return false;
}

bool outside_interface_up() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return false;
  const bool up = outside_interface_up(list);
  freeifaddrs(list);
  return up;
}

DesktopDevice::DesktopDevice(std::string cache_dir, Probe probe, Clock clock)
    : cache_dir_(std::move(cache_dir)), probe_(std::move(probe)), clock_(std::move(clock)) {
  if (!probe_) probe_ = [] { return outside_interface_up(); };
  if (!clock_) clock_ = [] { return std::chrono::steady_clock::now(); };
}

bool DesktopDevice::network_reachable() const {
  const auto now = clock_();
  if (!checked_at_ || now - *checked_at_ >= kReachabilityTtl) {
    reachable_ = probe_();
    checked_at_ = now;
  }
  return reachable_;
}

bool DesktopDevice::open_address(std::string_view address) { return rt::open_address_with_desktop(address); }

void DesktopDevice::share(const rt::ShareRequest& request, rt::ShareDone done) {
  shares_.push_back({request, std::move(done)});
}

std::optional<PendingShare> DesktopDevice::take_share() {
  if (shares_.empty()) return std::nullopt;
  PendingShare s = std::move(shares_.front());
  shares_.pop_front();
  return s;
}

}  // namespace ritmora::desktop
