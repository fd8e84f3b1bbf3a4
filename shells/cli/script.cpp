// The driver's script language: one command a line, run between frames.
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "runtime/render/png.h"
#include "runtime/render/renderer.h"
#include "runtime/services/ads.h"
#include "scenes/registry.h"
#include "shells/cli/driver.h"
#include "shells/cli/monkey.h"
#include "shells/cli/screen_dump.h"
#include "shells/cli/script_words.h"

namespace ritmora::cli {

using namespace words;

float checked_frame_time(double seconds) {
  if (!(seconds >= 1e-6 && seconds <= 10.0))
    throw ScriptError("the frame time must lie between 0.000001 and 10 seconds");
  return static_cast<float>(seconds);
}

namespace {

class Runner {
 public:
  Runner(Session& s, std::ostream& out) : s_(s), out_(out) {}

  // Needs at least one token. run_script sees to that by skipping blank lines before it tokenizes.
  void run(const std::vector<Token>& t) {
    const std::string& cmd = t[0].text;
    auto it = commands().find(cmd);
    if (it == commands().end()) throw ScriptError("unknown command " + cmd);
    args_ = &t;
    (this->*(it->second))();
  }

 private:
  using Command = void (Runner::*)();
  static const std::map<std::string, Command>& commands() {
    static const std::map<std::string, Command> table = {
        {"frames", &Runner::cmd_frames}, {"wait", &Runner::cmd_wait},     {"dt", &Runner::cmd_dt},
        {"press", &Runner::cmd_press},   {"type", &Runner::cmd_type},     {"slide", &Runner::cmd_slide},
        {"tap", &Runner::cmd_tap},       {"call", &Runner::cmd_call},     {"show", &Runner::cmd_show},
        {"hide", &Runner::cmd_hide},     {"reveal", &Runner::cmd_reveal}, {"set", &Runner::cmd_set},
        {"del", &Runner::cmd_del},       {"wipe", &Runner::cmd_wipe},     {"get", &Runner::cmd_get},
        {"expect", &Runner::cmd_expect}, {"rng", &Runner::cmd_rng},       {"network", &Runner::cmd_network},
        {"focus", &Runner::cmd_focus},   {"share", &Runner::cmd_share},   {"restart", &Runner::cmd_restart},
        {"load", &Runner::cmd_load},     {"screen", &Runner::cmd_screen}, {"screenshot", &Runner::cmd_screenshot},
        {"ad", &Runner::cmd_ad},         {"scroll", &Runner::cmd_scroll}, {"check", &Runner::cmd_check},
        {"disk", &Runner::cmd_disk},     {"watch", &Runner::cmd_watch},
    };
    return table;
  }

  // ---- arguments
  const Token& arg(std::size_t i) const {
    // Index 0 is the command word, so argument numbers in messages start at 1, as a script writer
    // counts them.
    if (i >= args_->size()) throw ScriptError("missing argument " + std::to_string(i));
    return (*args_)[i];
  }
  void arity(std::size_t n) const {
    // n leaves out the command word: arity(2) wants three tokens. Extra words are refused as well
    // as missing ones.
    if (args_->size() != n + 1)
      throw ScriptError((*args_)[0].text + " takes " + std::to_string(n) + " argument" + (n == 1 ? "" : "s"));
  }
  const std::string& text_arg(std::size_t i) const {
    if (!arg(i).quoted) throw ScriptError("argument " + std::to_string(i) + " must be a quoted text");
    return arg(i).text;
  }

  // Asked of the session at each use, so the Runner itself holds no App across a restart.
  rt::App& app() { return s_.app(); }

 public:
  int64_t frames_watched() const { return frames_watched_; }

 private:
  // One frame at the session's frame time; with `watch` on, the frame is then judged (frame
  // `i` of the `n` the line runs).
  void step(int64_t i = 1, int64_t n = 1) {
    app().frame(s_.options().dt);
    if (!watching_) return;
    ++frames_watched_;
    const std::string broken = broken_frame_invariant(s_);
    if (!broken.empty())
      throw ExpectationFailed("every invariant holding after each frame",
                              "after frame " + std::to_string(i) + " of " + std::to_string(n) + ": " + broken);
  }

