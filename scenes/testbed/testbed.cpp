#include "scenes/testbed/testbed.h"

#include "runtime/app/context.h"
#include "runtime/services/audio.h"
#include "runtime/services/device.h"
#include "runtime/services/log.h"
#include "runtime/services/random.h"

namespace ritmora::testbed {

namespace {

// Values that live for one run of the program.
struct BenchValues {
  int32_t loads = 0;  // scene starts seen by `sayac`
  // The table gets the address of loads, not a copy, so this struct must stay where it is for as
  // long as the table is read.
  void expose(rt::ValueTable& t) { t.emplace_back("bench.loads", &loads); }
};

// Counts presses and frames, and shows the count.
class Sayac : public rt::Controller {
 public:
  Sayac() : Controller("sayac") {
    field("etiket", etiket);
    // Two operations share the name artir, one plain and one with an int: the artir button passes
    // no number and adds 1, while besartir passes 5 and adds 5.
    op("artir", [this] { ++count; });
    op_int("artir", [this](int32_t n) { count += n; });
    op_text("yaz", [this](const std::string& s) { text = s; });
    op("sonra", [this] { invoke("artir", 0.5f); });
    op("ikinci", [this] { app().load_scene(kOtherSceneName); });
    op("zar", [this] { zar = app().random().uniform_int(1, 6, "bench die"); });
    op("ondalik", [this] { ondalik = app().random().uniform_float(0.7f, 1.2f, "bench speed"); });
    op("oyna", [this] { app().audio().play_once("click"); });
    op("sessiz", [this] {
      // Two separate levels are set in one press, the global one and that of the player muzik, the
      // name build() gives its music object.
      app().audio().set_global_volume(0.25f);
      app().audio().set_player_volume("muzik", 0.5f);
    });
    op("ac", [this] { app().device().open_address("https://example.com/ritmora"); });
    op("paylas", [this] {
      // The callback captures this, so the controller must still exist when the result arrives.
      app().device().share(rt::ShareRequest{false, {}, "Paylaş", "Ritmora", "Merhaba"},
                           [this](const rt::ShareResult& r) { app().log().info("share ended: " + r.result); });
    });
    op("yuru", [this] { yuruyen->animator->set_bool("walk", true); });
    // The slider's action in build() passes no number, so the value is read from the slider
    // itself.
    op("sesayarla", [this] { app().audio().set_global_volume(ses->slider->value()); });
    expose("count", count);
    expose("frames", frames);
    expose("text", text);
    expose("focus", focus);
    expose("zar", zar);
    expose("ondalik", ondalik);
    expose("ag", ag);
    // Unlike etiket, these two fields are registered with a third argument: build_other() also has
    // a Sayac but adds no object of either name.
    field("yuruyen", yuruyen, true);
    field("ses", ses, true);
  }
  // count begins at 0 in each new Sayac, while loads is held by the process and goes on across
  // scene loads.
  void start() override { ++app().process<BenchValues>().loads; }
  void update() override {
    ++frames;
    // The operations only change count; the label follows here, at the next update. It is written
    // through etiket each frame, so a scene with a Sayac needs an object of that name with a
    // label.
    etiket->label->text = std::to_string(count);
    ag = app().device().network_reachable();
  }
  void on_focus(bool f) override { focus = f; }

