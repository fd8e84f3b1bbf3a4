// What the window does with the game, without the window: the game with the shell's own share
// sheet over it (sheet_host.h) for the shares the desktop device holds, Escape closing the sheet.
#pragma once

#include <optional>

#include "runtime/app/app.h"
#include "shells/desktop/desktop_device.h"
#include "shells/desktop/share_sheet.h"
#include "shells/desktop/sheet_host.h"

namespace ritmora::desktop {

class GameHost : public SheetHost {
 public:
  GameHost(rt::App& app, DesktopDevice& device, ShareSheet& sheet) : SheetHost(app, sheet), device_(device) {}

  void escape() { dismiss(); }  // closes an open sheet; the game itself has no use for it
  void window_focus(bool focused) { shell_focus(focused); }

 private:
  std::optional<PendingShare> next_share() override { return device_.take_share(); }

  DesktopDevice& device_;
};

}  // namespace ritmora::desktop
