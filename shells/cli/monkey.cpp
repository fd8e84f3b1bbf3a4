#include "shells/cli/monkey.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <unordered_map>
#include <variant>
#include <vector>

#include "game/core/anahtarlar.h"
#include "game/data/cekirdek_tablolari.h"
#include "runtime/render/label_spec.h"
#include "runtime/render/text.h"
#include "runtime/scene/object.h"
#include "runtime/ui/theme.h"
#include "shells/cli/driver.h"

namespace ritmora::cli {

namespace {

bool live(const rt::Object& o) { return !o.removed() && !o.is_template() && !o.in_template() && o.visible(); }

// Whether a press in the middle of the object reaches it (nothing covers it, it is on screen).
bool reachable(rt::App& app, rt::Object& o) {
  const rt::PixelRect r = app.screen_rect(o);
  if (r.empty()) return false;
  return app.hit_test(r.x + r.w * 0.5f, r.y + r.h * 0.5f) == &o;
}

void each_live(rt::App& app, const std::function<void(rt::Object&)>& visit) {
  if (!app.has_loaded_scene()) return;
  app.scene().root().walk([&](rt::Object& o) {
    if (live(o)) visit(o);
  });
}

// Labels are measured with the fonts and type sizes the renderer draws them with. A label that
// did not change since it last fitted is not measured again.
class LabelCheck {
 public:
  std::string first_overflow(rt::App& app) {
    if (!fonts_.ok()) return {};
    std::string found;
    each_live(app, [&](rt::Object& o) {
      if (!found.empty() || !o.label || o.label->text.empty()) return;
      const rt::Label& l = *o.label;
      const rt::PixelRect r = o.pixel_rect();
      std::ostringstream key;
      key << l.text << '\x1f' << r.x << ',' << r.y << ',' << r.w << ',' << r.h << ',' << static_cast<int>(l.style)
          << l.wrap << l.fit << l.bold << l.player_text;
      auto it = fitted_.find(o.serial());
      if (it != fitted_.end() && it->second == key.str()) return;
      const rt::TextLayout lay = fonts_.layout(l.text, rt::label_spec(l, rt::default_theme()), r.w, r.h);
      const bool leaves = lay.cut || lay.width() > r.w + 1.0f || lay.height() > r.h + 1.0f;
      if (leaves) {
        std::ostringstream why;
        why << "the text of " << o.path() << " (" << quote_text(l.text.substr(0, 80)) << ") leaves its box " << r.w
            << "x" << r.h << (lay.cut ? ": cut short" : "");
        found = why.str();
        return;
      }
      fitted_[o.serial()] = key.str();
    });
    return found;
  }

 private:
  rt::TextEngine fonts_;
  std::unordered_map<uint64_t, std::string> fitted_;
};

LabelCheck& label_check() {
  static LabelCheck check;
  return check;
}

std::string stored_kind_mismatch(rt::PrefStore& store) {
  for (const anahtar::Bilgi& b : anahtar::kAnahtarlar) {
    const rt::PrefValue* v = store.find(b.ad);
    if (!v) continue;
    const bool is_int = std::holds_alternative<int32_t>(*v);
    if (is_int != (b.tur == anahtar::Tur::sayi)) {
      return "the stored key " + std::string(b.ad) + " holds " + (is_int ? "an int" : "a text") + " but is " +
             (is_int ? "a text" : "an int") + " key";
    }
  }
  return {};
}

}  // namespace

bool something_pressable(rt::App& app) {
  bool found = false;
  each_live(app, [&](rt::Object& o) {
    if (found) return;
    if ((o.button && o.button->takes_presses()) || o.input) found = reachable(app, o);
  });
  return found;
}

std::string broken_invariant(Session& session) {
  rt::App& app = session.app();
  if (!something_pressable(app)) return "a dead end: no visible button or text field can be pressed";
  if (std::string s = label_check().first_overflow(app); !s.empty()) return s;
  return stored_kind_mismatch(session.store());
}

std::string broken_frame_invariant(Session& session) {
  if (std::string s = stored_kind_mismatch(session.store()); !s.empty()) return s;
  rt::App& app = session.app();
  if (!app.has_loaded_scene()) return {};
  if (rt::Object* hub = app.find_path("oyunMain"); hub && hub->visible()) {
    const rt::PrefStore& st = session.store();
    if (st.get(anahtar::para) < 0) return "para is " + std::to_string(st.get(anahtar::para)) + " with the hub shown";
    // Values only the rules write: the week counts up from 1, and the chart rank that fame drives
    // stays within the chart.
    if (st.has(anahtar::hafta) && st.get(anahtar::hafta) < 1)
      return "hafta is " + std::to_string(st.get(anahtar::hafta)) + " with the hub shown";
    if (st.has(anahtar::siralama) && (st.get(anahtar::siralama) < 1 || st.get(anahtar::siralama) > tablo::kSiralamaTaban))
      return "siralama is " + std::to_string(st.get(anahtar::siralama)) + " with the hub shown";
  }
  return {};
}

namespace {

class Monkey {
 public:
  Monkey(Session& s, const MonkeyOptions& o) : s_(s), runner_(s, sink_), rng_(o.seed) {}

