#include "shells/desktop/window.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <random>
#include <string_view>

#include "runtime/app/app.h"
#include "runtime/audio/mixer.h"
#include "runtime/render/renderer.h"
#include "runtime/services/private_files.h"
#include "runtime/services/random.h"
#include "runtime/store/pref_store.h"
#include "runtime/ui/theme.h"
#include "scenes/registry.h"
#include "scenes/sounds/sound_library.h"
#include "shells/desktop/audio_output.h"
#include "shells/desktop/desktop_device.h"
#include "shells/desktop/frame_rows.h"
#include "shells/desktop/game_host.h"
#include "shells/desktop/letterbox.h"
#include "shells/desktop/share_sheet.h"
#include "shells/desktop/sound_loader.h"
#include "shells/desktop/window_picture.h"

namespace ritmora::desktop {

namespace {

volatile std::sig_atomic_t g_stop = 0;

extern "C" void on_stop_signal(int) { g_stop = 1; }

// SIGTERM, SIGINT and SIGHUP close the game as the window's close button does.
void install_stop_handlers() {
  struct sigaction sa {};
  sa.sa_handler = on_stop_signal;
  sigemptyset(&sa.sa_mask);
  sigaction(SIGTERM, &sa, nullptr);
  sigaction(SIGINT, &sa, nullptr);
  sigaction(SIGHUP, &sa, nullptr);
}

int no_display(rt::Log& log, const char* why) {
  log.info(std::string("no display: ") + why);  // the file gets the reason; the terminal one line
  std::fprintf(stderr,
               "ritmora: no display found; run the headless driver instead: ritmora-cli --data-dir DIR SCRIPT\n");
  return kNoDisplay;
}

// SDL falls back to drivers that draw nowhere when there is no display; those count as none,
// unless the player asked for one by name in SDL_VIDEODRIVER.
bool shows_on_a_screen(const char* driver) {
  if (!driver) return false;
  const std::string name = driver;
  if (name != "offscreen" && name != "dummy" && name != "evdev") return true;
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  return asked && name == asked;
}

bool is_set(const char* variable) {
  const char* v = std::getenv(variable);
  return v && *v;
}

// Unless the player named a driver, SDL gets only the drivers that can show a window here.
// Wayland without a socket to talk to is left out, or its library prints its complaint on the
// terminal before SDL moves on.
void choose_video_drivers() {
  if (is_set("SDL_VIDEODRIVER")) return;
  const bool wayland_possible = is_set("WAYLAND_DISPLAY") || is_set("XDG_RUNTIME_DIR");
  std::string list;
  for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
    const std::string name = SDL_GetVideoDriver(i);
    if (!shows_on_a_screen(name.c_str())) continue;
    if (name == "wayland" && !wayland_possible) continue;
    if (!list.empty()) list += ',';
    list += name;
  }
  // An empty list would mean "any"; a name no driver has means "none".
  SDL_SetHint(SDL_HINT_VIDEODRIVER, list.empty() ? "none" : list.c_str());
}

struct SdlDeleter {
  void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
  void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
  void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};
template <class T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

// The design size, shrunk to fit a small screen with room for the title bar and panels.
void initial_window_size(int* w, int* h) {
  *w = rt::kDesignWidth;
  *h = rt::kDesignHeight;
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
  const float room = std::min(usable.w * 0.95f / rt::kDesignWidth, (usable.h - 48) * 0.95f / rt::kDesignHeight);
  if (room < 1) {
    *w = std::max(1, static_cast<int>(rt::kDesignWidth * room));
    *h = std::max(1, static_cast<int>(rt::kDesignHeight * room));
  }
}

uint64_t fresh_seed() {
  std::random_device rd;
  return (static_cast<uint64_t>(rd()) << 32) ^ rd() ^ static_cast<uint64_t>(SDL_GetPerformanceCounter());
}

// Window points to output pixels to design pixels.
class PointerMap {
 public:
  PointerMap(SDL_Window* w, SDL_Renderer* r) : window_(w), renderer_(r) {}
  void refresh(const Letterbox& box) {
    box_ = box;
    int ww = 0, wh = 0, ow = 0, oh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    sx_ = ww > 0 ? static_cast<float>(ow) / ww : 1;
    sy_ = wh > 0 ? static_cast<float>(oh) / wh : 1;
    ow_ = ow;
    oh_ = oh;
  }
  rt::Vec2 from_window(float x, float y) const { return output_to_design(box_, x * sx_, y * sy_); }
  rt::Vec2 from_touch(float nx, float ny) const { return output_to_design(box_, nx * ow_, ny * oh_); }

