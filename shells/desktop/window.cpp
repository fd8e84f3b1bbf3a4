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
#include <future>
#include <string_view>
#include <thread>

#include "runtime/app/app.h"
#include "runtime/audio/mixer.h"
#include "runtime/render/renderer.h"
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
  std::fprintf(stderr, "ritmora: no display found; run the headless driver instead: ritmora-cli --data-dir DIR SCRIPT\n");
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

// The game's sounds, on a thread of their own from the moment the game starts: all of them from
// the cache file, or, on a first start, the first screen's clips at once and the rest (written
// to the cache) once the first picture shows, while the game already runs.
class SoundLoader {
 public:
  explicit SoundLoader(std::string cache) : worker_([this, cache = std::move(cache)] { run(cache); }) {}
  ~SoundLoader() {
    if (!released_) go_.set_value(false);  // closed before the first picture: the rest is not needed
    if (worker_.joinable()) worker_.join();
  }
  SoundLoader(const SoundLoader&) = delete;
  SoundLoader& operator=(const SoundLoader&) = delete;

  // Waits for the clips the game starts with; true when they are all of them.
  bool take_first(rt::ClipLibrary& library) {
    auto [clips, all] = first_future_.get();
    library = std::move(clips);
    return all;
  }
  // The first picture is on the screen: the rest may take the machine's cores now.
  void first_frame_shown() {
    if (released_) return;
    released_ = true;
    go_.set_value(true);
  }
  // The rest, once made (without waiting); true when they were handed to the mixer.
  bool take_rest(rt::Mixer& mixer) {
    if (rest_future_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    const rt::ClipLibrary rest = rest_future_.get();
    for (const std::string& name : rest.names()) mixer.add_clip(name, rest.find(name));
    return true;
  }

 private:
  void run(const std::string& cache) {
    rt::ClipLibrary clips;
    if (scenes::load_game_sounds(clips, cache)) {
      first_.set_value({std::move(clips), true});
      return;
    }
    for (std::string_view name : scenes::first_screen_sounds()) clips.add(std::string(name), scenes::make_game_sound(name));
    first_.set_value({std::move(clips), false});
    if (!go_future_.get()) return;
    rt::ClipLibrary all;
    scenes::make_game_sounds(all, cache);
    rest_.set_value(std::move(all));
  }

  std::promise<std::pair<rt::ClipLibrary, bool>> first_;
  std::promise<rt::ClipLibrary> rest_;
  std::future<std::pair<rt::ClipLibrary, bool>> first_future_ = first_.get_future();
  std::future<rt::ClipLibrary> rest_future_ = rest_.get_future();
  std::promise<bool> go_;
  std::future<bool> go_future_ = go_.get_future();
  bool released_ = false;
  std::thread worker_;  // last: it starts once the promises exist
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

}  // namespace

int run_window(const RunOptions& options, rt::Log& log) {
  // The sounds are read (or made) while the display starts up.
  std::error_code ec;
  std::filesystem::create_directories(options.folders.cache, ec);
  SoundLoader sounds(options.folders.cache);
  // With --timings, how far the start has come at each step, on standard error.
  auto mark = [&options](const char* step) {
    if (!options.print_timings) return;
    const auto ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - options.started);
    std::fprintf(stderr, "start: %s at %.1f ms\n", step, ms.count());
  };

  install_stop_handlers();
  g_stop = 0;
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // ours close the game cleanly instead
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  choose_video_drivers();
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return no_display(log, SDL_GetError());
  mark("video");
  if (!shows_on_a_screen(SDL_GetCurrentVideoDriver())) {
    const std::string why = std::string("only the ") + SDL_GetCurrentVideoDriver() + " video driver is available";
    SDL_Quit();
    return no_display(log, why.c_str());
  }

