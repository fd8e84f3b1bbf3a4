// What the window does with the game, without the window: input in design pixels goes to the
// share sheet while one is open and to the App otherwise; each frame runs the App, opens a share
// the game asked for, and hands back a frame only when the picture changed, so the window
// uploads nothing on frames where nothing moved.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/app/app.h"
#include "runtime/render/renderer.h"
#include "runtime/scene/geometry.h"
#include "shells/desktop/desktop_device.h"
#include "shells/desktop/share_sheet.h"

namespace ritmora::desktop {

class GameHost {
 public:
  // When the App's presenter is a Renderer its draw counter says whether a frame was drawn;
  // any other presenter's frame is compared with the last one handed out.
  GameHost(rt::App& app, DesktopDevice& device, ShareSheet& sheet);

  void pointer_down(rt::Vec2 p);
  void pointer_move(rt::Vec2 p);
  void pointer_up(rt::Vec2 p);
  void wheel(rt::Vec2 p, float pixels);
  void text_typed(std::string utf8);
  void backspace();
  void escape();  // closes an open sheet; the game itself has no use for it
  void window_focus(bool focused);

  // One frame of `dt` seconds. The frame to show when it differs from the last one handed out,
  // else null.
  const rt::Framebuffer* frame(float dt);
  // The next frame() hands out a picture even if nothing changed (the window lost its texture).
  void invalidate() { force_ = true; }

  bool sheet_open() const { return sheet_.is_open(); }

 private:
  void deliver_closed();
  bool game_frame_changed();

  rt::App& app_;
  DesktopDevice& device_;
  ShareSheet& sheet_;
  const rt::Renderer* renderer_;
  rt::Framebuffer composed_;
  uint64_t seen_draws_ = 0;
  std::vector<uint8_t> seen_pixels_;
  bool force_ = true;
  bool window_focus_ = true;
  bool game_pointer_down_ = false;
};

// The sheet's language: the store's "dil" is 1 for Turkish.
bool prefers_turkish(const rt::PrefStore& store);

}  // namespace ritmora::desktop
