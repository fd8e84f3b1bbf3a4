#include "runtime/services/device.h"

#include <cctype>
#include <string>

namespace rt {

bool is_web_address(std::string_view a) {
  auto starts = [&](std::string_view p) {
    if (a.size() <= p.size()) return false;
    for (std::size_t i = 0; i < p.size(); ++i) {
      if (std::tolower(static_cast<unsigned char>(a[i])) != p[i]) return false;
    }
    return true;
  };
  std::size_t rest = 0;
  if (starts("https://"))
    rest = 8;
  else if (starts("http://"))
    rest = 7;
  else
    return false;
  if (a.size() == rest || a[rest] == '/') return false;  // needs a host
  for (unsigned char c : a) {
    if (c <= 0x20 || c == 0x7f) return false;  // no spaces or control characters
  }
  return true;
}

bool RecordingDevice::open_address(std::string_view address) {
  if (!is_web_address(address)) return false;
  opened_.emplace_back(address);
  return true;
}

void RecordingDevice::share(const ShareRequest& request, ShareDone done) {
  shares_.push_back(request);
  pending_ = std::move(done);
}

bool RecordingDevice::finish_share(const ShareResult& result) {
  if (!pending_) return false;
  // The slot is emptied before the call, so a callback that opens another share keeps its new
  // pending_.
  ShareDone done = std::move(pending_);
  pending_ = nullptr;
  done(result);
  return true;
}

}  // namespace rt
