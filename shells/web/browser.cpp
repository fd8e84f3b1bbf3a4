#include "shells/web/browser.h"

#include <emscripten.h>

#include <cstdlib>

namespace ritmora::web {

namespace {

// Texts cross as pointer and byte length: a std::string_view need not end in a NUL. The bodies
// are JavaScript, which clang-format would take for C++.
// clang-format off
EM_JS(void, js_present, (const uint8_t* rgba, int w, int h, int x, int y, int last), {
  Module.page.present(rgba, w, h, x, y, last);
});
EM_JS(int, js_place, (int x, int y, int w, int h, int nearest, int fw, int fh), {
  return Module.page.place(x, y, w, h, nearest, fw, fh) ? 1 : 0;
});
EM_JS(double, js_device_pixel_ratio, (), { return window.devicePixelRatio || 1; });
EM_JS(int, js_page_width, (), { return Module.page.pageWidth(); });
EM_JS(int, js_page_height, (), { return Module.page.pageHeight(); });
EM_JS(int, js_online, (), { return navigator.onLine ? 1 : 0; });
EM_JS(int, js_open_tab, (const char* s, int n), { return Module.page.openTab(UTF8ToString(s, n)) ? 1 : 0; });
EM_JS(int, js_can_share, (int with_file), { return Module.page.canShare(with_file) ? 1 : 0; });
EM_JS(void, js_share, (int id, const char* t, int tn, const char* x, int xn, const uint8_t* png, int pn), {
  Module.page.share(id, UTF8ToString(t, tn), UTF8ToString(x, xn), pn > 0 ? HEAPU8.slice(png, png + pn) : null);
});
EM_JS(int, js_copy, (const char* s, int n), { return Module.page.copy(UTF8ToString(s, n)) ? 1 : 0; });
EM_JS(void, js_hide_keyboard, (), { Module.page.hideKeyboard(); });
EM_JS(void, js_want_piece, (const char* s, int n, int index), { Module.page.wantPiece(UTF8ToString(s, n), index); });
EM_JS(void, js_rest_audio, (int rest), { Module.page.restAudio(rest); });
EM_JS(void, js_audio_pace, (int dozing), { Module.page.audioPace(dozing); });
EM_JS(void, js_log, (int level, const char* s, int n), { Module.page.log(level, UTF8ToString(s, n)); });

// localStorage answers a missing item with null and a full one with an exception.
EM_JS(char*, js_item_get, (const char* s, int n, int* len), {
  let v = null;
  try { v = window.localStorage.getItem(UTF8ToString(s, n)); } catch (e) { v = null; }
  if (v === null) return 0;
  const bytes = lengthBytesUTF8(v);
  const p = _malloc(bytes + 1);
  stringToUTF8(v, p, bytes + 1);
  HEAP32[len >> 2] = bytes;
  return p;
});
EM_JS(int, js_item_set, (const char* k, int kn, const char* v, int vn), {
  try {
    window.localStorage.setItem(UTF8ToString(k, kn), UTF8ToString(v, vn));
    Module.page.stored();
    return 1;
  } catch (e) {
    return 0;
  }
});
EM_JS(void, js_item_remove, (const char* k, int kn), {
  try { window.localStorage.removeItem(UTF8ToString(k, kn)); } catch (e) {}
});
// Every name, each ending in a NUL.
EM_JS(char*, js_item_names, (int* len), {
  let all = "";
  try {
    const ls = window.localStorage;
    for (let i = 0; i < ls.length; ++i) all += ls.key(i) + String.fromCharCode(0);
  } catch (e) {}
  const bytes = lengthBytesUTF8(all);
  const p = _malloc(bytes + 1);
  stringToUTF8(all, p, bytes + 1);
  HEAP32[len >> 2] = bytes;
  return p;
});
// clang-format on

std::string take(char* p, int len) {
  // The length marks the end of the text, because a list of names has NULs inside it.
  std::string s(p, static_cast<std::size_t>(len));
  std::free(p);
  return s;
}

int size_of(std::string_view s) { return static_cast<int>(s.size()); }

}  // namespace

void present(const uint8_t* rgba, int width, int height, int x, int y, bool last) {
  js_present(rgba, width, height, x, y, last ? 1 : 0);
}
bool place_canvas(int x, int y, int w, int h, bool nearest, int frame_w, int frame_h) {
  return js_place(x, y, w, h, nearest ? 1 : 0, frame_w, frame_h) != 0;
}
double device_pixel_ratio() { return js_device_pixel_ratio(); }
int page_width() { return js_page_width(); }
int page_height() { return js_page_height(); }
bool online() { return js_online() != 0; }
bool open_tab(const std::string& address) { return js_open_tab(address.data(), size_of(address)) != 0; }
bool can_share(bool with_file) { return js_can_share(with_file ? 1 : 0) != 0; }

// The script copies the picture out of the heap with slice, so png need only live until this
// returns; an empty png reaches the page as null.
void share(int id, const std::string& title, const std::string& text, const std::vector<uint8_t>& png) {
  js_share(id, title.data(), size_of(title), text.data(), size_of(text), png.data(), static_cast<int>(png.size()));
}

bool copy_to_clipboard(const std::string& text) { return js_copy(text.data(), size_of(text)) != 0; }
void hide_keyboard() { js_hide_keyboard(); }
void want_piece(const std::string& name, int index) { js_want_piece(name.data(), size_of(name), index); }
void rest_audio(bool rest) { js_rest_audio(rest ? 1 : 0); }
void audio_pace(bool dozing) { js_audio_pace(dozing ? 1 : 0); }

std::optional<std::string> LocalStorage::get(std::string_view name) const {
  int len = 0;
  char* p = js_item_get(name.data(), size_of(name), &len);
  // Null means a missing item or a storage that threw; a stored empty text has a buffer of length
  // 0 and gives an empty string, not nullopt.
  if (!p) return std::nullopt;
  return take(p, len);
}

bool LocalStorage::set(std::string_view name, std::string_view value) {
  return js_item_set(name.data(), size_of(name), value.data(), size_of(value)) != 0;
}

void LocalStorage::remove(std::string_view name) { js_item_remove(name.data(), size_of(name)); }

std::vector<std::string> LocalStorage::names() const {
  int len = 0;
  const std::string all = take(js_item_names(&len), len);
  std::vector<std::string> out;
  std::size_t start = 0;
  // Cuts at each NUL: in a, NUL, b, c, NUL the one at 1 gives "a" and moves start to 2, the one at
  // 4 gives "bc".
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (all[i] != '\0') continue;
    out.emplace_back(all, start, i - start);
    start = i + 1;
  }
  return out;
}

void ConsoleLog::write(rt::LogLevel level, std::string_view message) {
  js_log(static_cast<int>(level), message.data(), size_of(message));
}

}  // namespace ritmora::web
