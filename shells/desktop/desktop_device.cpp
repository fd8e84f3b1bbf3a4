/*
 * Answers the game's questions about the machine and passes its requests on to the desktop.
 * Reachability comes from a walk over the network interfaces, cached for a short time; addresses
 * go to a separate opener process; shares wait in a queue until take_share() collects them. The
 * probe and the clock can be replaced, which lets the cache run without real interfaces or real
 * time.
 */
#include "shells/desktop/desktop_device.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>

#include <thread>

extern char** environ;

namespace ritmora::desktop {

bool outside_interface_up(const ifaddrs* list) {
  for (const ifaddrs* i = list; i; i = i->ifa_next) {
    // getifaddrs may list an interface with no address at all, and reading its family would
    // dereference null.
    if (!i->ifa_addr) continue;
    const int family = i->ifa_addr->sa_family;
    if (family != AF_INET && family != AF_INET6) continue;
    const unsigned flags = i->ifa_flags;
    // An unplugged cable can leave an interface up but not running, so both flags are required.
    if ((flags & IFF_LOOPBACK) || !(flags & IFF_UP) || !(flags & IFF_RUNNING)) continue;
    return true;
  }
  return false;
}

bool outside_interface_up() {
  ifaddrs* list = nullptr;
  // A failed query counts as offline, and there is no list to free.
  if (getifaddrs(&list) != 0) return false;
  const bool up = outside_interface_up(list);
  freeifaddrs(list);
  return up;
}

std::vector<std::string> opener_arguments(std::string_view address) {
  if (!rt::is_web_address(address)) return {};
  return {"xdg-open", std::string(address)};
}

bool open_with_desktop_opener(std::string_view address) {
  const std::vector<std::string> args = opener_arguments(address);
  if (args.empty()) return false;
  std::vector<char*> argv;
  argv.reserve(args.size() + 1);
  // These pointers borrow from `args`, which must stay alive and unchanged until the spawn
  // returns.
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  // posix_spawnp runs the program directly: the address is one argument, never shell text.
  if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
  // Reaped by a thread of its own, so the frame never waits for the browser and no zombie stays.
  std::thread([pid] {
    int status = 0;
    waitpid(pid, &status, 0);
  }).detach();
  // True means the opener started; its exit status is discarded, so a later failure goes
  // unreported.
  return true;
}

DesktopDevice::DesktopDevice(std::string cache_dir, Probe probe, Clock clock)
    : cache_dir_(std::move(cache_dir)), probe_(std::move(probe)), clock_(std::move(clock)) {
  // The lambda picks the overload without arguments; the bare name would be ambiguous.
  if (!probe_) probe_ = [] { return outside_interface_up(); };
  if (!clock_) clock_ = [] { return std::chrono::steady_clock::now(); };
}

bool DesktopDevice::network_reachable() const {
  const auto now = clock_();
  // The first call always probes. An answer taken at 10 s is reused until just before 13 s, then
  // probed again, so a lost link can go unnoticed that long.
  if (!checked_at_ || now - *checked_at_ >= kReachabilityTtl) {
    reachable_ = probe_();
    checked_at_ = now;
  }
  return reachable_;
}

bool DesktopDevice::open_address(std::string_view address) { return open_with_desktop_opener(address); }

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