  // ---- naming objects
  // CTRL or CTRL@PATH: the first controller of the class, or the one on that object.
  rt::Controller* find_controller(const std::string& spec) {
    // The first '@' divides the two: Shop@Canvas/Shop looks for class Shop on the object
    // Canvas/Shop.
    auto at = spec.find('@');
    if (at == std::string::npos) return app().find_controller(spec);
    return app().find_controller(spec.substr(0, at), spec.substr(at + 1));
  }

  rt::Controller* controller(const std::string& spec) {
    rt::Controller* c = find_controller(spec);
    if (!c) throw ScriptError("no controller " + spec + " in scene " + app().scene_name());
    return c;
  }

  // Tries the readings in a fixed order: a '#' means TAG#INDEX and settles it, then an object
  // path, then a controller with or without a field. A path thus wins over a controller spelled
  // the same way. It throws when nothing fits, so commands use the result without a test.
  rt::Object& object(const std::string& spec) {
    if (auto hash = spec.find('#'); hash != std::string::npos) {
      std::string tag = spec.substr(0, hash);
      int32_t i = parse_int(spec.substr(hash + 1));
      const auto& list = app().find_tag(tag);
      // Indexes count from 0, so Row#2 is the third object carrying Row. The sign is tested first,
      // because a negative number cast to size_t would become huge.
      if (i < 0 || static_cast<std::size_t>(i) >= list.size())
        throw ScriptError("no object " + spec + " (" + std::to_string(list.size()) + " carry the tag)");
      return *list[static_cast<std::size_t>(i)];
    }
    if (rt::Object* o = app().find_path(spec)) return *o;
    // CTRL, CTRL@PATH, CTRL.FIELD, CTRL@PATH.FIELD, CTRL.FIELD[i]
    std::string head = spec, field;
    // -1 stands for a field named without [i]; the message below also uses it to leave the
    // brackets out.
    int index = -1;
    // The field follows the last dot.
    if (auto dot = spec.rfind('.'); dot != std::string::npos) {
      head = spec.substr(0, dot);
      field = spec.substr(dot + 1);
      if (auto br = field.find('['); br != std::string::npos) {
        if (field.back() != ']') throw ScriptError("malformed list index in " + spec);
        // For Shop.rows[2], field is "rows[2]" with br at 4 and size 7, so one character from
        // position 5 is read: index 2. The next line then cuts field down to "rows".
        index = parse_int(field.substr(br + 1, field.size() - br - 2));
        field = field.substr(0, br);
      }
    }
    rt::Controller* c = find_controller(head);
    if (!c) throw ScriptError("no object or controller " + spec + " in scene " + app().scene_name());
    if (field.empty()) return c->object();
    rt::Object* o = c->field_object(field, index);
    if (!o)
      throw ScriptError(c->class_name() + " has no bound field " + field +
                        (index >= 0 ? "[" + std::to_string(index) + "]" : ""));
    return *o;
  }

  // Looks for a process-wide value under the full name first, then for CTRL.FIELD split at the
  // last dot. Unlike object, it returns null when nothing matches, since get goes on to the store
  // while set and expect word their own error.
  const rt::ValueRef* value(const std::string& name) {
    if (const rt::ValueRef* v = app().process_value(name)) return v;
    auto dot = name.rfind('.');
    if (dot == std::string::npos) return nullptr;
    rt::Controller* c = find_controller(name.substr(0, dot));
    return c ? c->value(name.substr(dot + 1)) : nullptr;
  }

  // The variant holds pointers into the running game, so this reads the value as it is now. The
  // leading word names its type, as in "int 3" or "flag true".
  static std::string show_value(const rt::ValueRef& v) {
    struct V {
      std::string operator()(int32_t* p) const { return "int " + std::to_string(*p); }
      std::string operator()(float* p) const { return "float " + format_float(*p); }
      std::string operator()(bool* p) const { return std::string("flag ") + (*p ? "true" : "false"); }
      std::string operator()(std::string* p) const { return "str " + quote(*p); }
    };
    return std::visit(V{}, v);
  }

