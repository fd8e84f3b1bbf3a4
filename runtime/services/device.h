// The device around the game: network reachability, opening web addresses, the screen, the
// cache folder and the share sheet. Focus changes come from the shell through App::set_focus.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

// The phone's share sheet reports back a result and the application chosen.
struct ShareResult {
  std::string result;  // "Shared", "Dismissed", "NotShared", ...
  std::string target;  // the application chosen, empty when none
};

struct ShareRequest {
  bool with_file = false;
  std::string file_path;  // with_file: the image to share
  std::string title;      // plain text: the chooser's title
  std::string subject;
  std::string text;
};

using ShareDone = std::function<void(const ShareResult&)>;

// True for an absolute http or https address without spaces or control characters.
bool is_web_address(std::string_view address);

class Device {
 public:
  virtual ~Device() = default;
  virtual bool network_reachable() const = 0;
  // Opens an http or https address in the browser; anything else is refused (false).
  virtual bool open_address(std::string_view address) = 0;
  virtual int screen_width() const { return 540; }
  virtual int screen_height() const { return 960; }
  virtual std::string cache_dir() const = 0;
  // Opens the share sheet; `done` runs on the frame thread when the sheet closes.
  virtual void share(const ShareRequest& request, ShareDone done) = 0;
};

// The headless and test device: reachability is switchable, addresses and shares are recorded,
// and an open share stays open until the test ends it.
class RecordingDevice : public Device {
 public:
  explicit RecordingDevice(std::string cache_dir) : cache_dir_(std::move(cache_dir)) {}
  bool network_reachable() const override { return reachable_; }
  void set_network(bool reachable) { reachable_ = reachable; }
  bool open_address(std::string_view address) override;
  std::string cache_dir() const override { return cache_dir_; }
  void share(const ShareRequest& request, ShareDone done) override;

  const std::vector<std::string>& opened() const { return opened_; }
  const std::vector<ShareRequest>& shares() const { return shares_; }
  bool share_open() const { return static_cast<bool>(pending_); }
  // Ends the open share with a result; false when none is open.
  bool finish_share(const ShareResult& result);

 private:
  bool reachable_ = true;
  std::string cache_dir_;
  std::vector<std::string> opened_;
  std::vector<ShareRequest> shares_;
  ShareDone pending_;
};

}  // namespace rt