  int ww = 0, wh = 0;
  initial_window_size(&ww, &wh);
  SdlPtr<SDL_Window> window(SDL_CreateWindow("Ritmora", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, ww, wh,
                                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
  mark("window");
  if (!window) {
    const int rc = no_display(log, SDL_GetError());
    SDL_Quit();
    return rc;
  }
  SDL_SetWindowMinimumSize(window.get(), rt::kDesignWidth / 4, rt::kDesignHeight / 4);
  std::string renderer_why;
  SdlPtr<SDL_Renderer> renderer(make_renderer(window.get(), renderer_why));
  SdlPtr<SDL_Texture> texture(renderer ? make_texture(renderer.get()) : nullptr);
  mark("renderer");
  // SDL_Quit frees windows, renderers and textures itself: ours must go first.
  auto close_sdl = [&] {
    texture.reset();
    renderer.reset();
    window.reset();
    SDL_Quit();
  };
  if (!renderer || !texture) {
    std::fprintf(stderr, "ritmora: cannot draw in the window: %s\n", SDL_GetError());
    close_sdl();
    return 1;
  }
  SDL_RendererInfo renderer_info{};
  if (SDL_GetRendererInfo(renderer.get(), &renderer_info) == 0) {
    log.info(std::string("window: ") + SDL_GetCurrentVideoDriver() + ", renderer " + renderer_info.name +
             ((renderer_info.flags & SDL_RENDERER_PRESENTVSYNC) ? " with vsync" : " without vsync") + " (" +
             renderer_why + ")");
  }

  auto store = rt::open_sqlite_store(options.folders.data, &log);
  mark("store");

  const uint64_t seed = options.seed ? *options.seed : fresh_seed();
  log.info("seed " + std::to_string(seed));
  rt::SeededRandom random(seed);

  rt::Mixer mixer;
  bool all_sounds = sounds.take_first(mixer.clips());
  mark("sounds");
  DesktopDevice device(options.folders.cache);
  rt::Services services{&random, &mixer, &device, &log};
  auto app = std::make_unique<rt::App>(*store, services);
  std::unique_ptr<rt::Presenter> presenter = make_presenter();
  mark("fonts");
  if (!presenter) presenter = std::make_unique<rt::Renderer>();
  app->set_presenter(presenter.get());
  // Every press answers with a click, whatever the button does.
  app->set_press_feedback([&mixer](rt::Object&) { mixer.play_once("click"); });
  register_scenes(*app);
  const std::string scene = options.scene.empty() ? first_scene() : options.scene;
  if (!app->has_scene(scene)) {
    std::fprintf(stderr, "ritmora: no scene named \"%s\"\n", scene.c_str());
    app->shutdown();
    app.reset();
    close_sdl();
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
  mark("scene");
  // Shown once the sounds are made and the scene is built, so it never stands there empty.
  SDL_ShowWindow(window.get());
  mark("shown");
  SDL_StartTextInput();

  PointerMap pointer(window.get(), renderer.get());
  Letterbox box;
  bool nearest = false;
  bool have_scale_mode = false;
  bool mouse_down = false;
  bool touching = false;  // a finger holds the pointer
  SDL_FingerID finger = 0;
  bool running = true;
  uint64_t presents = 0;

  const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
  uint64_t last = SDL_GetPerformanceCounter();

  auto refresh_box = [&] {
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer.get(), &ow, &oh);
    box = fit_letterbox(ow, oh);
    pointer.refresh(box);
    if (!have_scale_mode || box.nearest != nearest) {
      nearest = box.nearest;
      have_scale_mode = true;
      SDL_SetTextureScaleMode(texture.get(), nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    }
  };
  refresh_box();

  // The window shows a picture again only when the game drew a new one, or when the old one was
  // lost (an expose, a resize, a reset device); between frames the loop sleeps until an event
  // comes or the next frame is due, so a screen that stands still costs almost nothing.
  bool show_again = true;
  // What the window's picture needs: everything (it was lost, or the bars changed), or only the
  // rows that changed since the last present. SDL's software renderer keeps the window's surface
  // between presents, so there the rest need not be copied again; GL's back buffer is not kept.
  bool show_all = true;
  RowBand changed;
  std::vector<uint8_t> sent;  // the pixels in the texture
  const bool keeps_surface = renderer_info.name && SDL_strcasecmp(renderer_info.name, "software") == 0;
  uint64_t next_frame = last;
  const auto period = static_cast<uint64_t>(freq * kFrameSeconds);

  // Frames run, the last frame at which input came and the last three at which a new picture
  // was made.
  uint64_t frame_no = 0, last_input = 0, wakes = 0;
  uint64_t last_picture = 0, previous_picture = 0, earlier_picture = 0;

  while (running) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      // Keys, text, pointer, touch and the window's own events; not SDL's bookkeeping ones.
      if (e.type == SDL_WINDOWEVENT || (e.type >= SDL_KEYDOWN && e.type < SDL_CLIPBOARDUPDATE)) last_input = frame_no;
      switch (e.type) {
        case SDL_QUIT:
          running = false;
          break;
        case SDL_WINDOWEVENT:
          switch (e.window.event) {
            case SDL_WINDOWEVENT_FOCUS_GAINED: host.window_focus(true); break;
            case SDL_WINDOWEVENT_FOCUS_LOST: host.window_focus(false); break;
            case SDL_WINDOWEVENT_SIZE_CHANGED:
              refresh_box();
              show_again = show_all = true;
              break;
            case SDL_WINDOWEVENT_EXPOSED:
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_RESTORED: show_again = show_all = true; break;
            case SDL_WINDOWEVENT_CLOSE: running = false; break;
            default: break;
          }
          break;
        case SDL_MOUSEBUTTONDOWN:
          if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || touching) break;
          if (rt::Vec2 p = pointer.from_window(e.button.x, e.button.y); inside_design(p)) {
            mouse_down = true;
            host.pointer_down(p);
          }
          break;
        case SDL_MOUSEMOTION:
          if (e.motion.which != SDL_TOUCH_MOUSEID && mouse_down)
            host.pointer_move(pointer.from_window(e.motion.x, e.motion.y));
          break;
        case SDL_MOUSEBUTTONUP:
          if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouse_down) break;
          mouse_down = false;
          host.pointer_up(pointer.from_window(e.button.x, e.button.y));
          break;
        case SDL_MOUSEWHEEL: {
          if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
          int mx = 0, my = 0;
          SDL_GetMouseState(&mx, &my);
          const rt::Vec2 p = pointer.from_window(static_cast<float>(mx), static_cast<float>(my));
          float notches = e.wheel.preciseY;
          if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
          // Wheel up shows what is above: the list's offset goes down.
          if (inside_design(p) && notches != 0) host.wheel(p, -notches * kWheelStep);
          break;
        }
        case SDL_FINGERDOWN:
          if (touching || mouse_down) break;  // one pointer at a time, as the game expects
          if (rt::Vec2 p = pointer.from_touch(e.tfinger.x, e.tfinger.y); inside_design(p)) {
            touching = true;
            finger = e.tfinger.fingerId;
            host.pointer_down(p);
          }
          break;
        case SDL_FINGERMOTION:
          if (touching && finger == e.tfinger.fingerId) host.pointer_move(pointer.from_touch(e.tfinger.x, e.tfinger.y));
          break;
        case SDL_FINGERUP:
          if (touching && finger == e.tfinger.fingerId) {
            touching = false;
            host.pointer_up(pointer.from_touch(e.tfinger.x, e.tfinger.y));
          }
          break;
        case SDL_TEXTINPUT:
          host.text_typed(e.text.text);
          break;
        case SDL_KEYDOWN:
          switch (e.key.keysym.sym) {
            case SDLK_BACKSPACE: host.backspace(); break;
            case SDLK_ESCAPE: host.escape(); break;  // closes the share sheet; never quits
            case SDLK_F11:
              if (!e.key.repeat) {
                const bool full = SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP;
                SDL_SetWindowFullscreen(window.get(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
              }
              break;
            default: break;
          }
          break;
        case SDL_RENDER_DEVICE_RESET:
          texture.reset(make_texture(renderer.get()));
          have_scale_mode = false;
          refresh_box();
          host.invalidate();
          sent.clear();
          show_again = show_all = true;
          break;
        case SDL_RENDER_TARGETS_RESET:
          host.invalidate();
          sent.clear();
          show_again = show_all = true;
          break;
        default:
          break;
      }
    }
    if (g_stop) running = false;
    if (!running) break;

    if (!all_sounds) all_sounds = sounds.take_rest(mixer);
    const uint64_t now = SDL_GetPerformanceCounter();
    // A calm screen (no input for a while, nothing moving) is woken for its frames a few at a
    // time; the game still gets every frame, each its share of the time.
    const bool calm = frame_no - last_input > kCalmAfterFrames &&
                      (frame_no - last_picture > kCalmAfterFrames || last_picture - earlier_picture > kLivelyGap);
    const uint64_t due = calm ? next_frame + (kCalmBatch - 1) * period : next_frame;
    if (now < due) {
      // Asleep until an event arrives or the frames are due; the event stays queued.
      // Rounded up, so the loop wakes once and not again for the last fraction of a millisecond.
      const auto ticks = static_cast<uint64_t>(freq);
      const auto ms = static_cast<int>(((due - now) * 1000 + ticks - 1) / ticks);
      SDL_WaitEventTimeout(nullptr, std::max(ms, 1));
      continue;
    }
    // The frames since the last ones run (one at a wake a frame; more after a calm spell that
    // input ended early), at most a batch: after a stall the game takes a few long steps.
    const uint64_t frames_due = std::clamp<uint64_t>((now - last + period / 2) / period, 1, kCalmBatch);
    next_frame += frames_due * period;
    // After a stall the next frame is a frame from now, not a burst to catch up.
    if (next_frame <= now) next_frame = now + period;
    const float dt = std::clamp(static_cast<float>((now - last) / freq / static_cast<double>(frames_due)), 0.0f, kMaxDt);
    last = now;
    ++wakes;
    for (uint64_t i = 0; i < frames_due; ++i) {
      ++frame_no;
      if (const rt::Framebuffer* fb = host.frame(dt); fb && texture) {
        const RowBand band = changed_rows(*fb, sent);
        upload(texture.get(), *fb, band);
        changed = changed.joined(band);
        if (!band.empty()) show_again = true;
        earlier_picture = previous_picture;
        previous_picture = last_picture;
        last_picture = frame_no;
      }
    }
    if (!show_again) continue;
    show_again = false;
    ++presents;
    present_picture(renderer.get(), texture.get(), box, keeps_surface && !show_all, changed);
    show_all = false;
    changed = {};
    if (presents == 1 && options.print_timings) {
      const auto ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - options.started);
      std::printf("first frame shown after %.1f ms\n", ms.count());
      std::fflush(stdout);
    }
    if (!audio) audio = std::make_unique<AudioOutput>(mixer, log);
    sounds.first_frame_shown();
  }
  log.info("window: " + std::to_string(presents) + " frames shown");
  if (options.print_timings)
    std::fprintf(stderr, "window: %llu frames run, %llu woken for, %llu pictures shown\n",
                 static_cast<unsigned long long>(frame_no), static_cast<unsigned long long>(wakes),
                 static_cast<unsigned long long>(presents));

  // A sheet still open gets its answer before the store's last commit.
  host.escape();
  app->shutdown();
  SDL_StopTextInput();
  audio.reset();  // the device stops calling into the mixer before anything goes
  app.reset();
  presenter.reset();
  store.reset();
  close_sdl();
  return 0;
}

}  // namespace ritmora::desktop