  // The value's own type decides how the text is read. Parsing comes before the assignment, so a
  // text that does not fit throws and leaves the old value in place.
  void set_value(const rt::ValueRef& v, const Token& t) {
    struct V {
      const Token& t;
      void operator()(int32_t* p) const { *p = parse_int(t.text); }
      void operator()(float* p) const { *p = parse_float(t.text); }
      void operator()(bool* p) const { *p = parse_flag(t.text); }
      void operator()(std::string* p) const { *p = t.text; }
    };
    std::visit(V{t}, v);
  }

  // Floats match within 0.001, so a value of one third meets 0.3333; the other kinds must be
  // equal. A text that does not parse as the value's type throws a script error and does not count
  // as a mismatch.
  bool value_equals(const rt::ValueRef& v, const Token& t) {
    struct V {
      const Token& t;
      bool operator()(int32_t* p) const { return *p == parse_int(t.text); }
      bool operator()(float* p) const { return std::abs(*p - parse_number(t.text)) <= 0.001; }
      bool operator()(bool* p) const { return *p == parse_flag(t.text); }
      bool operator()(std::string* p) const { return *p == t.text; }
    };
    return std::visit(V{t}, v);
  }

  // Puts kind and content in one string, so expect compares both at once: a stored text 5 gives
  // str "5" and cannot pass for int 5. A missing key has a form of its own, which neither kind can
  // produce.
  std::string store_entry(const std::string& key) {
    const rt::PrefValue* v = s_.store().find(key);
    if (!v) return "missing";
    if (auto* i = std::get_if<int32_t>(v)) return "int " + std::to_string(*i);
    return "str " + quote(std::get<std::string>(*v));
  }

