// The renderer: drawing the widget tree only when it changed, scroll views, panels that cover
// what lies beneath, painted sprites, and the showcase golden.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "runtime/render/chart_line.h"
#include "runtime/render/renderer.h"
#include "runtime/ui/theme.h"
#include "tests/runtime/render_support.h"
#include "tests/support/test_game.h"

namespace {

using namespace rt;
using namespace render_testing;

// ---- Renderer ---------------------------------------------------------------------------------

struct Rig {
  // The app keeps the address of the renderer member below, so a Rig has to stay where it was
  // built; the tests hold theirs as locals and never copy one.
  testing_support::TestGame game;
  Renderer renderer{default_theme(), nullptr, &fonts()};
  template <class F>
  explicit Rig(F build) : game(build) {
    // The scene is already built at this point but no frame has run, so a test can still add
    // sprites or change objects before the first draw.
    game.app.set_presenter(&renderer);
  }
  // One step of the whole app, which also presents through the renderer. The step length matters
  // only to tests that depend on time, such as the caret one, and those pass their own.
  void frame(float dt = 0.1f) { game.app.frame(dt); }
  // Returns a reference to the renderer's own picture. A test that compares across frames must
  // copy the result first, or it would compare the picture with itself.
  const Framebuffer& fb() const { return renderer.frame(); }
};

// Boxes are given in frame coordinates, not relative to the parent: the title at (60, 120) sits
// inside the card, which spans 40 to 500 across and 100 to 400 down. The background is added first
// and so lies beneath the rest.
void simple_screen(Scene& s) {
  Object& bg = s.root().add("bg");
  bg.place({0, 0, 540, 960});
  bg.add_panel(PanelStyle::screen);
  Object& card = s.root().add("card");
  card.place({40, 100, 460, 300}).add_panel(PanelStyle::card);
  Object& title = card.add("title");
  title.place({60, 120, 420, 50});
  title.add_label("Merhaba").style = TextStyle::title;
  Object& ok = s.root().add("ok");
  ok.place({140, 500, 260, 70});
  ok.add_button("Başla");
}

TEST(Renderer, UnchangedFrameDrawsNothing) {
  Rig rig(simple_screen);
  rig.frame();
  EXPECT_EQ(rig.renderer.draws(), 1u);
  // A copy, so the last check compares two separate buffers.
  const Framebuffer first = rig.fb();
  rig.frame();
  rig.frame();
  // Presents count frames handed to the renderer, draws count only the frames that were really
  // painted: three against one here.
  EXPECT_EQ(rig.renderer.presents(), 3u);
  EXPECT_EQ(rig.renderer.draws(), 1u);
  EXPECT_EQ(rig.fb().rgba, first.rgba);
}

TEST(Renderer, ChangedLabelTextRedraws) {
  Rig rig(simple_screen);
  rig.frame();
  const Framebuffer before = rig.fb();
  // The field is written directly and nothing tells the renderer, so it has to notice the change
  // itself when the next frame is presented.
  rig.game.at("card/title").label->text = "Güle güle";
  rig.frame();
  EXPECT_EQ(rig.renderer.draws(), 2u);
  EXPECT_NE(rig.fb().rgba, before.rgba);
  // Putting the old text back draws the old picture again.
  rig.game.at("card/title").label->text = "Merhaba";
  // Only the last drawn state counts: going back to an earlier one is a change like any other and
  // costs a third draw.
  rig.frame();
  EXPECT_EQ(rig.renderer.draws(), 3u);
  EXPECT_EQ(rig.fb().rgba, before.rgba);
}

TEST(Renderer, EveryDrawnPropertyChangesTheSignature) {
  const std::vector<std::pair<const char*, std::function<void(Rig&)>>> changes = {
      {"move", [](Rig& r) { r.game.at("ok").local_position.x += 0.01f; }},
      {"resize", [](Rig& r) { r.game.at("ok").size.x += 1; }},
      {"caption", [](Rig& r) { r.game.at("ok").button->caption = "Dur"; }},
      {"button style", [](Rig& r) { r.game.at("ok").button->style = ButtonStyle::danger; }},
      {"not pressable", [](Rig& r) { r.game.at("ok").button->interactable = false; }},
      {"tone", [](Rig& r) { r.game.at("card/title").label->tone = Tone::gold; }},
      {"text style", [](Rig& r) { r.game.at("card/title").label->style = TextStyle::small; }},
      {"align", [](Rig& r) { r.game.at("card/title").label->align = Align::left; }},
      {"panel style", [](Rig& r) { r.game.at("card").panel->style = PanelStyle::accent; }},
      {"hide", [](Rig& r) { r.game.at("card").hide(); }},
      {"new child",
       [](Rig& r) {
         r.game.at("card").add("x").place({60, 200, 100, 40}).add_label("yeni");
       }},
      {"sprite added", [](Rig& r) { r.renderer.sprites().add("s", Bitmap(2, 2)); }},
  };
  for (const auto& [name, change] : changes) {
    Rig rig(simple_screen);
    rig.frame();
    const uint64_t sig = rig.renderer.signature();
    change(rig);
    rig.frame();
    EXPECT_NE(rig.renderer.signature(), sig) << name;
    EXPECT_EQ(rig.renderer.draws(), 2u) << name;
  }
}

TEST(Renderer, PressedButtonLooksPressedUntilReleased) {
  Rig rig(simple_screen);
  rig.frame();
  const Framebuffer up = rig.fb();
  // The centre of the button, whose box runs from 140 to 400 across and 500 to 570 down.
  rig.game.app.pointer_down(270, 535);
  rig.frame();
  // Stops here if the press missed the button, since the pixel checks below would then mean
  // nothing.
  ASSERT_EQ(rig.game.app.pressed_object(), &rig.game.at("ok"));
  EXPECT_EQ(rig.renderer.draws(), 2u);
  EXPECT_NE(px(rig.fb(), 200, 520), px(up, 200, 520));
  rig.game.app.pointer_up(270, 535);
  rig.frame();
  // The button has no click action, so releasing it must restore the picture byte for byte.
  EXPECT_EQ(rig.fb().rgba, up.rgba);
}

TEST(Renderer, HiddenTemplatesAndZeroSizeDrawNothing) {
  auto base = [](Scene& s) { s.root().add("bg").place({0, 0, 540, 960}).add_panel(PanelStyle::screen); };
  Rig plain(base);
  plain.frame();
  Rig extra([&](Scene& s) {
    base(s);
    Object& hidden = s.root().add("hidden");
    hidden.place({10, 10, 200, 200}).add_panel(PanelStyle::card);
    hidden.add("inside").place({20, 20, 100, 40}).add_label("görünmez");
    hidden.hide();
    s.root().add_template("tpl", [](Object& o) { o.place({10, 300, 200, 100}).add_panel(PanelStyle::banner); });
    Object& holder = s.root().add("holder");  // no box: only its children draw
    holder.add_panel(PanelStyle::banner);
    holder.add_label("boş");
    Object& gone = s.root().add("gone");
    gone.place({10, 500, 200, 100}).add_panel(PanelStyle::card);
  });
  extra.game.app.remove(extra.game.at("gone"));
  extra.frame();
  EXPECT_EQ(extra.fb().rgba, plain.fb().rgba);
}

TEST(Renderer, ScrollViewClipsItsChildren) {
  // The scroll view without rows serves as the reference picture; pixels are compared with it
  // rather than with fixed colours, so a change of theme does not break the test.
  auto view_only = [](Scene& s) {
    Object& view = s.root().add("list");
    view.place({100, 200, 300, 200});
    view.add_scroll();
  };
  Rig empty(view_only);
  empty.frame();
  Rig rig([&](Scene& s) {
    view_only(s);
    Object& view = *s.root().child("list");
    for (int i = 0; i < 6; ++i) {
      Object& row = view.add("row" + std::to_string(i));
      // Rows start every 70 units and are 60 high, leaving gaps of 10. Row 2 covers 340 to 400 and
      // ends exactly at the bottom of the box.
      row.place({110, 200.0f + i * 70.0f, 280, 60});  // rows 3 to 5 lie below the box
      row.add_panel(PanelStyle::accent);
    }
  });
  rig.frame();
  const Framebuffer& fb = rig.fb();
  int outside_changed = 0;
  for (int y = 0; y < fb.height; ++y) {
    for (int x = 0; x < fb.width; ++x) {
      // The box is half open: column 400 and row 400 already count as outside.
      const bool in_box = x >= 100 && x < 400 && y >= 200 && y < 400;
      if (!in_box && px(fb, x, y) != px(empty.fb(), x, y)) ++outside_changed;
    }
  }
  EXPECT_EQ(outside_changed, 0);
  EXPECT_NE(px(fb, 250, 230), px(empty.fb(), 250, 230));  // a row inside
  // The content is taller than the box: a scroll bar at its right edge, near the top.
  EXPECT_NE(px(fb, 396, 210), px(empty.fb(), 396, 210));
  // The rows end at x = 390, so at x = 396 only the scroll bar can change a pixel. With offset 0
  // it must not reach down to y = 390.
  EXPECT_EQ(px(fb, 396, 390), px(empty.fb(), 396, 390));

  rig.game.at("list").scroll->offset = 35;
  rig.frame();
  EXPECT_EQ(rig.renderer.draws(), 2u);
  // With offset 35, row 0 covers 165 to 225 and row 1 starts at 235, so y = 233 falls in the gap.
  // Before scrolling, the same point was inside row 0.
  EXPECT_EQ(px(rig.fb(), 250, 233), px(empty.fb(), 250, 233));  // rows moved up: the gap under row 0
}

TEST(Renderer, CaretBlinksOnlyOnTheFocusedField) {
  Rig rig([](Scene& s) {
    Object& name = s.root().add("name");
    name.place({40, 300, 460, 60});
    name.add_input().placeholder = "Sahne adın";
  });
  // The steps in this test are sums of powers of two, which a float holds exactly, so the running
  // time does not drift across a blink boundary.
  rig.frame(0.25f);
  EXPECT_EQ(rig.renderer.draws(), 1u);
  rig.frame(0.5f);  // not focused: time alone changes nothing
  EXPECT_EQ(rig.renderer.draws(), 1u);
  rig.game.app.pointer_down(270, 330);
  rig.frame(0.5f);  // t = 1.25: focused, caret on
  ASSERT_EQ(rig.game.app.focused_input(), &rig.game.at("name"));
  // This single redraw covers both the new focus and the visible caret.
  EXPECT_EQ(rig.renderer.draws(), 2u);
  rig.frame(0.125f);  // t = 1.375: still on
  // What counts as a change is whether the caret is shown, not the time itself; otherwise a
  // focused field would redraw on every frame.
  EXPECT_EQ(rig.renderer.draws(), 2u);
  rig.frame(0.25f);  // t = 1.625: off
  EXPECT_EQ(rig.renderer.draws(), 3u);
}

TEST(Renderer, PainterSpritesDrawAndTurn) {
  Rig rig([](Scene& s) {
    Object& pic = s.root().add("pic");
    pic.place({200, 400, 100, 100});
    pic.add_image("bar");
  });
  // A painter drawing a tall bar in the middle of its box.
  rig.renderer.sprites().add_painter("bar", [](Canvas& c, PixelRect r) {
    // Drawn relative to the rectangle passed in, because the renderer decides where a painter
    // paints. For the box at (200, 400) of size 100 the bar covers x from 240 to 260 over the full
    // height.
    c.fill_rect({r.x + r.w * 0.4f, r.y, r.w * 0.2f, r.h}, Color{255, 0, 0, 255});
  });
  rig.frame();
  EXPECT_EQ(px(rig.fb(), 250, 410).r, 255);
  EXPECT_NE(px(rig.fb(), 210, 450).r, 255);
  // A quarter turn about the box centre (250, 450) moves the bar to y from 440 to 460 across the
  // full width, so the two probe points swap roles.
  rig.game.at("pic").set_rotation(90);
  rig.frame();
  EXPECT_EQ(rig.renderer.draws(), 2u);
  EXPECT_NE(px(rig.fb(), 250, 410).r, 255);  // the bar now lies across
  EXPECT_EQ(px(rig.fb(), 210, 450).r, 255);
}

// A full-screen panel of the screen style (opaque, square) laid over simple_screen, with a label.
void covered_screen(Scene& s) {
  simple_screen(s);
  Object& cover = s.root().add("cover");
  cover.place({0, 0, 540, 960}).add_panel(PanelStyle::screen);
  cover.add("note").place({60, 400, 420, 50}).add_label("Üstteki ekran");
}

// Leaving out what lies under a cover must be invisible in the result: the picture has to equal
// the cover drawn alone, and changes beneath must neither redraw nor get lost.
TEST(Renderer, NothingUnderAnOpaqueFullScreenPanelIsDrawn) {
  Rig rig(covered_screen);
  rig.frame();
  // The cover and its label; the background, card, title and button beneath are left out.
  EXPECT_EQ(rig.renderer.drawn_items(), 2u);
  // Items counts what was gathered from the tree, drawn items what was left after the covered ones
  // were dropped.
  EXPECT_GT(rig.renderer.items(), rig.renderer.drawn_items());
  Rig alone([](Scene& s) {
    Object& cover = s.root().add("cover");
    cover.place({0, 0, 540, 960}).add_panel(PanelStyle::screen);
    cover.add("note").place({60, 400, 420, 50}).add_label("Üstteki ekran");
  });
  alone.frame();
  EXPECT_EQ(rig.fb().rgba, alone.fb().rgba);
  // A change beneath cannot show, so nothing is drawn.
  rig.game.at("card/title").label->text = "Görünmeyen";
  rig.game.at("ok").button->caption = "Dur";
  rig.frame();
  // Still the one draw from the start, so covered items do not enter the signature either.
  EXPECT_EQ(rig.renderer.draws(), 1u);
  // Once the cover goes, the change shows.
  rig.game.at("cover").hide();
  rig.frame();
  EXPECT_EQ(rig.renderer.draws(), 2u);
  Rig plain(simple_screen);
  plain.game.at("card/title").label->text = "Görünmeyen";
  plain.game.at("ok").button->caption = "Dur";
  plain.frame();
  // Both edits were made while covered; comparing with a screen that had them from the start shows
  // that neither was lost.
  EXPECT_EQ(rig.fb().rgba, plain.fb().rgba);
}

// Any opaque panel hides what lies wholly under its inside (the rounded corners and the blended
// edge kept out), not only one over the whole frame; a translucent one hides nothing. Hidden or
// not, every pixel is what drawing everything gives, and a change under the cover draws nothing.
TEST(Renderer, OpaquePanelsHideOnlyWhatLiesWhollyUnderThem) {
  struct Case {
    const char* name;
    std::function<void(Object&)> change;
    std::size_t hidden;  // of bg, card, title, ok
    bool title_hidden;
  };
  const std::vector<Case> cases = {
      {"translucent", [](Object& c) { c.panel->style = PanelStyle::dim; }, 0, false},
      // The frame's corners show the background; the rest lies under the inside.
      {"rounded", [](Object& c) { c.panel->style = PanelStyle::card; }, 3, true},
      {"short of the frame",
       [](Object& c) {
         c.place({0, 0, 540, 958});
       },
       3, true},
      {"inside a scroll view", [](Object& c) { c.parent()->add_scroll(); }, 4, true},
      {"over the top half",
       [](Object& c) {
         c.place({0, 0, 540, 450});
       },
       2, true},
      {"its edge through the card",
       [](Object& c) {
         c.place({0, 0, 540, 300});
       },
       1, true},
      // The card's own shadow and corners show round it; the title lies inside.
      {"on the card, rounded",
       [](Object& c) {
         c.panel->style = PanelStyle::card;
         c.place({40, 100, 460, 300});
       },
       1, true},
      {"off the title by a pixel",
       [](Object& c) {
         c.place({0, 0, 540, 177});
       },
       0, false},
  };
  for (const Case& k : cases) {
    Rig rig([&](Scene& s) {
      simple_screen(s);
      Object& holder = s.root().add("holder");
      holder.place({0, 0, 540, 960});
      holder.add("cover").place({0, 0, 540, 960}).add_panel(PanelStyle::screen);
    });
    k.change(rig.game.at("holder/cover"));
    rig.frame();
    EXPECT_EQ(rig.renderer.items() - rig.renderer.drawn_items(), k.hidden) << k.name;
    const std::vector<uint8_t> drawn = rig.fb().rgba;
    rig.renderer.set_hide_covered(false);
    rig.frame();
    EXPECT_EQ(rig.renderer.drawn_items(), rig.renderer.items()) << k.name;
    EXPECT_TRUE(rig.fb().rgba == drawn) << k.name << ": hiding changed the picture";
    rig.renderer.set_hide_covered(true);
    rig.frame();
    const uint64_t draws = rig.renderer.draws();
    rig.game.at("card/title").label->text = "Görünen mi?";
    rig.frame();
    EXPECT_EQ(rig.renderer.draws(), draws + (k.title_hidden ? 0u : 1u)) << k.name;
  }
}

TEST(Renderer, APainterIsPaintedOncePerSizeAndMatchesPaintingInPlace) {
  int calls = 0;
  // Counts its own calls, including the direct one made by this test further down. The inner disc
  // is translucent, so the comparison also covers blending over what the painter has already
  // drawn.
  const SpriteLibrary::Painter ring = [&calls](Canvas& c, PixelRect r) {
    ++calls;
    c.fill_circle({r.x + r.w / 2, r.y + r.h / 2}, r.w * 0.45f, Color{250, 200, 40, 255});
    c.fill_circle({r.x + r.w / 2, r.y + r.h / 2}, r.w * 0.25f, Color{20, 120, 220, 160});
  };
  auto scene = [](Scene& s) {
    s.root().add("bg").place({0, 0, 540, 960}).add_panel(PanelStyle::screen);
    // Fractional position and size on purpose: a kept picture must reproduce the edges at the same
    // sub-pixel place as painting directly.
    s.root().add("pic").place({200.25f, 400.5f, 101.5f, 99}).add_image("ring");
  };
  Rig rig(scene);
  rig.renderer.sprites().add_painter("ring", ring);
  rig.frame();
  EXPECT_EQ(calls, 1);
  for (int i = 0; i < 3; ++i) {
    // Forces a draw although nothing changed, which shows that the kept picture is used again and
    // the painter is not called.
    rig.renderer.invalidate();
    rig.frame();
  }
  EXPECT_EQ(rig.renderer.draws(), 4u);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(rig.renderer.paints(), 1u);

  // The kept picture against the painter drawing straight onto the frame beneath it.
  Rig bare([](Scene& s) { s.root().add("bg").place({0, 0, 540, 960}).add_panel(PanelStyle::screen); });
  bare.frame();
  // Starts from a copy of the bare background, so the painter blends onto the same pixels that the
  // renderer had beneath the sprite.
  Framebuffer direct = bare.fb();
  Canvas c(direct);
  ring(c, {200.25f, 400.5f, 101.5f, 99});
  int worst = 0;
  for (std::size_t i = 0; i < direct.rgba.size(); ++i)
    worst = std::max(worst, std::abs(int(direct.rgba[i]) - int(rig.fb().rgba[i])));
  // One level per channel is allowed, since blending through a separate picture may round
  // differently from blending in place.
  EXPECT_LE(worst, 1);
  // The rectangle holds the whole sprite, which ends at x = 301.75 and y = 499.5; the reference
  // colour comes from plain background above it.
  EXPECT_NE(ink(rig.fb(), px(bare.fb(), 250, 300), {200, 400, 102, 100}).empty(), true);

  // Another size is another picture; the first is still kept.
  rig.game.at("pic").size.x = 60;
  rig.frame();
  EXPECT_EQ(calls, 3);  // two so far: the direct paint above and this size
  rig.game.at("pic").size.x = 101.5f;
  // Back at the first size without a new call, so pictures of several sizes are kept side by side.
  rig.frame();
  EXPECT_EQ(calls, 3);
  // A painter registered again under the name is painted again.
  rig.renderer.sprites().add_painter("ring", ring);
  // Size and name are the same as before, so the fourth call can only come from the new
  // registration dropping the kept picture.
  rig.frame();
  EXPECT_EQ(calls, 4);
}

// A chart as it was drawn straight onto the frame, before charts were kept as pictures.
void draw_plot_in_place(Framebuffer& fb, const Plot& p, PixelRect r) {
  Canvas c(fb);
  const Color col = default_theme().tone(p.tone);
  std::vector<Vec2> line;
  for (const Vec2& q : p.points) line.push_back({r.x + q.x * r.w, r.y + (1 - q.y) * r.h});
  std::vector<Vec2> area = line;
  area.push_back({line.back().x, r.y + r.h});
  area.push_back({line.front().x, r.y + r.h});
  c.fill_polygon(area, Paint::vertical(with_alpha(col, 70), with_alpha(col, 8), r.y, r.y + r.h));
  stroke_chart_line(c, line, p.thickness, col);
}

TEST(Renderer, AChartIsPaintedOnceUntilItsPointsChangeAndMatchesDrawingInPlace) {
  const PixelRect box{41.5f, 302.25f, 418, 197};
  auto background = [](Scene& s) {
    s.root().add("bg").place({0, 0, 540, 960}).add_panel(PanelStyle::screen);
    s.root().add("row").place({30, 290, 480, 220}).add_panel(PanelStyle::row);
  };
  Rig rig([&](Scene& s) {
    background(s);
    Plot& p = s.root().add("chart").place(box).add_plot();
    for (int i = 0; i < 240; ++i)
      p.points.push_back({i / 239.0f, 0.5f + 0.45f * std::sin(i * 0.21f) * (i % 7 == 0 ? 0.3f : 1.0f)});
  });
  rig.frame();
  EXPECT_EQ(rig.renderer.plot_paints(), 1u);
  for (int i = 0; i < 3; ++i) {
    rig.renderer.invalidate();
    rig.frame();
  }
  EXPECT_EQ(rig.renderer.draws(), 4u);
  EXPECT_EQ(rig.renderer.plot_paints(), 1u);

  // The kept picture against the chart drawn straight onto the same background.
  Rig bare(background);
  bare.frame();
  Framebuffer direct = bare.fb();
  Plot& plot = *rig.game.at("chart").plot;
  draw_plot_in_place(direct, plot, box);
  int worst = 0;
  for (std::size_t i = 0; i < direct.rgba.size(); ++i)
    worst = std::max(worst, std::abs(int(direct.rgba[i]) - int(rig.fb().rgba[i])));
  EXPECT_LE(worst, 2);
  std::size_t shown = 0;  // pixels the chart changed
  for (std::size_t i = 0; i < direct.rgba.size(); i += 4)
    shown += rig.fb().rgba[i + 3] != 0 && std::memcmp(&rig.fb().rgba[i], &bare.fb().rgba[i], 4) != 0;
  EXPECT_GT(shown, 20000u);

  // A week's new point: painted again once, and the frame shows it.
  const Framebuffer before = rig.fb();
  plot.points.back().y = 0.95f;
  ++plot.version;
  rig.frame();
  rig.frame();
  EXPECT_EQ(rig.renderer.draws(), 5u);
  EXPECT_EQ(rig.renderer.plot_paints(), 2u);
  EXPECT_NE(before.rgba, rig.fb().rgba);

  // Another box is another picture; back in the first box the second picture is still kept.
  rig.game.at("chart").place({box.x, box.y + 10, box.w, box.h});
  rig.frame();
  EXPECT_EQ(rig.renderer.plot_paints(), 3u);
  rig.game.at("chart").place(box);
  rig.frame();
  EXPECT_EQ(rig.renderer.plot_paints(), 3u);
}

// A card that comes up over a chart (the year's summary over the history page) hides it: the
// chart's pixels all lie in its kept picture, the box and the line's width, and under the card's
// opaque inside; so a week's new point there paints nothing until the card goes.
TEST(Renderer, AChartUnderAnOpaqueCardIsNotPainted) {
  Rig rig([](Scene& s) {
    s.root().add("bg").place({0, 0, 540, 960}).add_panel(PanelStyle::screen);
    Plot& p = s.root().add("chart").place({100, 300, 300, 150}).add_plot();
    for (int i = 0; i < 50; ++i) p.points.push_back({i / 49.0f, 0.5f + 0.4f * std::sin(i * 0.5f)});
    s.root().add("card").place({86, 286, 325, 175}).add_panel(PanelStyle::card);
  });
  rig.frame();
  EXPECT_EQ(rig.renderer.plot_paints(), 0u);
  Plot& plot = *rig.game.at("chart").plot;
  plot.points.back().y = 0.9f;
  ++plot.version;
  rig.frame();
  EXPECT_EQ(rig.renderer.plot_paints(), 0u);
  rig.game.at("card").hide();
  rig.frame();
  EXPECT_EQ(rig.renderer.plot_paints(), 1u);
}

// A screen with every widget, as the game will show them.
void showcase(Scene& s) {
  Object& root = s.root();
  root.add("bg").place({0, 0, 540, 960}).add_panel(PanelStyle::screen);
  Object& bar = root.add("bar");
  bar.place({0, 0, 540, 72}).add_panel(PanelStyle::bar);
  Label& title = bar.add("title").place({20, 12, 300, 48}).add_label("RİTMORA");
  title.style = TextStyle::title;
  title.tone = Tone::accent;
  title.align = Align::left;
  Label& money = bar.add("money").place({320, 12, 200, 48}).add_label("₺ 12.500");
  money.style = TextStyle::number;
  money.tone = Tone::gold;
  money.align = Align::right;

  Object& card = root.add("card");
  card.place({20, 92, 500, 230}).add_panel(PanelStyle::card);
  Label& h = card.add("h").place({40, 104, 300, 40}).add_label("Bugünün Sahnesi");
  h.style = TextStyle::heading;
  h.align = Align::left;
  Label& body = card.add("body")
                    .place({40, 146, 460, 70})
                    .add_label("Kadıköy'de küçük bir kulüp. Kalabalık şimdiden ısınmış, ilk şarkını bekliyor.");
  body.align = Align::left;
  body.tone = Tone::muted;
  Object& star = card.add("star");
  star.place({440, 100, 64, 64}).add_image("star");
  star.set_rotation(15);
  Object& go = card.add("go");
  go.place({40, 232, 270, 70}).add_button("Konsere Çık");
  Object& studio = card.add("studio");
  studio.place({326, 232, 174, 70}).add_button("Stüdyo").style = ButtonStyle::secondary;

  const char* tabs[] = {"Kariyer", "Şarkılar", "Mağaza"};
  for (int i = 0; i < 3; ++i) {
    Object& t = root.add(std::string("tab") + char('0' + i));
    t.place({20.0f + i * 168.0f, 340, 160, 48}).add_button(tabs[i]).style = ButtonStyle::tab;
  }
  Object& pressed = root.add("pressed");
  pressed.place({20, 404, 160, 60}).add_button("Basılı");
  Object& locked = root.add("locked");
  locked.place({190, 404, 160, 60}).add_button("Kilitli").interactable = false;
  Object& sell = root.add("sell");
  sell.place({360, 404, 160, 60}).add_button("Sat").style = ButtonStyle::danger;
  Object& ghost = root.add("ghost");
  ghost.place({20, 476, 160, 48}).add_button("Vazgeç").style = ButtonStyle::ghost;
  Button& mic = root.add("mic").place({190, 476, 160, 48}).add_button("Kayıt");
  mic.icon = "star";
  mic.style = ButtonStyle::icon;
  Object& pad = root.add("pad");
  pad.place({360, 476, 160, 48}).add_button("DÜM").style = ButtonStyle::pad;

  Object& name = root.add("name");
  name.place({20, 540, 320, 56}).add_input().text = "Çılgın Şair";
  Object& other = root.add("other");
  other.place({20, 606, 320, 56}).add_input().placeholder = "Şehir seç";
  root.add("on").place({360, 540, 160, 56}).add_toggle("", "").on = true;
  root.add("off").place({360, 606, 160, 56}).add_toggle("", "").on = false;
  Object& vol = root.add("volume");
  vol.place({20, 676, 320, 40});
  vol.add_slider().set_value(0.6f);
  Object& vinyl = root.add("vinyl");
  vinyl.place({400, 670, 80, 80}).add_image("photo");
  vinyl.set_rotation(-20);

  Object& list = root.add("list");
  list.place({20, 760, 500, 180}).add_panel(PanelStyle::row);
  list.add_scroll().offset = 24;
  const char* rows[] = {"1. Gece Yarısı Beatleri", "2. Muhteşem Süleyman Çelikbilek Özgüroğlu ile Düet",
                        "3. Boğaz Rüzgârı", "4. Son Tren"};
  for (int i = 0; i < 4; ++i) {
    Object& row = list.add(std::string("r") + char('0' + i));
    row.place({30, 770.0f + i * 56.0f, 470, 48}).add_panel(PanelStyle::card);
    Label& l = row.add("l").place({46, 770.0f + i * 56.0f, 440, 48}).add_label(rows[i]);
    l.align = Align::left;
    l.wrap = false;
  }
}

void register_showcase_sprites(SpriteLibrary& lib) {
  lib.add_painter("star", [](Canvas& c, PixelRect r) {
    std::vector<Vec2> pts;
    const Vec2 m{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
    // Ten corners, 36 degrees apart, starting straight up and alternating between the tips (half
    // the shorter side) and the notches (0.22 of it). In a box of 64 these radii are 32 and about
    // 14.
    for (int i = 0; i < 10; ++i) {
      int32_t s, co;
      fixed_sin_cos(90.0f + 36.0f * i, &s, &co);
      const float rad = (i % 2 ? 0.22f : 0.5f) * std::min(r.w, r.h);
      // The sine and cosine are integers where 65536 stands for 1. The y part is subtracted
      // because y grows downwards, so the first corner points up.
      pts.push_back({m.x + rad * co / 65536.0f, m.y - rad * s / 65536.0f});
    }
    c.fill_polygon(pts, Paint::vertical({255, 236, 140, 255}, {255, 170, 40, 255}, r.y, r.y + r.h));
  });
  // A small "photo": a gradient picture with a frame.
  Bitmap photo(48, 48);
  for (int y = 0; y < 48; ++y) {
    for (int x = 0; x < 48; ++x) {
      uint8_t* p = photo.pixel(x, y);
      const bool edge = x < 3 || y < 3 || x > 44 || y > 44;
      // The frame is 3 pixels wide on all sides. Inside it x reaches 44 at most, so red peaks at
      // 80 + 132 = 212 and fits in a byte.
      p[0] = edge ? 255 : static_cast<uint8_t>(80 + x * 3);
      p[1] = edge ? 255 : static_cast<uint8_t>(40 + y * 2);
      p[2] = edge ? 255 : 200;
      p[3] = 255;
    }
  }
  lib.add("photo", std::move(photo));
}

TEST(GoldenRenderer, Showcase) {
  Rig rig(showcase);
  // Has to come before the first frame, as the scene names the sprites "star" and "photo".
  register_showcase_sprites(rig.renderer.sprites());
  rig.game.app.pointer_down(100, 434);  // holds "Basılı" down
  rig.frame(0.1f);
  // Without the press the picture would show an ordinary button, so this is checked before the
  // golden is compared.
  ASSERT_EQ(rig.game.app.pressed_object(), &rig.game.at("pressed"));
  expect_golden(rig.fb(), "renderer_showcase");
}

}  // namespace

namespace {

// A frame drawn only where it changed holds the same pixels as the same frame drawn whole.
TEST(Renderer, AFrameDrawnWhereItChangedEqualsItDrawnWhole) {
  using testing_support::TestGame;
  struct Change {
    const char* name;
    std::function<void(TestGame&)> make;
    bool partly;  // a change of the list itself (an item gone) draws the frame whole
  };
  const std::vector<Change> changes = {
      {"a label's text", [](TestGame& g) { g.at("card/title").label->text = "Başka bir yazı"; }, true},
      {"a button's caption", [](TestGame& g) { g.at("ok").button->caption = "Dur"; }, true},
      {"a picture turned", [](TestGame& g) { g.at("pic").rotate(17); }, true},
      {"a picture moved",
       [](TestGame& g) {
         g.at("pic").place({323.5f, 600.75f, 120, 120});
       },
       true},
      {"under a translucent panel", [](TestGame& g) { g.at("veil/under").label->text = "Değişti"; }, true},
      {"a label hidden", [](TestGame& g) { g.at("card/title").hide(); }, false},
  };
  auto scene = [](Scene& s) {
    simple_screen(s);
    s.root().add("pic").place({300.5f, 620.25f, 120, 120}).add_image("ring");
    Object& veil = s.root().add("veil");
    veil.place({20, 700, 300, 200}).add_panel(PanelStyle::dim);
    veil.add("under").place({30, 720, 280, 40}).add_label("Altında");
  };
  for (const auto& [name, change, partly] : changes) {
    Rig rig(scene);
    rig.renderer.sprites().add_painter("ring", [](Canvas& c, PixelRect r) {
      c.fill_rounded_rect(r, 10, Color{250, 200, 40, 255});
      c.fill_circle({r.x + r.w / 2, r.y + r.h / 3}, r.w * 0.25f, Color{20, 120, 220, 160});
    });
    rig.frame();
    change(rig.game);
    const uint64_t partial = rig.renderer.partial_draws();
    rig.frame();
    EXPECT_EQ(rig.renderer.partial_draws(), partial + (partly ? 1 : 0)) << name;
    if (partly) {
      EXPECT_LT(rig.renderer.drawn_items(), rig.renderer.items()) << name;
    }
    const std::vector<uint8_t> part = rig.fb().rgba;
    rig.renderer.invalidate();
    rig.frame();
    EXPECT_TRUE(rig.fb().rgba == part) << name << ": the partly drawn frame differs";
  }
}

}  // namespace

namespace {

// A wheel that turns in steps of 22.5 degrees is turned pixel by pixel once for each angle it
// shows; later showings blend the kept picture, and each frame drawn where it changed (only
// about the disc, not the box's corners) equals the frame drawn whole.
TEST(Renderer, AWheelTurningInStepsIsTurnedOncePerAngle) {
  Rig rig([](Scene& s) {
    simple_screen(s);
    s.root().add("wheel").place({80.662f, 209.324f, 380.676f, 380.676f}).add_image("disc");
  });
  rig.renderer.sprites().add_painter("disc", [](Canvas& c, PixelRect r) {
    c.fill_circle({r.x + r.w / 2, r.y + r.h / 2}, r.w / 2, Color{200, 40, 160, 255});
    c.fill_rect({r.x + r.w * 0.45f, r.y + 4, r.w * 0.1f, r.h / 2}, Color{250, 230, 60, 255});
  });
  rig.frame();
  for (int step = 1; step <= 40; ++step) {
    rig.game.at("wheel").rotate(22.5f);
    const uint64_t partial = rig.renderer.partial_draws();
    rig.frame();
    ASSERT_EQ(rig.renderer.partial_draws(), partial + 1) << step;
    EXPECT_EQ(rig.renderer.turns(), static_cast<uint64_t>(std::min(step, 15))) << step;  // upright is not turned
    const std::vector<uint8_t> part = rig.fb().rgba;
    rig.renderer.invalidate();
    rig.frame();
    ASSERT_TRUE(rig.fb().rgba == part) << "step " << step << ": the partly drawn frame differs";
  }
  // A wheel left standing a while gives its kept pictures back.
  for (int i = 0; i < 700; ++i) rig.frame();
  rig.game.at("wheel").rotate(22.5f);
  rig.frame();
  EXPECT_EQ(rig.renderer.turns(), 16u);
}

}  // namespace