 private:
  SDL_Window* window_;
  SDL_Renderer* renderer_;
  Letterbox box_;
  float sx_ = 1, sy_ = 1;
  int ow_ = 0, oh_ = 0;
};

constexpr float kWheelStep = 48;  // design pixels a notch of the wheel scrolls
constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr float kMaxDt = 0.1f;  // the longest step the game is given, after a stall
// Half a second after the last event, unless the last three pictures came within kLivelyGap
// frames less than half a second ago (something moves; a counter that changes now and then
// does not count), the loop wakes every kCalmBatch frames (to run them) instead of every frame.
constexpr uint64_t kCalmAfterFrames = 30;
constexpr uint64_t kLivelyGap = 12;
constexpr uint64_t kCalmBatch = 6;  // also the most frames run at one wake

// With --timings, how far the start has come at each step, on standard error.
void mark(const RunOptions& options, const char* step) {
  if (!options.print_timings) return;
  const auto ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - options.started);
  std::fprintf(stderr, "start: %s at %.1f ms\n", step, ms.count());
}

// SDL with a window, its renderer and the texture the game's picture goes to. SDL_Quit frees
// windows, renderers and textures itself: ours go first.
struct Display {
  SdlPtr<SDL_Window> window;
  SdlPtr<SDL_Renderer> renderer;
  SdlPtr<SDL_Texture> texture;
  SDL_RendererInfo info{};
  Display() = default;
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;
  ~Display() {
    texture.reset();
    renderer.reset();
    window.reset();
    SDL_Quit();
  }
};

