// The game in a browser: the same runtime and game as the desktop, driven by the page. The page
// (page/ritmora-page.js) passes input in design pixels through the exported functions below; the
// browser's animation frame runs the game and a frame reaches the canvas only when it changed.
// While the picture stands still the game dozes: no animation frames, only a slow timer that
// keeps its clock and timers going, until input or a change wakes it (the audio worklet pulls
// the mixer by itself, and rests while nothing sounds);
// the store lives in localStorage and keeps each frame's changes at the end of that frame.
// A changed frame reaches the canvas only where it changed (the renderer's damage), so a
// counter ticking over costs its own few rows, not the whole picture. On a sharp screen
// (devicePixelRatio 2 or more) the game draws at twice its design size.
#include <emscripten.h>
#include <emscripten/html5.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "runtime/app/app.h"
#include "runtime/audio/mixer.h"
#include "runtime/render/renderer.h"
#include "runtime/services/random.h"
#include "runtime/store/item_backend.h"
#include "runtime/ui/theme.h"
#include "scenes/registry.h"
#include "scenes/sounds/sound_library.h"
#include "shells/desktop/letterbox.h"
#include "shells/desktop/share_sheet.h"
#include "shells/web/browser.h"
#include "shells/web/web_audio.h"
#include "shells/web/web_host.h"

