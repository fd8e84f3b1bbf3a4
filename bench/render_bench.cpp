// The renderer's costs: a full redraw of a busy screen, a frame in which nothing changed, and
// start-up to the first frame (font loading included).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "runtime/app/app.h"
#include "runtime/render/renderer.h"
#include "runtime/services/audio.h"
#include "runtime/services/device.h"
#include "runtime/services/log.h"
#include "runtime/services/random.h"
#include "runtime/store/pref_store.h"

namespace {

// Joins two strings; literal + std::string trips a false -Wrestrict warning in GCC 12.
std::string join(std::string a, const std::string& b) { return a.append(b); }

// App with an in-memory store and recording services.
struct Game {
  rt::RecordingLog log;
  rt::SeededRandom random{3};
  rt::RecordingAudio audio;
  rt::RecordingDevice device{"/tmp"};
  std::unique_ptr<rt::PrefStore> store = rt::PrefStore::in_memory();
  rt::App app{*store, rt::Services{&random, &audio, &device, &log}};
};

void register_sprites(rt::SpriteLibrary& lib) {
  rt::Bitmap cover(96, 96);
  for (int y = 0; y < 96; ++y) {
    for (int x = 0; x < 96; ++x) {
      uint8_t* p = cover.pixel(x, y);
      p[0] = static_cast<uint8_t>(x * 2);
      p[1] = static_cast<uint8_t>(y * 2);
      p[2] = 180;
      p[3] = 255;
    }
  }
  lib.add("cover", std::move(cover));
  lib.add_painter("disc", [](rt::Canvas& c, rt::PixelRect r) {
    const rt::Vec2 m{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
    c.fill_circle(m, r.w * 0.5f, rt::Color{20, 20, 30, 255});
    c.ring(m, r.w * 0.35f, 2, rt::Color{255, 63, 168, 255});
    c.fill_circle(m, r.w * 0.12f, rt::Color{63, 232, 255, 255});
  });
}

// 40 labels, 20 buttons, 5 sprites, on cards over the stage.
void busy_screen(rt::Scene& s) {
  rt::Object& root = s.root();
  root.add("bg").place({0, 0, 540, 960}).add_panel(rt::PanelStyle::screen);
  root.add("bar").place({0, 0, 540, 70}).add_panel(rt::PanelStyle::bar);
  for (int i = 0; i < 10; ++i) {
    const float y = 80 + i * 62.0f;
    rt::Object& card = root.add(join("card", std::to_string(i)));
    card.place({10, y, 520, 56}).add_panel(rt::PanelStyle::card);
    for (int k = 0; k < 4; ++k) {
      rt::Label& l = card.add(join("l", std::to_string(k))).place({20.0f + k * 80.0f, y + 4, 76, 48}).add_label();
      l.text = k == 0   ? join("Şarkı ", std::to_string(i))
               : k == 1 ? join("₺ ", std::to_string(1250 * i))
                        : "Çok uzun bir şarkı adı";
      l.style = k == 1 ? rt::TextStyle::number : rt::TextStyle::small;
      l.tone = k == 1 ? rt::Tone::gold : rt::Tone::normal;
    }
    for (int k = 0; k < 2; ++k) {
      card.add(join("b", std::to_string(k))).place({340.0f + k * 95.0f, y + 6, 88, 44}).add_button(k ? "Sat" : "Dinle").style =
          k ? rt::ButtonStyle::danger : rt::ButtonStyle::primary;
    }
  }
  for (int i = 0; i < 5; ++i) {
    rt::Object& pic = root.add(join("pic", std::to_string(i)));
    pic.place({20.0f + i * 104.0f, 710, 96, 96}).add_image(i % 2 ? "disc" : "cover");
    if (i == 4) pic.set_rotation(12);
  }
}

struct BusyRig {
  Game game;
  rt::Renderer renderer;
  BusyRig() {
    register_sprites(renderer.sprites());
    game.app.register_scene("busy", busy_screen);
    game.app.load_scene_now("busy");
    game.app.set_presenter(&renderer);
    game.app.frame(1.0f / 60);
  }
};

void BM_FullRedrawBusyScreen(benchmark::State& state) {
  BusyRig rig;
  for (auto _ : state) {
    rig.renderer.invalidate();
    rig.game.app.frame(1.0f / 60);
  }
  if (rig.renderer.draws() < static_cast<uint64_t>(state.iterations())) state.SkipWithError("frames were skipped");
  state.counters["items"] = static_cast<double>(rig.renderer.items());
}
BENCHMARK(BM_FullRedrawBusyScreen)->Unit(benchmark::kMillisecond);

// A label changes every frame: the usual case of a screen that shows a running number.
void BM_RedrawAfterLabelChange(benchmark::State& state) {
  BusyRig rig;
  rt::Label& l = *rig.game.app.find_path("card0/l1")->label;
  int32_t n = 0;
  for (auto _ : state) {
    l.text = join("₺ ", std::to_string(++n));
    rig.game.app.frame(1.0f / 60);
  }
}
BENCHMARK(BM_RedrawAfterLabelChange)->Unit(benchmark::kMillisecond);

void BM_UnchangedFrame(benchmark::State& state) {
  BusyRig rig;
  const uint64_t before = rig.renderer.draws();
  for (auto _ : state) rig.game.app.frame(1.0f / 60);
  if (rig.renderer.draws() != before) state.SkipWithError("an unchanged frame was drawn");
}
BENCHMARK(BM_UnchangedFrame)->Unit(benchmark::kMicrosecond);

// Fonts loaded from disk, the scene built, and the first frame drawn with an empty glyph cache.
void BM_StartupToFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    BusyRig rig;
    benchmark::DoNotOptimize(rig.renderer.frame().rgba.data());
  }
}
BENCHMARK(BM_StartupToFirstFrame)->Unit(benchmark::kMillisecond);

// Both fonts read from disk and opened, as the window does at its start.
void BM_ReadFonts(benchmark::State& state) {
  for (auto _ : state) {
    rt::TextEngine text;
    if (!text.ok()) {
      state.SkipWithError(text.error().c_str());
      break;
    }
    benchmark::DoNotOptimize(&text);
  }
}
BENCHMARK(BM_ReadFonts)->Unit(benchmark::kMillisecond);

}  // namespace
