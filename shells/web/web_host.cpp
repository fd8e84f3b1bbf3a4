#include "shells/web/web_host.h"

#include <string_view>
#include <vector>

namespace ritmora::web {

namespace {
bool names_a_close_button(std::string_view name) {
  for (std::string_view end : {"Kapat", "KapatButon", "Geri", "Vazgec"}) {
    if (name.size() >= end.size() && name.substr(name.size() - end.size()) == end) return true;
  }
  return false;
}
}  // namespace

bool press_close_on_top(rt::App& app) {
  std::vector<rt::Object*> found;
  app.scene().root().walk([&](rt::Object& o) {
    if (o.button && o.button->interactable && !o.is_template() && !o.in_template() && o.visible() &&
        names_a_close_button(o.name()))
      found.push_back(&o);
  });
  // Drawn last is on top; App::press refuses one that another panel covers.
  for (auto it = found.rbegin(); it != found.rend(); ++it) {
    if (app.press(**it)) return true;
  }
  return false;
}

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
  // Erased before restore_focus, which does nothing while a share is pending; a second answer for
  // the same id finds no entry and is dropped.
  native_.erase(it);
  restore_focus();
  if (done) done(result);
}

}  // namespace ritmora::web