  rt::Object* etiket = nullptr;
  rt::Object* yuruyen = nullptr;
  rt::Object* ses = nullptr;
  int32_t count = 0;
  int32_t zar = 0;
  float ondalik = 0;
  bool ag = true;
  int32_t frames = 0;
  std::string text;
  bool focus = true;
};

// Turns its object in steps over several frames, as the prize wheel does.
class Donen : public rt::Controller {
 public:
  Donen() : Controller("donen") {
    op("don", [this] { start_routine(spin()); });
    expose("steps", steps);
    expose("done", done);
  }
  rt::Routine spin() {
    done = false;
    // Four steps of 22.5 make a turn of 90. A wait follows each step, the last one included, so
    // done turns true only after four waits, 1 second in total. steps is not reset: a second full
    // run ends with it at 8.
    for (int i = 0; i < 4; ++i) {
      object().rotate(22.5f);
      ++steps;
      co_await rt::seconds(0.25f);
    }
    done = true;
  }
  int32_t steps = 0;
  bool done = false;
};

// Counts the collisions that begin with objects tagged "duser".
class Sinir : public rt::Controller {
 public:
  Sinir() : Controller("sinir") { expose("hits", hits); }
  void on_collision_begin(rt::Object& other) override {
    if (other.has_tag("duser")) {
      ++hits;
      // The drop is removed once it is counted, so landed drops do not pile up on the limit.
      app().remove(other);
    }
  }
  int32_t hits = 0;
};

// Drops copies of a falling template.
class Yagmur : public rt::Controller {
 public:
  Yagmur() : Controller("yagmur") {
    field("damla", damla);
    // Needs the template bound to damla. Copies start at height 4, above the limit that build()
    // puts at -4.5, and fall onto it.
    op("birak", [this] { app().instantiate(*damla, {0, 4, 0}); });
  }
  rt::Object* damla = nullptr;
};

// Removes itself when tapped.
class Dokun : public rt::Controller {
 public:
  Dokun() : Controller("dokun") {}
  void on_tap() override { app().remove(object()); }
};

}  // namespace

void build(rt::Scene& scene) {
  scene.app()->process<BenchValues>();
  rt::Object& root = scene.root();
  rt::Object& canvas = root.add("Canvas");
  canvas.place({0, 0, 540, 960}).add_panel(rt::PanelStyle::screen);
  auto& sayac = canvas.add_controller<Sayac>();
  canvas.add("etiket").place({170, 40, 200, 60}).add_label("0").style = rt::TextStyle::title;
  rt::Object& artir = canvas.add("artir").place({170, 120, 200, 70});
  artir.add_button("Artır").actions = {rt::Action::call(&sayac, "artir")};
  canvas.add("besartir").place({170, 200, 200, 70}).add_button("+5").actions = {rt::Action::call(&sayac, "artir", 5)};
  canvas.add("sonra").place({170, 280, 200, 70}).add_button("Sonra").actions = {rt::Action::call("sayac", "sonra")};
  canvas.add("ikinci").place({170, 360, 200, 70}).add_button("İkinci sahne").actions = {
      rt::Action::call("sayac", "ikinci")};
  canvas.add("kapali").place({20, 440, 200, 70}).add_button("Kapalı").interactable = false;
  canvas.add("isim").place({170, 520, 200, 60}).add_input().placeholder = "İsim";
  rt::Object& ses = canvas.add("ses").place({170, 600, 200, 40});
  ses.add_slider().on_change = {rt::Action::call(&sayac, "sesayarla")};
  canvas.add("cal").place({20, 120, 140, 60}).add_button("Çal").actions = {rt::Action::call(&sayac, "oyna")};
  canvas.add("dondur").place({20, 200, 140, 60}).add_button("Döndür").actions = {rt::Action::call("donen", "don")};
  canvas.add("dil")
      .place({20, 760, 500, 80})
      .add_label("Türkçe: Çağrı, Gülşen, İlkay, Şule, Öykü\nEnglish: the quick brown fox");
  // A panel that covers the "ortulu" button when shown.
  canvas.add("ortulu").place({300, 440, 200, 70}).add_button("Örtülü");
  rt::Object& ortu = canvas.add("ortu").place({280, 420, 240, 110});
  ortu.add_panel(rt::PanelStyle::overlay);
  ortu.hide();
  canvas.add("ac").place({20, 680, 200, 60}).add_button("Örtüyü aç").actions = {rt::Action::show(&ortu)};

  rt::Object& wheel = root.add("cark");
  wheel.local_position = {1.5f, 3.5f, 0};
  wheel.size = {96, 96};
  wheel.add_image("icon_fame");
  wheel.add_controller<Donen>();
  // The 21 portraits, to look at.
  rt::Object& gallery = root.add("galeri");
  gallery.place({0, 0, 540, 960}).add_panel(rt::PanelStyle::screen);
  for (int n = 1; n <= 21; ++n) {
    float x = 16 + static_cast<float>((n - 1) % 4) * 130;
    float y = 20 + static_cast<float>((n - 1) / 4) * 140;
    rt::Object& p = gallery.add("g" + std::to_string(n)).place({x, y, 118, 118});
    p.add_image("portrait" + std::to_string(n));
  }
  gallery.add("kapat").place({170, 870, 200, 64}).add_button("Kapat").actions = {rt::Action::hide(&gallery)};
  gallery.hide();
  canvas.add("galeriac").place({20, 280, 140, 60}).add_button("Portreler").actions = {rt::Action::show(&gallery)};

  rt::Object& field = root.add("alan");
  auto& yagmur = field.add_controller<Yagmur>();
  field.add_template("damla", [](rt::Object& d) {
    d.tag("duser");
    d.add_body().gravity_scale = 1;
    d.add_collider({0.4f, 0.4f});
    d.size = {38, 38};
    d.add_controller<Dokun>();
  });
  (void)yagmur;
  rt::Object& limit = field.add("limit");
  limit.local_position = {0, -4.5f, 0};
  limit.add_collider({6, 0.02f});
  limit.add_controller<Sinir>();

  root.add("yuruyen").add_animator();

  rt::Object& music = root.add("muzik");
  music.add_audio("anases", true);
  music.hide();
}

// Gives the scene its own Sayac and an etiket label for it to write to. The geri button adds one
// to this scene's count and loads no scene.
void build_other(rt::Scene& scene) {
  rt::Object& canvas = scene.root().add("Canvas");
  canvas.place({0, 0, 540, 960}).add_panel(rt::PanelStyle::screen);
  auto& sayac = canvas.add_controller<Sayac>();
  canvas.add("etiket").place({170, 40, 200, 60}).add_label("0");
  canvas.add("geri").place({170, 120, 200, 70}).add_button("Geri").actions = {rt::Action::call(&sayac, "artir")};
}

}  // namespace ritmora::testbed
