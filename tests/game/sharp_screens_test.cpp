// A sharp screen gets the game drawn at twice its design size from the same layout. Shrunk back
// by averaging each 2x2 block, that frame must be the design-size frame up to the edges that
// come out finer: a box, a line, a font or a picture left at design size would show at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "runtime/render/png.h"
#include "runtime/render/renderer.h"
#include "tests/game/game_fixture.h"

namespace {

using game_testing::Game;
using game_testing::start_career;

// How far the shrunk 2x frame is from the 1x frame.
struct Likeness {
  double mean = 0;  // mean difference in a channel, pixel for pixel
  // Share of pixels that differ noticeably (by more than kNoticeable in some channel) from
  // every 1x pixel within one pixel of them: edges that fall half a pixel elsewhere (glyphs are
  // placed on the finer grid) pass, a box or a letter of another size or place does not.
  double off = 0;
  int worst = 0;          // the largest such difference
  rt::Framebuffer marks;  // the 1x frame with the pixels off in red
};

constexpr int kNoticeable = 40;

Likeness compare(const rt::Framebuffer& one, const rt::Framebuffer& two) {
  Likeness l;
  const int w = one.width, h = one.height;
  std::vector<uint8_t> shrunk(static_cast<std::size_t>(w) * h * 3);
  long long sum = 0;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      for (int c = 0; c < 3; ++c) {
        const int s = two.pixel(2 * x, 2 * y)[c] + two.pixel(2 * x + 1, 2 * y)[c] + two.pixel(2 * x, 2 * y + 1)[c] +
                      two.pixel(2 * x + 1, 2 * y + 1)[c];
        const int v = (s + 2) / 4;
        shrunk[(static_cast<std::size_t>(y) * w + x) * 3 + c] = static_cast<uint8_t>(v);
        sum += std::abs(v - one.pixel(x, y)[c]);
      }
    }
  }
  long long off = 0;
  l.marks = one;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const uint8_t* s = &shrunk[(static_cast<std::size_t>(y) * w + x) * 3];
      int nearest = 255;
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          const int nx = x + dx, ny = y + dy;
          if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
          const uint8_t* a = one.pixel(nx, ny);
          int d = 0;
          for (int c = 0; c < 3; ++c) d = std::max(d, std::abs(s[c] - a[c]));
          nearest = std::min(nearest, d);
        }
      }
      l.worst = std::max(l.worst, nearest);
      if (nearest > kNoticeable) {
        ++off;
        uint8_t* m = l.marks.pixel(x, y);
        m[0] = 255, m[1] = 0, m[2] = 0;
      }
    }
  }
  const double pixels = static_cast<double>(w) * h;
  l.off = static_cast<double>(off) / pixels;
  l.mean = static_cast<double>(sum) / (pixels * 3);
  return l;
}

// The game's own presenter at a scale.
std::unique_ptr<rt::Renderer> presenter(int scale) {
  std::unique_ptr<rt::Presenter> p = ritmora::make_presenter();
  auto* r = dynamic_cast<rt::Renderer*>(p.get());
  if (!r) return nullptr;
  p.release();
  std::unique_ptr<rt::Renderer> out(r);
  out->set_scale(scale);
  return out;
}

struct ScreenCase {
  const char* name;
  void (*reach)(Game&);
};

void creation(Game& g) {
  g.store().set_int("dil", 1);
  g.store().set_int("dilsecim", 1);
  g.frames(1);
  g.press(game_testing::kBaslat);
  g.frames(1);
  g.at("karaktersecim/karakterkurulum/inputField").input->set_text("Kuzey Yıldızı");
}

class SharpScreens : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(SharpScreens, TwiceTheSizeShrunkBackIsTheDesignFrame) {
  const ScreenCase& c = GetParam();
  Game g;
  c.reach(g);
  g.frames(30);
  auto one = presenter(1), two = presenter(2);
  ASSERT_TRUE(one && two);
  one->present(g.app());
  two->present(g.app());
  const rt::Framebuffer& a = one->frame();
  const rt::Framebuffer& b = two->frame();
  ASSERT_EQ(a.width, rt::kDesignWidth);
  ASSERT_EQ(a.height, rt::kDesignHeight);
  ASSERT_EQ(b.width, 2 * rt::kDesignWidth);
  ASSERT_EQ(b.height, 2 * rt::kDesignHeight);
  // Both drew the same list of things.
  EXPECT_EQ(one->items(), two->items());
  EXPECT_EQ(one->drawn_items(), two->drawn_items());
  const Likeness l = compare(a, b);
  // RITMORA_SHARP_DUMP=DIR keeps both pictures, to look at where they differ.
  if (const char* dir = std::getenv("RITMORA_SHARP_DUMP")) {
    std::string name = c.name;
    std::replace(name.begin(), name.end(), ' ', '_');
    rt::write_png(a, std::string(dir) + "/" + name + "_1x.png", false, nullptr);
    rt::write_png(b, std::string(dir) + "/" + name + "_2x.png", false, nullptr);
    rt::write_png(l.marks, std::string(dir) + "/" + name + "_off.png", false, nullptr);
  }
  std::printf("figure: %s at 2x shrunk: mean difference %.2f, %.3f%% of pixels off (worst %d)\n", c.name, l.mean,
              l.off * 100, l.worst);
  // Seen: means of 0.8 to 1.9, 0.17 to 0.47% off, worst 118, all of it at the edges of glyphs.
  // Panel borders left at design width raise the mean to 2.4-2.7; type left at design size
  // gives a worst of 227 and up.
  EXPECT_LT(l.mean, 2.5);
  EXPECT_LT(l.off, 0.01);
  EXPECT_LE(l.worst, 160);
}

// A frame drawn again only where it changed is, at 2x, the frame drawn whole.
TEST(SharpScreens, OnlyTheChangedPartRedrawnAtTwiceTheSizeIsTheWholeFrame) {
  Game g;
  start_career(g);
  g.frames(30);
  auto kept = presenter(2);
  ASSERT_TRUE(kept);
  kept->present(g.app());
  g.store().set_int("para", 123456);
  g.frames(2);
  kept->present(g.app());
  EXPECT_EQ(kept->partial_draws(), 1u);
  auto whole = presenter(2);
  whole->present(g.app());
  EXPECT_TRUE(kept->frame().rgba == whole->frame().rgba);
}

INSTANTIATE_TEST_SUITE_P(Screens, SharpScreens,
                         ::testing::Values(ScreenCase{"language", [](Game&) {}}, ScreenCase{"creation", creation},
                                           ScreenCase{"hub", [](Game& g) { start_career(g); }},
                                           ScreenCase{"career tab",
                                                      [](Game& g) {
                                                        start_career(g);
                                                        g.press("oyunMain/sekmeCubugu/kariyersekmeSekme");
                                                      }},
                                           ScreenCase{"history page",
                                                      [](Game& g) {
                                                        start_career(g);
                                                        for (int week = 0; week < 2; ++week) {
                                                          g.press(game_testing::kHaftaGec);
                                                          g.wait(2.1f);
                                                        }
                                                        g.press("oyunMain/sekmeCubugu/kariyersekmeSekme");
                                                        g.frames(1);
                                                        g.press("oyunMain/kariyersekme/gecmisSekme");
                                                      }},
                                           ScreenCase{"games tab", [](Game& g) {
                                                        start_career(g);
                                                        g.press("oyunMain/sekmeCubugu/oyunlarSekme");
                                                      }}));

}  // namespace
