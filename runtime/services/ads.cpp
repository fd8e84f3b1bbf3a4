#include "runtime/services/ads.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "runtime/app/app.h"
#include "runtime/scene/controller.h"
#include "runtime/scene/object.h"
#include "runtime/services/device.h"

namespace rt {

namespace {

constexpr const char* kNoNetwork = "No network connection";
constexpr const char* kOverlayName = "adOverlay";
constexpr float kW = 540, kH = 960;

// The buttons of the sample ad on screen call back into the simulation.
class AdOverlayControl : public Controller {
 public:
  // Keeps the raw state pointer, so the state must outlive the overlay's buttons.
  explicit AdOverlayControl(SimulatedAds::State* s);
};

}  // namespace

// Everything the simulation holds. Ads made by create_banner / create_interstitial are owned by
// the game and tell the state when they go; timers and events hold only their alive flags.
struct SimulatedAds::State {
  struct Timer {
    float left;
    std::function<void(App&)> done;
  };
  struct Screen {
    Showing kind = Showing::none;
    float left = 0;          // seconds the ad still plays
    bool completed = false;  // played to its end
    bool skippable = false;
    std::string placement;
    std::shared_ptr<bool> interstitial_alive;
    InterstitialAd* interstitial = nullptr;
    // The sample ad's objects go with their scene: the token says whether they still exist.
    Object* overlay = nullptr;
    std::shared_ptr<const bool> overlay_alive;
    Object* countdown = nullptr;
    Object* note = nullptr;
    // A null overlay does not count as gone: an ad opened with no scene loaded has none and still
    // runs its time. The token is read before removed(), because the object may already be
    // deleted.
    bool overlay_gone() const { return overlay && (!*overlay_alive || overlay->removed()); }
  };
  struct Banner;

  Options options;
  std::vector<Timer> timers;
  std::vector<std::function<void()>> events;  // delivered at the next frame, in order
  Screen screen;
  App* app = nullptr;

  // The first service's shared rewarded video.
  bool video_loaded = false;
  bool video_loading = false;
  std::map<int, RewardedVideoListener> video_listeners;
  // The second service.
  std::map<int, PlacementListener> placement_listeners;
  std::map<std::string, bool> placement_ready;
  std::set<std::string> placement_preparing;
  bool placements_initialized = false;
  // One counter serves both services, so a token is never given out twice.
  int next_token = 1;
  // Not owned: each banner enters itself when made and takes itself out when destroyed.
  std::vector<Banner*> banners;
  // Members are destroyed in reverse order, so the two services go before the data they point to.
  std::unique_ptr<AdService> first_service;
  std::unique_ptr<PlacementService> second_service;

  // False until the first frame() call has set app.
  bool online() const { return app && app->device().network_reachable(); }
  void later(std::function<void()> e) { events.push_back(std::move(e)); }
  void after(float seconds, std::function<void(App&)> done) { timers.push_back({seconds, std::move(done)}); }

  template <class F>
  void each_video_listener(F&& f) {
    // A copy: a handler may add or remove listeners.
    std::vector<RewardedVideoListener> copy;
    // Token order is the order of registration. A listener removed by an earlier handler in the
    // same round still gets this event, because the copy holds it.
    for (auto& [token, l] : video_listeners) copy.push_back(l);
    for (auto& l : copy) f(l);
  }
  template <class F>
  void each_placement_listener(F&& f) {
    std::vector<PlacementListener> copy;
    for (auto& [token, l] : placement_listeners) copy.push_back(l);
    for (auto& l : copy) f(l);
  }

  // Takes a pointer to the callback member, so one function serves the events without arguments.
  // Listeners are gathered at delivery, so one added after the event was queued hears it too.
  void video_event(std::function<void()> RewardedVideoListener::*which) {
    later([this, which] {
      each_video_listener([&](RewardedVideoListener& l) {
        if (l.*which) (l.*which)();
      });
    });
  }

  void prepare_placement(const std::string& p) {
    if (!placement_preparing.insert(p).second) return;
    after(options.load_seconds, [this, p](App&) {
      placement_preparing.erase(p);
      if (!online()) {
        later([this] {
          each_placement_listener([](PlacementListener& l) {
            if (l.error) l.error(kNoNetwork);
          });
        });
        return;
      }
      placement_ready[p] = true;
      later([this, p] {
        each_placement_listener([&](PlacementListener& l) {
          if (l.ready) l.ready(p);
        });
      });
    });
  }