  // One action as a script line (or several: a frame time and frames).
  std::vector<std::string> next() {
    const int roll = pick(0, 999);
    if (roll < 5) return {"restart"};
    if (roll < 6) return {pick(0, 1) ? "restart lost-save" : "restart empty-save"};
    if (roll < 10 && s_.device().share_open()) return {pick(0, 1) ? "share done" : "share cancel"};
    if (roll < 250) return frames();
    if (roll < 320) {
      if (auto l = type(); !l.empty()) return {l};
    } else if (roll < 370) {
      if (auto l = slide(); !l.empty()) return {l};
    } else if (roll < 420) {
      if (auto l = tap(); !l.empty()) return {l};
    } else if (roll < 470) {
      if (auto l = scroll(); !l.empty()) return {l};
    }
    if (auto l = press(); !l.empty()) return {l};
    return frames();
  }

  int run(const std::string& line, std::string* why) {
    const int rc = runner_.run(line, why);
    hold_presenter();
    return rc;
  }
  int64_t frames_watched() const { return runner_.frames_watched(); }

  // Frames are not drawn while the monkey plays (a screen that moves would be drawn at every
  // one of them); the screen is drawn after every 25th action instead, which still lets the
  // renderer meet what the monkey made.
  void hold_presenter() {
    if (rt::Presenter* p = s_.app().presenter()) {
      presenter_ = p;
      s_.app().set_presenter(nullptr);
    }
  }
  void draw() {
    if (presenter_) presenter_->present(s_.app());
  }

  // A second at the usual frame time.
  std::vector<std::string> one_second() {
    std::vector<std::string> lines;
    if (dt_ != kUsualDt) lines.push_back("dt " + std::string(kUsualDt));
    dt_ = kUsualDt;
    lines.push_back("frames 60");
    return lines;
  }

 private:
  int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

  // The objects that can be named by their path (the driver takes the first of equal names).
  std::vector<rt::Object*> candidates(const std::function<bool(rt::Object&)>& fits) {
    std::vector<rt::Object*> out;
    each_live(s_.app(), [&](rt::Object& o) {
      if (fits(o) && s_.app().find_path(o.path()) == &o) out.push_back(&o);
    });
    return out;
  }
  rt::Object* any(const std::vector<rt::Object*>& list) {
    if (list.empty()) return nullptr;
    return list[static_cast<std::size_t>(pick(0, static_cast<int>(list.size()) - 1))];
  }

  std::vector<std::string> frames() {
    static const char* const kTimes[] = {"0.016667", "0.016667", "0.016667", "0.033333", "0.1", "0.25", "1", "0.001"};
    std::vector<std::string> lines;
    const std::string dt = kTimes[pick(0, 7)];
    if (dt != dt_) lines.push_back("dt " + dt);
    dt_ = dt;
    lines.push_back("frames " + std::to_string(pick(1, 40)));
    return lines;
  }
  std::string press() {
    rt::App& app = s_.app();
    rt::Object* o = any(
        candidates([&](rt::Object& c) { return c.button && c.button->takes_presses() && reachable(app, c); }));
    return o ? "press " + o->path() : std::string();
  }
  std::string type() {
    rt::App& app = s_.app();
    rt::Object* o = any(candidates([&](rt::Object& c) { return c.input && reachable(app, c); }));
    return o ? "type " + o->path() + " " + quote_text(random_text()) : std::string();
  }
  std::string slide() {
    rt::Object* o = any(candidates([](rt::Object& c) { return c.slider != nullptr; }));
    if (!o) return {};
    const float lo = o->slider->min, hi = o->slider->max;
    const float v = lo + (hi - lo) * std::uniform_real_distribution<float>(-0.2f, 1.2f)(rng_);
    std::ostringstream l;
    l << "slide " << o->path() << " " << v;
    return l.str();
  }
  std::string tap() {
    rt::Object* o = any(candidates([](rt::Object& c) { return c.collider != nullptr; }));
    return o ? "tap " + o->path() : std::string();
  }
  std::string scroll() {
    rt::App& app = s_.app();
    rt::Object* o = any(candidates([&](rt::Object& c) { return c.scroll && !app.screen_rect(c).empty(); }));
    return o ? "scroll " + o->path() + " " + std::to_string(pick(-600, 600)) : std::string();
  }