namespace {

using namespace ritmora;

constexpr float kMaxDt = 0.1f;  // after a stall the game takes one long step, not a burst
// Still frames before the game dozes, the doze's step and the longest step it takes: a still
// picture has nothing for a long step to jump over.
constexpr int kStillFramesToDoze = 30;
// After a change the doze's own step found (a counter ticking over, a timer's popup), the game
// dozes again sooner: an animation that starts there keeps the frames coming by itself.
constexpr int kStillFramesAfterDozeChange = 1;
constexpr double kDozeStepMs = 250;
constexpr float kMaxDozeDt = 0.5f;
constexpr const char* kCacheDir = "/cache";

std::vector<uint8_t> read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Game {
  web::ConsoleLog log;
  web::LocalStorage storage;
  std::unique_ptr<rt::PrefStore> store;
  rt::SeededRandom random;
  rt::Mixer mixer;
  web::WebAudio audio{mixer};
  web::BrowserPort port;
  web::WebDevice device{port, kCacheDir};
  std::unique_ptr<rt::App> app;
  std::unique_ptr<rt::Presenter> presenter;
  rt::Renderer* renderer = nullptr;  // the presenter, when it is the game's renderer
  rt::TextEngine sheet_text;
  std::unique_ptr<desktop::ShareSheet> sheet;
  std::unique_ptr<web::WebHost> host;
  desktop::Letterbox box;       // for the frame's own size (the design size times `scale`)
  int scale = 1;                // frame pixels per design pixel
  int forced_scale = 0;         // > 0: the address fixed it (the tests compare with the driver at 1)
  std::vector<uint8_t> opaque;  // a band of the frame as the canvas takes it
  uint64_t put_draws = 0;       // the renderer's draw count when the canvas last took a frame
  bool put_whole = true;        // the canvas lost its picture (new size): the next is put whole
  std::vector<float> mix;
  double last_ms = -1;
  float fixed_dt = 0;  // > 0: every animation frame is one step of this many seconds
  bool paused = false;
  bool keyboard = false;
  int still_frames = 0;
  int frames_to_doze = kStillFramesToDoze;
  bool dozing = false;
  bool audio_resting = false;
  bool audio_dozing = false;  // the page's audio mixed further ahead
  uint64_t audio_starts = 0;  // sounds started when it began
  bool hidden = false;        // the page is not shown: no doze steps, as no animation frames
  long doze_timer = 0;

  explicit Game(uint64_t seed) : random(seed) {}
};

Game* g = nullptr;

// The part of the frame the canvas lacks, in frame pixels: where the renderer's one draw since
// the last put changed it, or all of it (a composed share sheet, a new canvas, a forced frame).
struct Part {
  int x, y, w, h;
};
Part changed_part(const rt::Framebuffer& fb) {
  const Part whole{0, 0, fb.width, fb.height};
  const rt::Renderer* r = g->renderer;
  const bool game_frame = &fb == &g->app->framebuffer();
  const uint64_t draws = r ? r->draws() : 0;
  const bool one_draw = r && game_frame && !g->put_whole && draws == g->put_draws + 1;
  g->put_draws = game_frame ? draws : 0;  // after a composed frame the next game frame goes whole
  g->put_whole = false;
  if (!one_draw) return whole;
  const rt::PixelRect d = r->last_damage();
  const float k = static_cast<float>(g->scale);
  const int x0 = std::clamp(static_cast<int>(std::floor(d.x * k)), 0, fb.width);
  const int y0 = std::clamp(static_cast<int>(std::floor(d.y * k)), 0, fb.height);
  const int x1 = std::clamp(static_cast<int>(std::ceil((d.x + d.w) * k)), x0, fb.width);
  const int y1 = std::clamp(static_cast<int>(std::ceil((d.y + d.h) * k)), y0, fb.height);
  return {x0, y0, x1 - x0, y1 - y0};
}

// Puts the changed part on the canvas in bands of at most kBandBytes, so the copy the canvas
// takes stays small even for a whole frame at twice the size.
constexpr std::size_t kBandBytes = std::size_t{256} << 10;
void show(const rt::Framebuffer& fb) {
  const Part part = changed_part(fb);
  if (part.w <= 0 || part.h <= 0) {
    web::present(nullptr, 0, 0, 0, 0, true);
    return;
  }
  const std::size_t row_bytes = static_cast<std::size_t>(part.w) * 4;
  const int band = static_cast<int>(std::clamp<std::size_t>(kBandBytes / row_bytes, 1, static_cast<std::size_t>(part.h)));
  g->opaque.resize(row_bytes * static_cast<std::size_t>(band));
  for (int y = part.y; y < part.y + part.h; y += band) {
    const int rows = std::min(band, part.y + part.h - y);
    uint8_t* dst = g->opaque.data();
    for (int row = y; row < y + rows; ++row) {
      const uint8_t* src = fb.rgba.data() + (static_cast<std::size_t>(row) * static_cast<std::size_t>(fb.width) +
                                             static_cast<std::size_t>(part.x)) *
                                                4;
      // The frame is opaque; its alpha byte must not let the page show through.
      for (int i = 0; i < part.w; ++i, src += 4, dst += 4) {
        std::memcpy(dst, src, 3);
        dst[3] = 255;
      }
    }
    web::present(g->opaque.data(), part.w, rows, part.x, y, y + rows >= part.y + part.h);
  }
}

void sound_started();

// True when the step changed the picture.
bool step(float dt) {
  const rt::Framebuffer* fb = g->host->frame(dt);
  if (fb) show(*fb);
  sound_started();
  // The field lost its focus in the game: the on-screen keyboard goes too.
  const bool wants = g->app->focused_input() != nullptr;
  if (g->keyboard && !wants) web::hide_keyboard();
  g->keyboard = wants;
  return fb != nullptr;
}

// Only a game on the page's own clock dozes; the tests' held or fixed clock plays every frame.
bool may_doze() { return g->fixed_dt <= 0 && !g->paused && !g->host->sheet_open(); }
bool still(bool changed) {
  g->still_frames = changed ? 0 : g->still_frames + 1;
  return g->still_frames >= g->frames_to_doze && may_doze();
}
// The page's audio rests while the game dozes with nothing to hear (silence, or only muted
// sounds: the music switched off), and plays again with the first sound or a wake.
// While the game dozes with something sounding (the hub's music) its audio is mixed further
// ahead, so the page is woken less often, until a sound starts: then what was queued beyond a
// short stretch is dropped and mixed again with it, so the new sound is not heard late.
void doze_audio() {
  const bool rest = g->dozing && g->mixer.audible_voices() == 0;
  if (rest != g->audio_resting) {
    g->audio_resting = rest;
    web::rest_audio(rest);
  }
  if (g->dozing && !g->audio_dozing) {
    g->audio_dozing = true;
    g->audio_starts = g->audio.starts();
    web::audio_pace(true);
  }
}
void sound_started() {
  if (!g->audio_dozing || g->audio.starts() == g->audio_starts) return;
  g->audio_dozing = false;
  web::audio_pace(false);
}

EM_BOOL on_animation_frame(double now_ms, void*);

void on_doze_step(void*) {
  g->doze_timer = 0;
  const double now = emscripten_get_now();
  const float dt = std::clamp(static_cast<float>((now - g->last_ms) / 1000.0), 0.0f, kMaxDozeDt);
  g->last_ms = now;
  if (still(step(dt))) {
    doze_audio();
    if (!g->hidden) g->doze_timer = emscripten_set_timeout(on_doze_step, kDozeStepMs, nullptr);
    return;
  }
  // The picture moved: animation frames again, for as long as it keeps moving.
  g->dozing = false;
  g->still_frames = 0;
  g->frames_to_doze = kStillFramesAfterDozeChange;
  doze_audio();
  emscripten_request_animation_frame_loop(on_animation_frame, nullptr);
}

EM_BOOL on_animation_frame(double now_ms, void*) {
  if (!g) return EM_FALSE;
  if (g->hidden) {
    // A browser that still runs frames for a hidden page: the game stands until it is shown.
    g->dozing = true;
    return EM_FALSE;
  }
  const double last = g->last_ms;
  g->last_ms = now_ms;
  if (g->paused) return EM_TRUE;
  float dt = g->fixed_dt;
  if (dt <= 0) dt = last < 0 ? 1.0f / 60.0f : std::clamp(static_cast<float>((now_ms - last) / 1000.0), 0.0f, kMaxDt);
  if (!still(step(dt))) return EM_TRUE;
  g->dozing = true;
  g->last_ms = emscripten_get_now();  // the doze's steps count from here, on the same clock
  doze_audio();
  if (!g->hidden) g->doze_timer = emscripten_set_timeout(on_doze_step, kDozeStepMs, nullptr);
  return EM_FALSE;
}

// Input, focus, a new size or a sound: back to animation frames at once.
void wake() {
  if (!g || !g->dozing) return;
  // Back from hidden: the doze's clock restarts here, not where it was hidden.
  if (g->hidden || !g->doze_timer) g->last_ms = emscripten_get_now();
  if (g->doze_timer) emscripten_clear_timeout(g->doze_timer);
  g->doze_timer = 0;
  g->dozing = false;
  g->still_frames = 0;
  g->frames_to_doze = kStillFramesToDoze;
  doze_audio();
  emscripten_request_animation_frame_loop(on_animation_frame, nullptr);
}

// The frame's scale for this screen, the canvas at the frame's size, and the letterbox for it.
void relayout() {
  const int scale = g->forced_scale > 0 ? g->forced_scale : (web::device_pixel_ratio() >= 2 ? 2 : 1);
  if (g->renderer && scale != g->scale) {
    g->renderer->set_scale(scale);
    g->host->invalidate();
  }
  g->scale = g->renderer ? g->renderer->scale() : 1;
  const int fw = rt::kDesignWidth * g->scale, fh = rt::kDesignHeight * g->scale;
  g->box = desktop::fit_letterbox(web::page_width(), web::page_height(), fw, fh);
  if (web::place_canvas(g->box.x, g->box.y, g->box.w, g->box.h, g->box.nearest, fw, fh)) {
    g->put_whole = true;
    g->host->invalidate();
  }
}

// Page pixels to design pixels: through the letterbox to frame pixels, then by the scale.
rt::Vec2 to_design(float px, float py) {
  const rt::Vec2 f = desktop::output_to_design(g->box, px, py);
  const float k = static_cast<float>(g->scale);
  return {f.x / k, f.y / k};
}

}  // namespace