  // ---- the sample ad on screen ----
  void open_screen(Showing kind, float seconds, bool skippable);
  void close_screen();
  void end(bool completed, PlacementResult result);
  void tick_screen(float dt);
};

struct SimulatedAds::State::Banner {
  State* s = nullptr;
  BannerPosition position = BannerPosition::bottom;
  Object* strip = nullptr;
  std::shared_ptr<const bool> strip_alive;
  // False before the first load, after destroy(), and once the strip has gone with its scene.
  bool on_screen() const { return strip && *strip_alive && !strip->removed(); }
};

namespace {

AdOverlayControl::AdOverlayControl(SimulatedAds::State* s) : Controller("AdOverlay") {
  // Closing before the end forfeits what the ad would have given; skipping says so outright.
  op("close", [s] {
    if (s->screen.kind == SimulatedAds::Showing::none) return;
    // tick_screen() sets left to exactly 0 when the time is up. That is what lets an interstitial
    // through, since it is never marked completed.
    if (s->screen.left > 0 && !s->screen.completed) {
      s->end(false, PlacementResult::skipped);
    } else {
      s->end(true, PlacementResult::finished);
    }
  });
  op("skip", [s] {
    if (s->screen.kind != SimulatedAds::Showing::none) s->end(false, PlacementResult::skipped);
  });
}

Object& add_label(Object& parent, const char* name, PixelRect r, std::string text, TextStyle style, Tone tone) {
  Object& o = parent.add(name);
  // The rectangle is relative to the screen, not to the parent. place() works out the local offset
  // from where the parent is now, so the parent has to be placed first.
  Label& l = o.place(r).add_label(std::move(text));
  l.style = style;
  l.tone = tone;
  return o;
}

// Rounds up, so 0.2 still reads "1" and the count reaches "0" only when no time is left; negative
// values also read "0".
std::string whole_seconds(float s) { return std::to_string(static_cast<int>(std::ceil(std::max(0.0f, s)))); }

// With the 56 high strip, bottom starts at 960 - 56 = 904, and center, 320 wide, at (540 - 320) /
// 2 = 110 and (960 - 56) / 2 = 452. The return after the switch covers a value outside the enum.
PixelRect banner_rect(BannerPosition p) {
  constexpr float h = 56, w = 320;
  switch (p) {
    case BannerPosition::top: return {0, 0, kW, h};
    case BannerPosition::bottom: return {0, kH - h, kW, h};
    case BannerPosition::top_left: return {0, 0, w, h};
    case BannerPosition::top_right: return {kW - w, 0, w, h};
    case BannerPosition::bottom_left: return {0, kH - h, w, h};
    case BannerPosition::bottom_right: return {kW - w, kH - h, w, h};
    case BannerPosition::center: return {(kW - w) / 2, (kH - h) / 2, w, h};
  }
  return {0, kH - h, kW, h};
}

}  // namespace

void SimulatedAds::State::open_screen(Showing kind, float seconds, bool skippable) {
  screen = Screen{};
  screen.kind = kind;
  screen.left = seconds;
  screen.skippable = skippable;
  if (!app || !app->has_loaded_scene()) return;
  Object& root = app->scene().root();
  Object& o = root.add(kOverlayName);
  o.place({0, 0, kW, kH}).add_panel(PanelStyle::overlay);
  auto& control = o.add_controller<AdOverlayControl>(this);
  Object& card = o.add("adCard");
  // A rewarded video has no skip button, so its card ends above where that button would be.
  card.place({40, 250, 460, skippable ? 460.0f : 360.0f}).add_panel(PanelStyle::accent);
  add_label(card, "adTitle", {60, 276, 372, 50}, "ÖRNEK REKLAM · SAMPLE AD", TextStyle::title, Tone::gold);
  const char* what = kind == Showing::interstitial ? "Geçiş reklamı · Interstitial" : "Ödüllü video · Rewarded video";
  add_label(card, "adKind", {60, 330, 420, 30}, what, TextStyle::small, Tone::muted);
  screen.countdown = &add_label(card, "adCountdown", {60, 380, 420, 120}, whole_seconds(seconds), TextStyle::huge,
                                Tone::accent);
  const char* note = kind == Showing::interstitial ? "Reklam birazdan kapanabilir. · The ad can be closed shortly."
                                                   : "Ödül için sonuna kadar izle. · Watch to the end for the reward.";
  screen.note = &add_label(card, "adNote", {60, 510, 420, 60}, note, TextStyle::caption, Tone::normal);
  Object& close = card.add("adClose");
  Button& cb = close.place({440, 262, 48, 48}).add_button("✕");
  cb.style = ButtonStyle::icon;
  cb.actions = {Action::call(&control, "close")};
  if (skippable) {
    Object& skip = card.add("adSkip");
    Button& sb = skip.place({140, 600, 260, 70}).add_button("Geç · Skip");
    sb.style = ButtonStyle::secondary;
    sb.actions = {Action::call(&control, "skip")};
  }
  app->scene().resolve_subtree(o);
  screen.overlay = &o;
  screen.overlay_alive = o.alive_token();
}

void SimulatedAds::State::close_screen() {
  // The test keeps an overlay that went with its scene from being removed a second time.
  if (screen.overlay && app && !screen.overlay_gone()) app->remove(*screen.overlay);
  screen = Screen{};
}

// Ends the ad on screen: `completed` when it played to its end; `result` for a placement.
void SimulatedAds::State::end(bool completed, PlacementResult result) {
  const Screen was = screen;
  close_screen();
  switch (was.kind) {
    case Showing::none: return;
    case Showing::interstitial:
      if (*was.interstitial_alive) {
        later([was] {
          if (*was.interstitial_alive && was.interstitial->events.closed) was.interstitial->events.closed();
        });
      }
      return;
    case Showing::rewarded:
      // The reward comes as the video reaches its end; an early close grants nothing.
      if (completed && !was.completed) {
        later([this] {
          each_video_listener([](RewardedVideoListener& l) {
            if (l.rewarded) l.rewarded("Reward", 1.0);
          });
        });
      }
      video_event(&RewardedVideoListener::closed);
      return;
    case Showing::placement: {
      const PlacementResult r = completed ? PlacementResult::finished : result;
      const std::string p = was.placement;
      later([this, p, r] {
        each_placement_listener([&](PlacementListener& l) {
          if (l.finished) l.finished(p, r);
        });
      });
      prepare_placement(p);
      return;
    }
  }
}

void SimulatedAds::State::tick_screen(float dt) {
  if (screen.kind == Showing::none) return;
  if (screen.overlay_gone()) {
    // The scene went (a load) while the ad was up: it ends as closed early.
    screen.overlay = nullptr;
    end(false, PlacementResult::failed);
    return;
  }
  if (screen.left <= 0) return;
  screen.left -= dt;
  if (screen.countdown && screen.countdown->label) screen.countdown->label->text = whole_seconds(screen.left);
  if (screen.left > 0) return;
  screen.left = 0;
  if (screen.kind == Showing::rewarded && !screen.completed) {
    screen.completed = true;
    later([this] {
      each_video_listener([](RewardedVideoListener& l) {
        if (l.rewarded) l.rewarded("Reward", 1.0);
      });
    });
  }
  if (screen.kind != Showing::interstitial) screen.completed = true;
  if (screen.countdown && screen.countdown->label) screen.countdown->label->text = "✓";
  if (screen.note && screen.note->label) {
    screen.note->label->text = screen.kind == Showing::interstitial ? "Kapatabilirsin. · You can close it now."
                                                                    : "Ödül kazanıldı! · Reward earned!";
  }
}

// ---------------------------------------------------------------- the first service's ads

namespace {

class SimBanner : public BannerAd {
 public:
  SimBanner(SimulatedAds::State* s, BannerPosition p) : s_(s) {
    banner_.s = s;
    banner_.position = p;
    s_->banners.push_back(&banner_);
  }
  ~SimBanner() override {
    destroy();
    *alive_ = false;
    s_->banners.erase(std::remove(s_->banners.begin(), s_->banners.end(), &banner_), s_->banners.end());
  }
  void load(const AdRequest&) override {
    s_->after(s_->options.load_seconds, [this, alive = alive_](App& app) {
      if (!*alive) return;
      if (!s_->online()) {
        s_->later([this, alive] {
          if (*alive && events.failed_to_load) events.failed_to_load(kNoNetwork);
        });
        return;
      }
      // A banner shows as soon as it has loaded: a strip at its position.
      if (!banner_.on_screen() && app.has_loaded_scene()) {
        Object& o = app.scene().root().add("adBanner");
        o.place(banner_rect(banner_.position)).add_panel(PanelStyle::banner);
        Object& l = o.add("adBannerText");
        l.place(banner_rect(banner_.position)).add_label("ÖRNEK REKLAM · SAMPLE AD").style = TextStyle::caption;
        banner_.strip = &o;
        banner_.strip_alive = o.alive_token();
      }
      s_->later([this, alive] {
        if (*alive && events.loaded) events.loaded();
      });
    });
  }
  void destroy() override {
    if (banner_.on_screen() && s_->app) s_->app->remove(*banner_.strip);
    banner_.strip = nullptr;
  }