// Starts SDL and opens the (still hidden) window; null with `rc` set when there is no display or
// nothing to draw with.
std::unique_ptr<Display> open_display(const RunOptions& options, rt::Log& log, int& rc) {
  install_stop_handlers();
  g_stop = 0;
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // ours close the game cleanly instead
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  choose_video_drivers();
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    rc = no_display(log, SDL_GetError());
    return nullptr;
  }
  auto display = std::make_unique<Display>();
  mark(options, "video");
  if (!shows_on_a_screen(SDL_GetCurrentVideoDriver())) {
    const std::string why = std::string("only the ") + SDL_GetCurrentVideoDriver() + " video driver is available";
    rc = no_display(log, why.c_str());
    return nullptr;
  }
  int ww = 0, wh = 0;
  initial_window_size(&ww, &wh);
  display->window.reset(SDL_CreateWindow("Ritmora", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, ww, wh,
                                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
  mark(options, "window");
  if (!display->window) {
    rc = no_display(log, SDL_GetError());
    return nullptr;
  }
  SDL_SetWindowMinimumSize(display->window.get(), rt::kDesignWidth / 4, rt::kDesignHeight / 4);
  std::string renderer_why;
  display->renderer.reset(make_renderer(display->window.get(), renderer_why));
  if (display->renderer) display->texture.reset(make_texture(display->renderer.get()));
  mark(options, "renderer");
  if (!display->renderer || !display->texture) {
    std::fprintf(stderr, "ritmora: cannot draw in the window: %s\n", SDL_GetError());
    rc = 1;
    return nullptr;
  }
  if (SDL_GetRendererInfo(display->renderer.get(), &display->info) == 0) {
    const SDL_RendererInfo& info = display->info;
    log.info(std::string("window: ") + SDL_GetCurrentVideoDriver() + ", renderer " + info.name +
             ((info.flags & SDL_RENDERER_PRESENTVSYNC) ? " with vsync" : " without vsync") + " (" + renderer_why + ")");
  }
  return display;
}

// The window's loop: events in, frames run at their pace, pictures out.
class WindowLoop {
 public:
  WindowLoop(Display& display, GameHost& host, rt::Renderer* drawing, SoundLoader& sounds, rt::Mixer& mixer,
             bool all_sounds, std::unique_ptr<AudioOutput>& audio, const RunOptions& options, rt::Log& log)
      : d_(display),
        host_(host),
        drawing_(drawing),
        sounds_(sounds),
        mixer_(mixer),
        all_sounds_(all_sounds),
        audio_(audio),
        options_(options),
        log_(log),
        pointer_(display.window.get(), display.renderer.get()) {
    keeps_surface_ = d_.info.name && SDL_strcasecmp(d_.info.name, "software") == 0;
    if (const char* forced = std::getenv("RITMORA_SCALE")) forced_scale_ = std::atoi(forced);
    refresh_box();
  }

  // Plays until the window is closed or the process is asked to stop.
  void run() {
    while (running_) {
      SDL_Event e;
      while (SDL_PollEvent(&e)) handle(e);
      if (g_stop) running_ = false;
      if (!running_) break;
      if (!all_sounds_) all_sounds_ = sounds_.take_rest(mixer_);
      const uint64_t now = SDL_GetPerformanceCounter();
      if (!frames_due(now)) continue;
      run_frames(now);
      if (show_again_) present();
    }
    log_.info("window: " + std::to_string(presents_) + " frames shown");
    if (options_.print_timings)
      std::fprintf(stderr, "window: %llu frames run, %llu woken for, %llu pictures shown\n",
                   static_cast<unsigned long long>(frame_no_), static_cast<unsigned long long>(wakes_),
                   static_cast<unsigned long long>(presents_));
  }

 private:
  void refresh_box() {
    int ow = 0, oh = 0, ww = 0, wh = 0;
    SDL_GetRendererOutputSize(d_.renderer.get(), &ow, &oh);
    SDL_GetWindowSize(d_.window.get(), &ww, &wh);
    // On a HiDPI screen the game draws at twice its size and the picture goes out 1:1.
    if (drawing_) {
      const int wanted = frame_scale_for(ww, wh, ow, oh, forced_scale_);
      if (wanted != drawing_->scale()) {
        drawing_->set_scale(wanted);
        log_.info("window: drawing at " + std::to_string(wanted) + "x");
        host_.invalidate();
      }
    }
    const int scale = drawing_ ? drawing_->scale() : 1;
    if (scale != frame_scale_) {
      frame_scale_ = scale;
      d_.texture.reset(make_texture(d_.renderer.get(), frame_scale_));
      have_scale_mode_ = false;
      sent_.clear();
      show_all_again();
    }
    box_ = fit_letterbox(ow, oh, rt::kDesignWidth, rt::kDesignHeight, frame_scale_);
    pointer_.refresh(box_);
    if (!have_scale_mode_ || box_.nearest != nearest_) {
      nearest_ = box_.nearest;
      have_scale_mode_ = true;
      SDL_SetTextureScaleMode(d_.texture.get(), nearest_ ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    }
  }

  // The picture is to be shown whole again (lost, or the bars changed).
  void show_all_again() { show_again_ = show_all_ = true; }

  void handle(const SDL_Event& e) {
    // Keys, text, pointer, touch and the window's own events; not SDL's bookkeeping ones.
    if (e.type == SDL_WINDOWEVENT || (e.type >= SDL_KEYDOWN && e.type < SDL_CLIPBOARDUPDATE)) last_input_ = frame_no_;
    switch (e.type) {
      case SDL_QUIT: running_ = false; break;
      case SDL_WINDOWEVENT: window_event(e.window); break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEMOTION:
      case SDL_MOUSEBUTTONUP: mouse(e); break;
      case SDL_MOUSEWHEEL: wheel(e.wheel); break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: finger(e.type, e.tfinger); break;
      case SDL_TEXTINPUT: host_.text_typed(e.text.text); break;
      case SDL_KEYDOWN: key(e.key); break;
      case SDL_RENDER_DEVICE_RESET:
        d_.texture.reset(make_texture(d_.renderer.get(), frame_scale_));
        have_scale_mode_ = false;
        refresh_box();
        host_.invalidate();
        sent_.clear();
        show_all_again();
        break;
      case SDL_RENDER_TARGETS_RESET:
        host_.invalidate();
        sent_.clear();
        show_all_again();
        break;
      default: break;
    }
  }

  void window_event(const SDL_WindowEvent& w) {
    switch (w.event) {
      case SDL_WINDOWEVENT_FOCUS_GAINED: host_.window_focus(true); break;
      case SDL_WINDOWEVENT_FOCUS_LOST: host_.window_focus(false); break;
      case SDL_WINDOWEVENT_SIZE_CHANGED:
        refresh_box();
        show_all_again();
        break;
      case SDL_WINDOWEVENT_EXPOSED:
      case SDL_WINDOWEVENT_SHOWN:
      case SDL_WINDOWEVENT_RESTORED: show_all_again(); break;
      case SDL_WINDOWEVENT_CLOSE: running_ = false; break;
      default: break;
    }
  }

  void mouse(const SDL_Event& e) {
    if (e.type == SDL_MOUSEMOTION) {
      if (e.motion.which != SDL_TOUCH_MOUSEID && mouse_down_)
        host_.pointer_move(pointer_.from_window(e.motion.x, e.motion.y));
      return;
    }
    if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
    if (e.type == SDL_MOUSEBUTTONDOWN) {
      if (touching_) return;
      if (rt::Vec2 p = pointer_.from_window(e.button.x, e.button.y); inside_design(p)) {
        mouse_down_ = true;
        host_.pointer_down(p);
      }
    } else if (mouse_down_) {
      mouse_down_ = false;
      host_.pointer_up(pointer_.from_window(e.button.x, e.button.y));
    }
  }

  void wheel(const SDL_MouseWheelEvent& w) {
    if (w.which == SDL_TOUCH_MOUSEID) return;
    int mx = 0, my = 0;
    SDL_GetMouseState(&mx, &my);
    const rt::Vec2 p = pointer_.from_window(static_cast<float>(mx), static_cast<float>(my));
    float notches = w.preciseY;
    if (w.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
    // Wheel up shows what is above: the list's offset goes down.
    if (inside_design(p) && notches != 0) host_.wheel(p, -notches * kWheelStep);
  }

  void finger(uint32_t type, const SDL_TouchFingerEvent& f) {
    if (type == SDL_FINGERDOWN) {
      if (touching_ || mouse_down_) return;  // one pointer at a time, as the game expects
      if (rt::Vec2 p = pointer_.from_touch(f.x, f.y); inside_design(p)) {
        touching_ = true;
        finger_ = f.fingerId;
        host_.pointer_down(p);
      }
      return;
    }
    if (!touching_ || finger_ != f.fingerId) return;
    if (type == SDL_FINGERMOTION) {
      host_.pointer_move(pointer_.from_touch(f.x, f.y));
    } else {
      touching_ = false;
      host_.pointer_up(pointer_.from_touch(f.x, f.y));
    }
  }

  void key(const SDL_KeyboardEvent& k) {
    switch (k.keysym.sym) {
      case SDLK_BACKSPACE: host_.backspace(); break;
      case SDLK_ESCAPE: host_.escape(); break;  // closes the share sheet; never quits
      case SDLK_F11:
        if (!k.repeat) {
          const bool full = SDL_GetWindowFlags(d_.window.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP;
          SDL_SetWindowFullscreen(d_.window.get(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        }
        break;
      default: break;
    }
  }

  // True when frames are due now; otherwise sleeps until an event arrives or they are (the event
  // stays queued).
  bool frames_due(uint64_t now) {
    // A calm screen (no input for a while, nothing moving) is woken for its frames a few at a
    // time; the game still gets every frame, each its share of the time.
    const bool calm = frame_no_ - last_input_ > kCalmAfterFrames &&
                      (frame_no_ - last_picture_ > kCalmAfterFrames || last_picture_ - earlier_picture_ > kLivelyGap);
    const uint64_t due = calm ? next_frame_ + (kCalmBatch - 1) * period_ : next_frame_;
    if (now >= due) return true;
    // Rounded up, so the loop wakes once and not again for the last fraction of a millisecond.
    const auto ticks = static_cast<uint64_t>(freq_);
    const auto ms = static_cast<int>(((due - now) * 1000 + ticks - 1) / ticks);
    SDL_WaitEventTimeout(nullptr, std::max(ms, 1));
    return false;
  }

  // The frames since the last ones (one at a wake a frame; more after a calm spell that input
  // ended early), at most a batch: after a stall the game takes a few long steps.
  void run_frames(uint64_t now) {
    const uint64_t count = std::clamp<uint64_t>((now - last_ + period_ / 2) / period_, 1, kCalmBatch);
    next_frame_ += count * period_;
    // After a stall the next frame is a frame from now, not a burst to catch up.
    if (next_frame_ <= now) next_frame_ = now + period_;
    const float dt = std::clamp(static_cast<float>((now - last_) / freq_ / static_cast<double>(count)), 0.0f, kMaxDt);
    last_ = now;
    ++wakes_;
    for (uint64_t i = 0; i < count; ++i) {
      ++frame_no_;
      const rt::Framebuffer* fb = host_.frame(dt);
      if (fb && fb->width != rt::kDesignWidth * frame_scale_) fb = nullptr;  // not of the texture's size
      if (fb && d_.texture) {
        const RowBand band = changed_rows(*fb, sent_);
        upload(d_.texture.get(), *fb, band);
        changed_ = changed_.joined(band);
        if (!band.empty()) show_again_ = true;
        earlier_picture_ = previous_picture_;
        previous_picture_ = last_picture_;
        last_picture_ = frame_no_;
      }
    }
  }

  void present() {
    show_again_ = false;
    ++presents_;
    present_picture(d_.renderer.get(), d_.texture.get(), box_, keeps_surface_ && !show_all_, changed_);
    show_all_ = false;
    changed_ = {};
    if (presents_ == 1 && options_.print_timings) {
      const auto ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - options_.started);
      std::printf("first frame shown after %.1f ms\n", ms.count());
      std::fflush(stdout);
    }
    if (!audio_) audio_ = std::make_unique<AudioOutput>(mixer_, log_);
    sounds_.first_frame_shown();
  }

  Display& d_;
  GameHost& host_;
  rt::Renderer* drawing_;  // null when the presenter is another kind: it stays at design size
  int forced_scale_ = 0;   // RITMORA_SCALE, for trying 2x on a screen that is not HiDPI
  int frame_scale_ = 1;    // of the texture and the frames sent to it
  SoundLoader& sounds_;
  rt::Mixer& mixer_;
  bool all_sounds_;
  std::unique_ptr<AudioOutput>& audio_;
  const RunOptions& options_;
  rt::Log& log_;

  PointerMap pointer_;
  Letterbox box_;
  bool nearest_ = false;
  bool have_scale_mode_ = false;
  bool mouse_down_ = false;
  bool touching_ = false;  // a finger holds the pointer
  SDL_FingerID finger_ = 0;
  bool running_ = true;

  // The window shows a picture again only when the game drew a new one, or when the old one was
  // lost (an expose, a resize, a reset device); between frames the loop sleeps until an event
  // comes or the next frame is due, so a screen that stands still costs almost nothing.
  bool show_again_ = true;
  // What the window's picture needs: everything (it was lost, or the bars changed), or only the
  // rows that changed since the last present. SDL's software renderer keeps the window's surface
  // between presents, so there the rest need not be copied again; GL's back buffer is not kept.
  bool show_all_ = true;
  bool keeps_surface_ = false;
  RowBand changed_;
  std::vector<uint8_t> sent_;  // the pixels in the texture

  const double freq_ = static_cast<double>(SDL_GetPerformanceFrequency());
  uint64_t last_ = SDL_GetPerformanceCounter();
  uint64_t next_frame_ = last_;
  const uint64_t period_ = static_cast<uint64_t>(freq_ * kFrameSeconds);
  // Frames run, the last frame at which input came and the last three at which a new picture
  // was made.
  uint64_t frame_no_ = 0, last_input_ = 0, wakes_ = 0, presents_ = 0;
  uint64_t last_picture_ = 0, previous_picture_ = 0, earlier_picture_ = 0;
};

}  // namespace

int run_window(const RunOptions& options, rt::Log& log) {
  // The sounds are read (or made) while the display starts up.
  std::error_code ec;
  rt::make_private_folders(options.folders.cache, ec);
  SoundLoader sounds(options.folders.cache);
  int rc = 0;
  std::unique_ptr<Display> display = open_display(options, log, rc);
  if (!display) return rc;

  auto store = rt::open_sqlite_store(options.folders.data, &log);
  mark(options, "store");

  const uint64_t seed = options.seed ? *options.seed : fresh_seed();
  log.info("seed " + std::to_string(seed));
  rt::SeededRandom random(seed);

  rt::Mixer mixer;
  const bool all_sounds = sounds.take_first(mixer.clips());
  mark(options, "sounds");
  DesktopDevice device(options.folders.cache);
  rt::Services services{&random, &mixer, &device, &log};
  auto app = std::make_unique<rt::App>(*store, services);
  std::unique_ptr<rt::Presenter> presenter = make_presenter();
  mark(options, "fonts");
  if (!presenter) presenter = std::make_unique<rt::Renderer>();
  app->set_presenter(presenter.get());
  // Every press answers with a click, whatever the button does.
  app->set_press_feedback([&mixer](rt::Object&) { mixer.play_once("click"); });
  register_scenes(*app);
  const std::string scene = options.scene.empty() ? first_scene() : options.scene;
  if (!app->has_scene(scene)) {
    std::fprintf(stderr, "ritmora: no scene named \"%s\"\n", scene.c_str());
    app->shutdown();
    app.reset();  // before the presenter it draws with
    return 2;
  }

  // The sheet draws with its own text engine: the game's presenter keeps its own to itself.
  rt::TextEngine sheet_text;
  if (!sheet_text.ok()) log.warning("share sheet fonts: " + sheet_text.error());
  ShareSheet sheet(rt::default_theme(), sheet_text,
                   [](const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; });
  GameHost host(*app, device, sheet);
  // The sound card is opened once the first picture shows: looking for it can take a tenth
  // of a second (longer without one), and the mixer keeps the voices until it comes.
  std::unique_ptr<AudioOutput> audio;

  app->load_scene_now(scene);
  mark(options, "scene");
  // Shown once the sounds are made and the scene is built, so it never stands there empty.
  SDL_ShowWindow(display->window.get());
  mark(options, "shown");
  SDL_StartTextInput();

  WindowLoop(*display, host, dynamic_cast<rt::Renderer*>(presenter.get()), sounds, mixer, all_sounds, audio, options, log)
      .run();

  // A sheet still open gets its answer before the store's last commit.
  host.escape();
  app->shutdown();
  SDL_StopTextInput();
  audio.reset();  // the device stops calling into the mixer before anything goes
  app.reset();
  presenter.reset();
  store.reset();
  return 0;
}

}  // namespace ritmora::desktop