  // ---- commands
  void cmd_frames() {
    arity(1);
    int32_t n = parse_int(arg(1).text);
    if (n < 0) throw ScriptError("frames takes a count of 0 or more");
    for (int32_t i = 0; i < n; ++i) step(i + 1, n);
  }
  void cmd_wait() {
    arity(1);
    const double seconds = parse_number(arg(1).text);
    if (!(seconds >= 0)) throw ScriptError("wait takes a time of 0 seconds or more");
    // As many frames as cover the time, counted up front so that no time can hang the script.
    const double dt = s_.options().dt;
    const double count = std::ceil(seconds / dt - 1e-6);
    if (count > INT32_MAX) throw ScriptError("wait " + arg(1).text + " takes more than 2^31 frames; raise dt");
    for (int32_t i = 0; i < static_cast<int32_t>(count); ++i) step(i + 1, static_cast<int64_t>(count));
  }
  void cmd_dt() {
    arity(1);
    s_.options().dt = checked_frame_time(parse_float(arg(1).text));
  }
  void cmd_press() {
    arity(1);
    rt::Object& o = object(arg(1).text);
    std::string why;
    if (!app().press(o, &why)) throw ScriptError("cannot press " + arg(1).text + ": " + why);
  }
  void cmd_type() {
    arity(2);
    rt::Object& o = object(arg(1).text);
    if (!o.input) throw ScriptError(arg(1).text + " is not a text input");
    o.input->set_text(text_arg(2));
  }
  // `scroll PATH PIXELS`: the wheel turned over the middle of an object (positive: down).
  void cmd_scroll() {
    arity(2);
    rt::Object& o = object(arg(1).text);
    const float pixels = parse_float(arg(2).text);
    const rt::PixelRect r = app().screen_rect(o);
    if (!o.visible() || r.empty()) throw ScriptError("cannot scroll over " + arg(1).text + ": it is not visible");
    app().wheel(r.x + r.w * 0.5f, r.y + r.h * 0.5f, pixels);
  }
  // `check`: the game is whole (see broken_invariant).
  void cmd_check() {
    arity(0);
    const std::string broken = broken_invariant(s_);
    if (!broken.empty()) throw ExpectationFailed("every invariant holding", broken);
  }
  // `watch` / `watch off`: from here on every frame is judged as it ends (see
  // broken_frame_invariant), not only when `check` asks.
  void cmd_watch() {
    if (args_->size() == 1) {
      watching_ = true;
      return;
    }
    arity(1);
    if (arg(1).text != "off" || arg(1).quoted) throw ScriptError("watch takes nothing or off");
    watching_ = false;
  }
  void cmd_slide() {
    arity(2);
    rt::Object& o = object(arg(1).text);
    if (!o.slider) throw ScriptError(arg(1).text + " is not a slider");
    o.slider->set_value(parse_float(arg(2).text));
  }
  void cmd_tap() {
    arity(1);
    std::string why;
    if (!app().tap(object(arg(1).text), &why)) throw ScriptError("cannot tap " + arg(1).text + ": " + why);
  }
  void cmd_call() {
    if (args_->size() != 3 && args_->size() != 4) throw ScriptError("call takes CTRL OP [ARG]");
    rt::Controller* c = controller(arg(1).text);
    const std::string& op = arg(2).text;
    bool ok;
    if (args_->size() == 3)
      ok = c->call(op);
    else if (arg(3).quoted)
      ok = c->call(op, arg(3).text);
    else
      ok = c->call(op, parse_int(arg(3).text));
    if (!ok) throw ScriptError(c->class_name() + " has no operation " + op + " taking that argument");
  }
  void cmd_show() {
    arity(1);
    object(arg(1).text).show();
  }
  void cmd_hide() {
    arity(1);
    object(arg(1).text).hide();
  }
  void cmd_reveal() {
    arity(1);
    for (rt::Object* o = &object(arg(1).text); o; o = o->parent()) o->show();
  }
  void cmd_set() {
    if (args_->size() == 4 && arg(1).text == "int" && !arg(1).quoted) {
      s_.store().set_int(arg(2).text, parse_int(arg(3).text));
    } else if (args_->size() == 4 && arg(1).text == "str" && !arg(1).quoted) {
      s_.store().set_string(arg(2).text, text_arg(3));
    } else if (args_->size() == 3) {
      const rt::ValueRef* v = value(arg(1).text);
      if (!v) throw ScriptError("no value " + arg(1).text);
      set_value(*v, arg(2));
    } else {
      throw ScriptError("set takes int KEY V, str KEY \"TEXT\" or VALUE V");
    }
  }
  void cmd_del() {
    arity(1);
    s_.store().remove(arg(1).text);
  }
  void cmd_wipe() {
    arity(0);
    s_.store().remove_all();
  }
  void cmd_get() {
    arity(1);
    if (!arg(1).quoted) {
      if (const rt::ValueRef* v = value(arg(1).text)) {
        out_ << arg(1).text << " = " << show_value(*v) << "\n";
        return;
      }
    }
    out_ << arg(1).text << " = " << store_entry(arg(1).text)
         << std::endl;  // flushed: a watcher reads it as the frame went by
  }
  void cmd_rng() {
    if (args_->size() < 3) throw ScriptError("rng takes int|float and at least one value");
    const std::string& kind = arg(1).text;
    for (std::size_t i = 2; i < args_->size(); ++i) {
      if (kind == "int")
        s_.random().queue_int(parse_int(arg(i).text));
      else if (kind == "float")
        s_.random().queue_float(parse_float(arg(i).text));
      else
        throw ScriptError("rng takes int or float");
    }
  }
  void cmd_network() {
    arity(1);
    if (arg(1).text != "on" && arg(1).text != "off") throw ScriptError("network takes on or off");
    s_.device().set_network(arg(1).text == "on");
  }
  void cmd_disk() {
    arity(1);
    const std::string& how = arg(1).text;
    using Fault = rt::SqliteBackend::WriteFault;
    if (how == "full")
      s_.set_write_fault(Fault::disk_full);
    else if (how == "read-only")
      s_.set_write_fault(Fault::read_only);
    else if (how == "ok")
      s_.set_write_fault(Fault::none);
    else
      throw ScriptError("disk takes full, read-only or ok");
  }
  void cmd_focus() {
    arity(1);
    if (arg(1).text != "lost" && arg(1).text != "gained") throw ScriptError("focus takes lost or gained");
    app().set_focus(arg(1).text == "gained");
  }
  void cmd_share() {
    arity(1);
    const std::string& how = arg(1).text;
    if (how != "done" && how != "cancel") throw ScriptError("share takes done or cancel");
    rt::ShareResult r{how == "done" ? "Shared" : "Dismissed", how == "done" ? "Clipboard" : ""};
    if (!s_.device().finish_share(r)) throw ScriptError("no share sheet is open");
  }
  // `restart lost-save` / `restart empty-save`: the save file is found gone or emptied at the
  // next start, as a full disk or a cleaning tool leaves it; its good copy stays.
  void cmd_restart() {
    if (args_->size() == 1) return s_.restart();
    arity(1);
    const std::string& how = arg(1).text;
    if (how != "lost-save" && how != "empty-save") throw ScriptError("restart takes nothing, lost-save or empty-save");
    const std::filesystem::path db = std::filesystem::path(s_.options().data_dir) / "ritmora.db";
    s_.restart([&] {
      std::error_code ec;
      for (const char* suffix : {"-wal", "-shm"}) std::filesystem::remove(db.string() + suffix, ec);
      if (how == "lost-save")
        std::filesystem::remove(db, ec);
      else
        std::ofstream(db, std::ios::trunc);
    });
  }
  void cmd_load() {
    arity(1);
    if (!app().has_scene(arg(1).text)) throw ScriptError("no scene named " + arg(1).text);
    app().load_scene_now(arg(1).text);
  }
  void cmd_screen() {
    arity(0);
    dump_screen(app(), out_);
  }
  // `screenshot FILE`, or `screenshot FILE --scale N`: the picture at N times the design size, as
  // a sharp screen shows it, drawn by a renderer of its own (the game's frame stays as it is).
  void cmd_screenshot() {
    if (args_->size() == 4 && arg(2).text == "--scale") {
      const int32_t scale = parse_int(arg(3).text);
      if (scale < 1 || scale > 4) throw ScriptError("--scale takes 1 to 4");
      if (!sharp_) sharp_ = ritmora::make_presenter();
      auto* r = dynamic_cast<rt::Renderer*>(sharp_.get());
      if (!r) throw ScriptError("this build draws no frames");
      r->set_scale(scale);
      r->present(app());
      std::string error;
      if (!rt::write_png(r->frame(), arg(1).text, false, &error)) throw ScriptError(error);
      return;
    }
    arity(1);
    if (!app().presenter()) throw ScriptError("this build draws no frames");
    app().presenter()->present(app());
    std::string error;
    if (!rt::write_png(app().framebuffer(), arg(1).text, false, &error)) throw ScriptError(error);
  }
  std::unique_ptr<rt::Presenter> sharp_;
  // The simulated ads: what is on screen, and ending it as a player would.
  rt::SimulatedAds& ads() {
    auto* sim = dynamic_cast<rt::SimulatedAds*>(&app().ads());
    if (!sim) throw ScriptError("this build's ads are not the simulation");
    return *sim;
  }
  static const char* ad_name(rt::SimulatedAds::Showing s) {
    switch (s) {
      case rt::SimulatedAds::Showing::none: return "none";
      case rt::SimulatedAds::Showing::interstitial: return "interstitial";
      case rt::SimulatedAds::Showing::rewarded: return "rewarded";
      case rt::SimulatedAds::Showing::placement: return "rewarded";
    }
    return "none";
  }
  void cmd_ad() {
    arity(1);
    const std::string& how = arg(1).text;
    rt::SimulatedAds& sim = ads();
    bool ended = false;
    if (how == "finish") {
      ended = sim.finish();
    } else if (how == "skip") {
      ended = sim.skip();
    } else if (how == "fail") {
      ended = sim.fail();
    } else {
      throw ScriptError("ad takes finish, skip or fail");
    }
    if (!ended) throw ScriptError("no ad on screen to " + how);
    // The ad's events reach the game on the next frame, as they would after a tap.
    step();
  }