extern "C" {

// Starts the game. `seed` 0 draws a fresh one; `fixed_dt` > 0 steps the game by that much each
// animation frame (the tests compare with the headless driver); `paused` waits for ritmora_step;
// `scale` > 0 draws at that scale whatever the screen (the tests' comparisons are at 1).
EMSCRIPTEN_KEEPALIVE int ritmora_start(double seed, float fixed_dt, int paused, int scale) {
  if (g) return 1;
  uint64_t s = static_cast<uint64_t>(seed);
  if (s == 0)
    s = (static_cast<uint64_t>(emscripten_random() * 4294967296.0) << 32) ^
        static_cast<uint64_t>(emscripten_get_now() * 1000.0);
  g = new Game(s);
  g->fixed_dt = fixed_dt;
  g->paused = paused != 0;
  g->forced_scale = std::clamp(scale, 0, 2);
  g->log.info("seed " + std::to_string(s));
  // The page's file system starts with no cache folder; the shared screenshot is written there.
  if (mkdir(kCacheDir, 0755) != 0 && errno != EEXIST)
    g->log.warning(std::string("no cache folder: ") + std::strerror(errno));
  g->store = rt::open_item_store(g->storage, &g->log);
  g->port.online = [] { return web::online(); };
  g->port.open_tab = [](const std::string& a) { return web::open_tab(a); };
  g->port.can_share = [](bool with_file) { return web::can_share(with_file); };
  g->port.share = [](int id, const rt::ShareRequest& r) {
    std::vector<uint8_t> png;
    if (r.with_file) png = read_file(r.file_path);
    web::share(id, r.title.empty() ? r.subject : r.title, r.text, png);
  };
  g->audio.want_piece = [](const std::string& name, int64_t index) { web::want_piece(name, static_cast<int>(index)); };
  rt::Services services{&g->random, &g->audio, &g->device, &g->log};
  g->app = std::make_unique<rt::App>(*g->store, services);
  g->presenter = make_presenter();
  g->renderer = dynamic_cast<rt::Renderer*>(g->presenter.get());
  g->app->set_presenter(g->presenter.get());
  g->app->set_press_feedback([](rt::Object&) { g->audio.play_once("click"); });
  register_scenes(*g->app);
  if (!g->sheet_text.ok()) g->log.warning("share sheet fonts: " + g->sheet_text.error());
  g->sheet = std::make_unique<desktop::ShareSheet>(rt::default_theme(), g->sheet_text,
                                                   [](const std::string& t) { return web::copy_to_clipboard(t); });
  g->host = std::make_unique<web::WebHost>(*g->app, g->device, g->port, *g->sheet);
  g->app->load_scene_now(first_scene());
  relayout();
  // The first picture before the first animation frame; a held clock (the tests, which play
  // the same frames as the headless driver) starts at frame 0 as the driver does.
  if (!g->paused) step(g->fixed_dt > 0 ? g->fixed_dt : 1.0f / 60.0f);
  emscripten_request_animation_frame_loop(on_animation_frame, nullptr);
  return 0;
}

EMSCRIPTEN_KEEPALIVE void ritmora_relayout() {
  if (!g) return;
  relayout();
  wake();
}
EMSCRIPTEN_KEEPALIVE void ritmora_wake() { wake(); }
// The page was hidden or shown. Hidden, the game's clock stands as it does without animation
// frames: a dozing game's timer stops too.
EMSCRIPTEN_KEEPALIVE void ritmora_visible(int visible) {
  if (!g) return;
  g->hidden = visible == 0;
  if (!g->hidden) {
    wake();
  } else if (g->doze_timer) {
    emscripten_clear_timeout(g->doze_timer);
    g->doze_timer = 0;
  }
}
EMSCRIPTEN_KEEPALIVE int ritmora_dozing() { return g && g->dozing ? 1 : 0; }

// Page pixels (device pixels from the page's corner) to design pixels.
EMSCRIPTEN_KEEPALIVE float ritmora_design_x(float px, float py) { return to_design(px, py).x; }
EMSCRIPTEN_KEEPALIVE float ritmora_design_y(float px, float py) { return to_design(px, py).y; }
EMSCRIPTEN_KEEPALIVE int ritmora_scale() { return g ? g->scale : 1; }

EMSCRIPTEN_KEEPALIVE void ritmora_pointer_down(float x, float y) {
  wake();
  if (desktop::inside_design({x, y})) g->host->pointer_down({x, y});
}
EMSCRIPTEN_KEEPALIVE void ritmora_pointer_move(float x, float y) {
  wake();
  g->host->pointer_move({x, y});
}
EMSCRIPTEN_KEEPALIVE void ritmora_pointer_up(float x, float y) {
  wake();
  g->host->pointer_up({x, y});
}
EMSCRIPTEN_KEEPALIVE void ritmora_wheel(float x, float y, float pixels) {
  wake();
  if (desktop::inside_design({x, y})) g->host->wheel({x, y}, pixels);
}
EMSCRIPTEN_KEEPALIVE void ritmora_text(const char* utf8) {
  wake();
  g->host->text_typed(utf8);
}
EMSCRIPTEN_KEEPALIVE void ritmora_backspace() {
  wake();
  g->host->backspace();
}
EMSCRIPTEN_KEEPALIVE int ritmora_back() {
  wake();
  return g && g->host->back() ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE void ritmora_focus(int focused) {
  if (!g) return;
  wake();
  g->host->page_focus(focused != 0);
}

// Whether a tap at a design point lands on a text field: the page then shows the keyboard,
// which a phone allows only inside the tap itself.
EMSCRIPTEN_KEEPALIVE int ritmora_text_field_at(float x, float y) {
  if (!g || g->host->sheet_open()) return 0;
  const rt::Object* o = g->app->hit_test(x, y);
  return o && o->input ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void ritmora_share_done(int id, const char* result, const char* target) {
  wake();
  g->host->native_share_done(id, {result, target});
}

// Sounds: which clips the game plays and the version of their recipes; the page makes the
// missing ones in workers and keeps them in the browser's storage.
EMSCRIPTEN_KEEPALIVE int ritmora_sounds_version() { return static_cast<int>(scenes::kSoundsVersion); }
EMSCRIPTEN_KEEPALIVE const char* ritmora_sound_names() {
  static std::string names;
  names.clear();
  for (std::string_view n : scenes::game_clip_names()) {
    if (!names.empty()) names += ' ';
    names += n;
  }
  return names.c_str();
}
EMSCRIPTEN_KEEPALIVE void ritmora_add_sound(const char* name, int channels, int frames, const int16_t* samples) {
  rt::Pcm16 clip(channels, frames);
  std::memcpy(clip.data(), samples, clip.size() * sizeof(int16_t));
  g->audio.add_clip(name, std::move(clip));
  sound_started();
  wake();  // a looped sound that waited for this clip may start now
}
// A long clip kept in the browser's storage in pieces: its first piece, and its size.
EMSCRIPTEN_KEEPALIVE void ritmora_add_streamed_sound(const char* name, int channels, int frames, int piece_frames,
                                                     const int16_t* head) {
  g->audio.add_streamed(name, channels, frames, piece_frames, head);
  sound_started();
  wake();
}
// A piece the game asked for (ritmora.wantPiece); `count` 0 when it could not be read.
EMSCRIPTEN_KEEPALIVE void ritmora_add_piece(const char* name, int index, const int16_t* samples, int count) {
  g->audio.add_piece(name, index, samples, static_cast<std::size_t>(std::max(count, 0)));
}
EMSCRIPTEN_KEEPALIVE double ritmora_sound_underruns() { return g ? static_cast<double>(g->audio.underruns()) : 0; }

// The page's audio dropped the last `frames` frames it was given (the game woke): mixed again.
EMSCRIPTEN_KEEPALIVE void ritmora_audio_rewind(int frames) { g->audio.rewind(frames); }

// The audio worklet's next block: `frames` stereo frames, interleaved.
EMSCRIPTEN_KEEPALIVE const float* ritmora_mix(int frames) {
  g->mix.resize(static_cast<std::size_t>(frames) * 2);
  g->audio.mix(g->mix.data(), frames);
  return g->mix.data();
}

// For the tests, which play as a player does but need to know where things are and to hold
// the clock: the box of an object by path ("" when it is not shown), a text, a stored value.
EMSCRIPTEN_KEEPALIVE const char* ritmora_box(const char* path) {
  static std::string out;
  out.clear();
  const rt::Object* o = g->app->find_path(path);
  if (!o || !o->visible()) return out.c_str();
  const rt::PixelRect r = g->app->screen_rect(*o);
  out = std::to_string(r.x) + " " + std::to_string(r.y) + " " + std::to_string(r.w) + " " + std::to_string(r.h);
  return out.c_str();
}
EMSCRIPTEN_KEEPALIVE const char* ritmora_store_value(const char* key) {
  static std::string out;
  const rt::PrefValue* v = g->store->find(key);
  if (!v)
    out = "";
  else if (const int32_t* i = std::get_if<int32_t>(v))
    out = "i" + std::to_string(*i);
  else
    out = "s" + std::get<std::string>(*v);
  return out.c_str();
}
EMSCRIPTEN_KEEPALIVE void ritmora_pause(int paused) { g->paused = paused != 0; }
EMSCRIPTEN_KEEPALIVE void ritmora_step(int frames) {
  for (int i = 0; i < frames; ++i) step(g->fixed_dt > 0 ? g->fixed_dt : 1.0f / 60.0f);
}
EMSCRIPTEN_KEEPALIVE double ritmora_frame_count() { return static_cast<double>(g->app->frame_count()); }

}  // extern "C"

int main() {
  // The page starts the game once the fonts are in place (ritmora_start).
  return 0;
}
