// What the game asks of the browser, through the page's script (shells/web/page/ritmora-page.js,
// which the calls below reach as Module.page): the canvas, the window's storage, tabs, the share
// function, the clipboard and the on-screen keyboard. Only this file and browser.cpp know there
// is a browser.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/services/log.h"
#include "runtime/store/item_backend.h"

namespace ritmora::web {

// Puts opaque RGBA rows on the canvas at (x, y); `last` ends the picture (a null band with it
// puts nothing and only ends it).
void present(const uint8_t* rgba, int width, int height, int x, int y, bool last);
// Places the canvas in the page: a box in device pixels, sampled nearest or linear, the canvas
// itself frame_w x frame_h pixels. True when that size changed (the canvas lost its picture).
bool place_canvas(int x, int y, int w, int h, bool nearest, int frame_w, int frame_h);
double device_pixel_ratio();
// The page's size in device pixels.
int page_width();
int page_height();

bool online();
// Opens an address in a new tab; false when the browser refused (a pop-up blocker).
bool open_tab(const std::string& address);
// Whether the browser has a share function that takes this (a text, or a PNG file).
bool can_share(bool with_file);
// Hands a share to the browser; the page answers through ritmora_share_done(id, ...).
void share(int id, const std::string& title, const std::string& text, const std::vector<uint8_t>& png);
bool copy_to_clipboard(const std::string& text);
// Lets the page's audio rest (the game dozes and nothing sounds) or play again.
void rest_audio(bool rest);
// The game dozes (its audio may be mixed further ahead) or is awake (a short queue again, what
// was queued beyond it dropped: the page answers with ritmora_audio_rewind).
void audio_pace(bool dozing);
// Asks the page for a piece of a long clip kept in its storage; it answers with
// ritmora_add_piece.
void want_piece(const std::string& name, int index);
// Hides the on-screen keyboard (it is shown from the page, inside the tap that asks for it).
void hide_keyboard();

// The window's localStorage.
class LocalStorage : public rt::ItemArea {
 public:
  std::optional<std::string> get(std::string_view name) const override;
  bool set(std::string_view name, std::string_view value) override;
  void remove(std::string_view name) override;
  std::vector<std::string> names() const override;
};

// The browser's console, and the page's own list that the tests read.
class ConsoleLog : public rt::Log {
 public:
  void write(rt::LogLevel level, std::string_view message) override;
};

}  // namespace ritmora::web
