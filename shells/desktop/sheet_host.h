// What the window's host and the page's host do alike around the game's own share sheet: input
// in design pixels goes to the sheet while it is open and to the App otherwise, the game stays
// unfocused behind a sheet, a share the game asked for opens after its frame, and a frame is
// handed out only when the picture changed, so the shell uploads nothing on frames where
// nothing moved. A host says where shares come from and may show them in a sheet of its own.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "runtime/app/app.h"
#include "runtime/render/framebuffer.h"
#include "runtime/render/renderer.h"
#include "runtime/scene/geometry.h"
#include "runtime/services/ads.h"
#include "runtime/services/audio.h"
#include "runtime/services/device.h"
#include "runtime/services/log.h"
#include "runtime/services/random.h"
#include "runtime/store/pref_store.h"
#include "shells/desktop/desktop_device.h"
#include "shells/desktop/share_sheet.h"

namespace ritmora::desktop {

class SheetHost {
 public:
  // When the App's presenter is a Renderer its draw counter says whether a frame was drawn;
  // any other presenter's frame is compared with the last one handed out.
  SheetHost(rt::App& app, ShareSheet& sheet);
  virtual ~SheetHost() = default;

  void pointer_down(rt::Vec2 p);
  void pointer_move(rt::Vec2 p);
  void pointer_up(rt::Vec2 p);
  void wheel(rt::Vec2 p, float pixels);
  void text_typed(std::string utf8);
  void backspace();

  // One frame of `dt` seconds. The frame to show when it differs from the last one handed out,
  // else null.
  const rt::Framebuffer* frame(float dt);
  // The next frame() hands out a picture even if nothing changed (the shell lost its picture).
  void invalidate() { force_ = true; }

  bool sheet_open() const { return sheet_.is_open(); }

 protected:
  // The oldest share the game asked for that no sheet has shown yet.
  virtual std::optional<PendingShare> next_share() = 0;
  // True while a sheet other than the game's (the browser's own) is over the game.
  virtual bool covered() const { return false; }
  // Shows the share in such a sheet instead of the game's; true when it did.
  virtual bool share_outside(PendingShare&) { return false; }

  // Closes the game's sheet; true when one was open.
  bool dismiss();
  // The window or the page gained or lost focus.
  void shell_focus(bool focused);
  // A sheet closed: the game gets the shell's focus back unless a sheet is still over it.
  void restore_focus();

 private:
  bool blocked() const { return sheet_.is_open() || covered(); }
  void open_share(PendingShare share);
  void deliver_closed();
  bool game_frame_changed();

  rt::App& app_;
  ShareSheet& sheet_;
  const rt::Renderer* renderer_;
  rt::Framebuffer composed_;
  uint64_t seen_draws_ = 0;
  std::vector<uint8_t> seen_pixels_;
  bool force_ = true;
  bool shell_focus_ = true;
  bool game_pointer_down_ = false;
};

// The sheet's language: the store's "dil" is 1 for Turkish.
bool prefers_turkish(const rt::PrefStore& store);

}  // namespace ritmora::desktop