 private:
  SimulatedAds::State* s_;
  SimulatedAds::State::Banner banner_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

class SimInterstitial : public InterstitialAd {
 public:
  explicit SimInterstitial(SimulatedAds::State* s) : s_(s) {}
  ~SimInterstitial() override {
    *alive_ = false;
    if (s_->screen.kind == SimulatedAds::Showing::interstitial && s_->screen.interstitial == this) s_->close_screen();
  }
  void load(const AdRequest&) override {
    s_->after(s_->options.load_seconds, [this, alive = alive_](App&) {
      if (!*alive) return;
      if (!s_->online()) {
        s_->later([this, alive] {
          if (*alive && events.failed_to_load) events.failed_to_load(kNoNetwork);
        });
        return;
      }
      loaded_ = true;
      s_->later([this, alive] {
        if (*alive && events.loaded) events.loaded();
      });
    });
  }
  bool is_loaded() const override { return loaded_; }
  void show() override {
    if (!loaded_ || s_->screen.kind != SimulatedAds::Showing::none) return;
    loaded_ = false;
    s_->open_screen(SimulatedAds::Showing::interstitial, s_->options.interstitial_seconds, true);
    s_->screen.interstitial = this;
    s_->screen.interstitial_alive = alive_;
    s_->later([this, alive = alive_] {
      if (*alive && events.opened) events.opened();
    });
  }
  void destroy() override { loaded_ = false; }

