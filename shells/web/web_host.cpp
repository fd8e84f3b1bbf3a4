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

bool WebHost::share_outside(desktop::PendingShare& share) {
  if (!port_.can_share || !port_.share || !port_.can_share(share.request.with_file)) return false;
  const int id = next_native_id_++;
  native_.emplace(id, std::move(share.done));
  port_.share(id, share.request);
  return true;
}

void WebHost::native_share_done(int id, const rt::ShareResult& result) {
  auto it = native_.find(id);
  if (it == native_.end()) return;
  rt::ShareDone done = std::move(it->second);
  native_.erase(it);
  restore_focus();
  if (done) done(result);
}

}  // namespace ritmora::web