  // What a player (or a paste) might put into a field: names, letters of other scripts, emoji,
  // broken sequences, control and direction characters, and now and then 10 KB of it.
  std::string random_text() {
    static const char* const kPieces[] = {"a",
                                          "Z",
                                          " ",
                                          "Ş",
                                          "ı",
                                          "İ",
                                          "ğ",
                                          "Ç",
                                          "ö",
                                          "é",
                                          "ß",
                                          "Ж",
                                          "中",
                                          "ا",
                                          "🔥",
                                          "👩‍🎤",
                                          "\xe2\x80\xae",
                                          "\xe2\x81\xa6",
                                          "\xc2\x85",
                                          "\n",
                                          "\t",
                                          "\x7f",
                                          "\x01",
                                          "\xc0\xaf",
                                          "\xed\xa0\x80",
                                          "\xf4\x90\x80\x80",
                                          "\xff",
                                          "\xe2\x82",
                                          "\\",
                                          "\"",
                                          "%s",
                                          "'; DROP TABLE prefs; --",
                                          "\xef\xbb\xbf"};
    constexpr int kCount = static_cast<int>(sizeof(kPieces) / sizeof(kPieces[0]));
    const int length = pick(0, 99) < 3 ? 10 * 1024 : pick(0, 30);
    std::string text;
    while (static_cast<int>(text.size()) < length) {
      if (pick(0, 9) == 0)
        text += static_cast<char>(pick(1, 255));
      else
        text += kPieces[pick(0, kCount - 1)];
    }
    return text;
  }

  Session& s_;
  std::ostringstream sink_;  // what `get` and the like print: nothing the monkey reads
  LineRunner runner_;
  std::mt19937_64 rng_;
  rt::Presenter* presenter_ = nullptr;  // the session's, held back from the App
  static constexpr const char* kUsualDt = "0.016667";
  std::string dt_ = kUsualDt;
};

}  // namespace

int run_monkey(Session& session, const MonkeyOptions& options, std::ostream& out, std::ostream& err) {
  const std::string replay = options.replay.empty() ? (std::filesystem::path(session.options().data_dir) /
                                                       ("monkey-" + std::to_string(options.seed) + ".rit"))
                                                          .string()
                                                    : options.replay;
  std::ofstream script(replay, std::ios::trunc);
  if (!script) {
    err << "cannot write the replay script " << replay << "\n";
    return 2;
  }
  auto fail = [&](int64_t action, const std::string& line, const std::string& why) {
    script << "check\n";
    script.flush();
    err << "monkey: seed " << options.seed << ", action " << action << ": " << line << "\n  " << why
        << "\n  replay: ritmora-cli --seed " << options.seed
        << (session.options().scene.empty() ? "" : " --scene " + session.options().scene) << " --data-dir EMPTY-FOLDER "
        << replay << "\n";
    return 1;
  };

  // The replay starts where the monkey did: on an empty store, the game just opened.
  script << "# args: --seed " << options.seed
         << (session.options().scene.empty() ? "" : " --scene " + session.options().scene) << "\n"
         << "# The monkey's actions, seed " << options.seed << "; every frame is judged as it ends, and the\n"
         << "# last line checks what broke after an action.\n";
  Monkey monkey(session, options);
  monkey.hold_presenter();
  std::string why;
  for (const char* line : {"watch", "dt 0.016667"}) {
    script << line << "\n";
    if (monkey.run(line, &why) != 0) return fail(0, line, why);
  }
  int64_t seconds_waited = 0;
  auto play = [&](int64_t action, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
      script << line << "\n";
      script.flush();  // a crash still leaves the script up to here
      if (monkey.run(line, &why) != 0) return fail(action, line, why);
    }
    return 0;
  };
  for (int64_t action = 1; action <= options.actions; ++action) {
    if (int rc = play(action, monkey.next())) return rc;
    if (action % 25 == 0) monkey.draw();
    // A screen with nothing to press may be a moment of an animation: time passes, up to ten
    // seconds, before it counts as a dead end.
    for (int waited = 0; waited < 10 && !something_pressable(session.app()); ++waited) {
      if (int rc = play(action, monkey.one_second())) return rc;
      ++seconds_waited;
    }
    if (std::string broken = broken_invariant(session); !broken.empty()) return fail(action, "(after it)", broken);
  }
  script << "check\n";
  out << "monkey: " << (session.options().scene.empty() ? std::string("first scene") : session.options().scene)
      << ", seed " << options.seed << ", " << options.actions << " actions, every invariant held ("
      << monkey.frames_watched() << " frames watched, " << seconds_waited
      << " seconds waited for a screen to become pressable)\n";
  return 0;
}

}  // namespace ritmora::cli