 private:
  SimulatedAds::State* s_;
  bool loaded_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

class SimRewarded : public RewardedVideo {
 public:
  explicit SimRewarded(SimulatedAds::State* s) : s_(s) {}
  void load(const AdRequest&, const std::string&) override {
    if (s_->video_loaded || s_->video_loading) return;  // the one object loads once at a time
    s_->video_loading = true;
    s_->after(s_->options.load_seconds, [this](App&) {
      s_->video_loading = false;
      if (!s_->online()) {
        s_->later([this] {
          s_->each_video_listener([](RewardedVideoListener& l) {
            if (l.failed_to_load) l.failed_to_load(kNoNetwork);
          });
        });
        return;
      }
      s_->video_loaded = true;
      s_->video_event(&RewardedVideoListener::loaded);
    });
  }
  bool is_loaded() const override { return s_->video_loaded; }
  void show() override {
    if (!s_->video_loaded || s_->screen.kind != SimulatedAds::Showing::none) return;
    s_->video_loaded = false;
    s_->open_screen(SimulatedAds::Showing::rewarded, s_->options.video_seconds, false);
    s_->video_event(&RewardedVideoListener::opened);
    s_->video_event(&RewardedVideoListener::started);
  }
  int add_listener(RewardedVideoListener l) override {
    const int t = s_->next_token++;
    s_->video_listeners[t] = std::move(l);
    return t;
  }
  void remove_listener(int token) override { s_->video_listeners.erase(token); }

 private:
  SimulatedAds::State* s_;
};

class SimFirst : public AdService {
 public:
  explicit SimFirst(SimulatedAds::State* s) : s_(s), video_(s) {}
  void initialize(const std::string&) override {}
  std::unique_ptr<BannerAd> create_banner(const std::string&, BannerPosition p) override {
    return std::make_unique<SimBanner>(s_, p);
  }
  std::unique_ptr<InterstitialAd> create_interstitial(const std::string&) override {
    return std::make_unique<SimInterstitial>(s_);
  }
  RewardedVideo& rewarded_video() override { return video_; }