  void cmd_expect();
  void expect_int();
  void expect_str();
  void expect_missing();
  void expect_shown();
  void expect_visible();
  void expect_pressable();
  void expect_text();
  void expect_value();
  void expect_count();
  void expect_pos();
  void expect_rect();
  void expect_rotation();
  void expect_anim();
  void expect_toggle();
  void expect_slider();
  void expect_played();
  void expect_volume();
  void expect_scene();
  void expect_opened();
  void expect_log();
  void expect_ad();

  Session& s_;
  std::ostream& out_;
  const std::vector<Token>* args_ = nullptr;
  bool watching_ = false;
  int64_t frames_watched_ = 0;
};

// An expectation that fails says what it wanted and what it found.
void check(bool ok, std::string expected, std::string found) {
  if (!ok) throw ExpectationFailed(std::move(expected), std::move(found));
}

// `expect WHAT ...`: one handler a kind of expectation.
void Runner::cmd_expect() {
  static const std::map<std::string, Command> kinds = {
      {"int", &Runner::expect_int},
      {"str", &Runner::expect_str},
      {"missing", &Runner::expect_missing},
      {"shown", &Runner::expect_shown},
      {"hidden", &Runner::expect_shown},
      {"visible", &Runner::expect_visible},
      {"invisible", &Runner::expect_visible},
      {"pressable", &Runner::expect_pressable},
      {"text", &Runner::expect_text},
      {"value", &Runner::expect_value},
      {"count", &Runner::expect_count},
      {"pos", &Runner::expect_pos},
      {"rect", &Runner::expect_rect},
      {"rotation", &Runner::expect_rotation},
      {"anim", &Runner::expect_anim},
      {"toggle", &Runner::expect_toggle},
      {"slider", &Runner::expect_slider},
      {"played", &Runner::expect_played},
      {"volume", &Runner::expect_volume},
      {"scene", &Runner::expect_scene},
      {"opened", &Runner::expect_opened},
      {"log", &Runner::expect_log},
      {"ad", &Runner::expect_ad},
  };
  const std::string& what = arg(1).text;
  auto it = kinds.find(what);
  if (it == kinds.end()) throw ScriptError("unknown expectation " + what);
  (this->*(it->second))();
}

void Runner::expect_int() {
  arity(3);
  std::string found = store_entry(arg(2).text);
  check(found == "int " + std::to_string(parse_int(arg(3).text)), "int " + arg(3).text, found);
}

void Runner::expect_str() {
  arity(3);
  std::string found = store_entry(arg(2).text);
  std::string want = "str " + quote(text_arg(3));
  check(found == want, want, found);
}

void Runner::expect_missing() {
  arity(2);
  std::string found = store_entry(arg(2).text);
  check(found == "missing", "missing", found);
}

// shown or hidden
void Runner::expect_shown() {
  const std::string& what = arg(1).text;
  arity(2);
  bool shown = object(arg(2).text).shown();
  check(shown == (what == "shown"), what, shown ? "shown" : "hidden");
}

// visible or invisible
void Runner::expect_visible() {
  const std::string& what = arg(1).text;
  arity(2);
  bool vis = object(arg(2).text).visible();
  check(vis == (what == "visible"), what, vis ? "visible" : "invisible");
}

void Runner::expect_pressable() {
  arity(2);
  rt::Object& o = object(arg(2).text);
  std::string why;
  rt::PixelRect r = app().screen_rect(o);
  bool ok = o.button && o.visible() && o.button->interactable && !r.empty() &&
            app().hit_test(r.x + r.w * 0.5f, r.y + r.h * 0.5f) == &o;
  if (!ok) {
    if (!o.button)
      why = "not a button";
    else if (!o.visible())
      why = "not visible";
    else if (!o.button->interactable)
      why = "not pressable";
    else if (r.empty())
      why = "scrolled out of view";
    else {
      rt::Object* top = app().hit_test(r.x + r.w * 0.5f, r.y + r.h * 0.5f);
      why = "covered by " + (top ? top->path() : std::string("nothing"));
    }
  }
  check(ok, "pressable", why);
}

void Runner::expect_text() {
  arity(3);
  rt::Object& o = object(arg(2).text);
  std::string found;
  if (o.label)
    found = o.label->text;
  else if (o.input)
    found = o.input->text;
  else if (o.button) {
    // A button without a caption of its own shows its child label's.
    found = o.button->caption;
    if (found.empty()) {
      for (const auto& c : o.children()) {
        if (c->label) {
          found = c->label->text;
          break;
        }
      }
    }
  } else
    throw ScriptError(arg(2).text + " has no text");
  check(found == text_arg(3), quote(text_arg(3)), quote(found));
}

void Runner::expect_value() {
  arity(3);
  const rt::ValueRef* v = value(arg(2).text);
  if (!v) throw ScriptError("no value " + arg(2).text);
  check(value_equals(*v, arg(3)), arg(3).text, show_value(*v));
}

void Runner::expect_count() {
  arity(3);
  std::size_t n = app().find_tag(arg(2).text).size();
  check(static_cast<int64_t>(n) == parse_int(arg(3).text), arg(3).text, std::to_string(n));
}

void Runner::expect_pos() {
  arity(4);
  rt::Vec3 p = object(arg(2).text).position();
  double x = parse_number(arg(3).text), y = parse_number(arg(4).text);
  check(std::abs(p.x - x) <= 0.001 && std::abs(p.y - y) <= 0.001, format_float(x) + " " + format_float(y),
        format_float(p.x) + " " + format_float(p.y));
}

void Runner::expect_rect() {
  arity(6);
  const rt::PixelRect r = object(arg(2).text).pixel_rect();
  const double want[4] = {parse_number(arg(3).text), parse_number(arg(4).text), parse_number(arg(5).text),
                          parse_number(arg(6).text)};
  const double have[4] = {r.x, r.y, r.w, r.h};
  bool same = true;
  for (int i = 0; i < 4; ++i) same = same && std::abs(want[i] - have[i]) <= 0.5;
  auto show = [](const double* v) {
    return format_float(v[0]) + " " + format_float(v[1]) + " " + format_float(v[2]) + " " + format_float(v[3]);
  };
  check(same, show(want), show(have));
}

void Runner::expect_rotation() {
  arity(3);
  double r = object(arg(2).text).rotation(), want = parse_number(arg(3).text);
  check(std::abs(r - want) <= 0.001, format_float(want), format_float(r));
}

void Runner::expect_anim() {
  arity(4);
  rt::Object& o = object(arg(2).text);
  if (!o.animator) throw ScriptError(arg(2).text + " has no animator");
  bool v = o.animator->get_bool(arg(3).text);
  check(v == parse_flag(arg(4).text), arg(4).text, v ? "true" : "false");
}

void Runner::expect_toggle() {
  arity(3);
  rt::Object& o = object(arg(2).text);
  if (!o.toggle) throw ScriptError(arg(2).text + " is not a toggle");
  if (arg(3).text != "on" && arg(3).text != "off") throw ScriptError("expect toggle takes on or off");
  check(o.toggle->on == (arg(3).text == "on"), arg(3).text, o.toggle->on ? "on" : "off");
}

void Runner::expect_slider() {
  arity(3);
  rt::Object& o = object(arg(2).text);
  if (!o.slider) throw ScriptError(arg(2).text + " is not a slider");
  const double want = parse_number(arg(3).text);
  check(std::abs(o.slider->value() - want) <= 0.001, format_float(want), format_float(o.slider->value()));
}

void Runner::expect_played() {
  arity(3);
  int n = s_.audio().plays(arg(2).text);
  check(n == parse_int(arg(3).text), arg(3).text, std::to_string(n));
}

void Runner::expect_volume() {
  arity(3);
  double want = parse_number(arg(3).text);
  double v = arg(2).text == "global" ? s_.audio().global_volume() : s_.audio().player_volume(arg(2).text);
  check(std::abs(v - want) <= 0.001, format_float(want), format_float(v));
}

void Runner::expect_scene() {
  arity(2);
  check(app().scene_name() == arg(2).text, arg(2).text, app().scene_name());
}

void Runner::expect_opened() {
  arity(2);
  const auto& opened = s_.device().opened();
  std::string last = opened.empty() ? "nothing" : quote(opened.back());
  check(!opened.empty() && opened.back() == text_arg(2), quote(text_arg(2)), last);
}

void Runner::expect_log() {
  arity(2);
  check(s_.log().contains(text_arg(2)), "a log line containing " + quote(text_arg(2)),
        s_.log().lines().empty() ? "no log lines" : "last line " + quote(s_.log().lines().back().text));
}

void Runner::expect_ad() {
  arity(2);
  const std::string& want = arg(2).text;
  if (want != "none" && want != "interstitial" && want != "rewarded")
    throw ScriptError("expect ad takes none, interstitial or rewarded");
  std::string found = ad_name(ads().showing());
  check(found == want, want, found);
}

}  // namespace

// Runs a script up to its first failure and returns 0 when it reaches the end, 1 for an unmet
// expectation and 2 for an error. One Runner serves the whole script, and the effects of earlier
// lines stay when a later one fails.
int run_script(Session& session, std::istream& in, std::ostream& out, std::ostream& err) {
  Runner runner(session, out);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    // Counted before blank and comment lines are skipped, so the number in a message matches the
    // one an editor shows.
    ++number;
    // A byte-order mark that an editor put before the first line is no part of it.
    if (number == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
    if (line.find('\0') != std::string::npos) {
      err << "line " << number << ": a NUL byte is no part of a script (write \\x00 in a text)\n";
      return 2;
    }
    std::size_t first = line.find_first_not_of(" \t\r");
    // A comment takes a whole line: '#' counts only as the first character after blanks. Later in
    // the line it belongs to the command, as in press Row#1.
    if (first == std::string::npos || line[first] == '#') continue;
    try {
      std::vector<Token> tokens = tokenize(line);
      runner.run(tokens);
    } catch (const ExpectationFailed& f) {
      // This handler must stay ahead of the general one: ExpectationFailed is a std::exception
      // too, and the other order would return 2 for it.
      err << "line " << number << ": " << line << "\n  expected: " << f.expected << "\n  found:    " << f.found << "\n";
      return 1;
    } catch (const std::exception& e) {
      // Also catches standard exceptions thrown by the game code a command runs, so these end the
      // script with exit 2 as well.
      err << "line " << number << ": " << line << "\n  error: " << e.what() << "\n";
      return 2;
    }
  }
  return 0;
}

// Holds the Runner, whose type is local to this file, so the class declaration needs no more than
// the name Impl.
struct LineRunner::Impl {
  Impl(Session& s, std::ostream& out) : runner(s, out) {}
  Runner runner;
};

LineRunner::LineRunner(Session& session, std::ostream& out) : impl_(std::make_unique<Impl>(session, out)) {}
// Defined here because the unique_ptr can delete Impl only where its type is complete.
LineRunner::~LineRunner() = default;

// Returns the same codes as run_script, with the reason put in *why if the caller gave one; on
// success *why is left alone. Blank lines and comments are skipped in run_script and not here, so
// the line must hold a command.
int LineRunner::run(const std::string& line, std::string* why) {
  try {
    // The temporary token list lives to the end of this statement, which covers the time the
    // Runner points at it.
    impl_->runner.run(tokenize(line));
    return 0;
  } catch (const ExpectationFailed& f) {
    if (why) *why = "expected " + f.expected + ", found " + f.found;
    return 1;
  } catch (const std::exception& e) {
    if (why) *why = e.what();
    return 2;
  }
}

int64_t LineRunner::frames_watched() const { return impl_->runner.frames_watched(); }

// Gives code outside this file the same quoting, so a script line written with it reads back
// through tokenize as the same text.
std::string quote_text(const std::string& text) { return quote(text); }

}  // namespace ritmora::cli