 private:
  SimulatedAds::State* s_;
  SimRewarded video_;
};

class SimSecond : public PlacementService {
 public:
  explicit SimSecond(SimulatedAds::State* s) : s_(s) {}
  int add_listener(PlacementListener l) override {
    const int t = s_->next_token++;
    s_->placement_listeners[t] = std::move(l);
    return t;
  }
  void remove_listener(int token) override { s_->placement_listeners.erase(token); }
  void initialize(const std::string&, bool) override {
    if (s_->placements_initialized) {
      // Already set up: a newcomer hears of the placements that are ready.
      for (const auto& entry : s_->placement_ready) {
        if (!entry.second) continue;
        const std::string p = entry.first;
        s_->later([this, p] {
          s_->each_placement_listener([&](PlacementListener& l) {
            if (l.ready) l.ready(p);
          });
        });
      }
      return;
    }
    s_->placements_initialized = true;
    for (const std::string& p : s_->options.placements) {
      s_->placement_ready[p] = false;
      s_->prepare_placement(p);
    }
  }
  void show(const std::string& placement) override {
    auto it = s_->placement_ready.find(placement);
    if (it == s_->placement_ready.end() || !it->second || s_->screen.kind != SimulatedAds::Showing::none) {
      // A known placement that is not ready (its load failed) is asked for again.
      if (it != s_->placement_ready.end() && !it->second) s_->prepare_placement(placement);
      s_->later([this, placement] {
        s_->each_placement_listener([&](PlacementListener& l) {
          if (l.error) l.error("Placement " + placement + " is not ready");
        });
      });
      return;
    }
    it->second = false;
    s_->open_screen(SimulatedAds::Showing::placement, s_->options.video_seconds, true);
    s_->screen.placement = placement;
    s_->later([this, placement] {
      s_->each_placement_listener([&](PlacementListener& l) {
        if (l.started) l.started(placement);
      });
    });
  }

 private:
  SimulatedAds::State* s_;
};

}  // namespace

// ---------------------------------------------------------------- SimulatedAds

SimulatedAds::SimulatedAds() : SimulatedAds(Options{}) {}

SimulatedAds::SimulatedAds(Options options) : state_(std::make_unique<State>()) {
  state_->options = std::move(options);
  // The services keep this raw pointer; it stays good because the state sits on the heap.
  state_->first_service = std::make_unique<SimFirst>(state_.get());
  state_->second_service = std::make_unique<SimSecond>(state_.get());
}

SimulatedAds::~SimulatedAds() = default;

AdService& SimulatedAds::first() { return *state_->first_service; }
PlacementService& SimulatedAds::second() { return *state_->second_service; }

void SimulatedAds::frame(App& app, float dt) {
  State& s = *state_;
  s.app = &app;
  s.tick_screen(dt);
  // Timers that are due, then every event that is waiting, in the order they came.
  std::vector<State::Timer> due;
  for (auto& t : s.timers) t.left -= dt;
  // Stable, so timers due in the same frame fire in the order they were started.
  auto split = std::stable_partition(s.timers.begin(), s.timers.end(), [](const State::Timer& t) { return t.left > 0; });
  due.assign(std::make_move_iterator(split), std::make_move_iterator(s.timers.end()));
  // Due timers leave the list before any runs, so a callback that starts a timer changes neither
  // the loop nor its own first wait.
  s.timers.erase(split, s.timers.end());
  for (auto& t : due) t.done(app);
  std::vector<std::function<void()>> events;
  // Swapped out, so events queued by these handlers wait for the next frame, while those queued by
  // the timers above go out now. With a load time of 1 and steps of 0.25, the fourth frame both
  // ends the load and reports it.
  events.swap(s.events);
  for (auto& e : events) e();
}

SimulatedAds::Showing SimulatedAds::showing() const { return state_->screen.kind; }

bool SimulatedAds::finish() {
  if (state_->screen.kind == Showing::none) return false;
  // Counts as played to the end however much time is left, so a rewarded video pays out.
  state_->end(true, PlacementResult::finished);
  return true;
}

bool SimulatedAds::skip() {
  if (state_->screen.kind == Showing::none) return false;
  // Works for a rewarded video too, though it has no skip button: it closes, and time not played
  // earns no reward.
  state_->end(false, PlacementResult::skipped);
  return true;
}

bool SimulatedAds::fail() {
  if (state_->screen.kind == Showing::none) return false;
  // Only a placement passes the failed result on; an interstitial or rewarded video just reports
  // closed, as after skip().
  state_->end(false, PlacementResult::failed);
  return true;
}

int SimulatedAds::banners_shown() const {
  int n = 0;
  // Banners that are made but not yet loaded are in the list and count as 0.
  for (auto* b : state_->banners) n += b->on_screen() ? 1 : 0;
  return n;
}

// Also 0 when no ad is up, so ask showing() to tell that from an ad waiting to be closed.
float SimulatedAds::seconds_left() const { return state_->screen.left; }

}  // namespace rt
