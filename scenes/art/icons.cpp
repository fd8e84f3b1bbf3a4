// Icons and the wordmark. Each icon is drawn outline first, then its fills on top, so parts
// that overlap keep one clean outer edge.
#include "scenes/art/icons.h"

#include <array>

#include "scenes/art/lettering.h"

namespace ritmora::art {

namespace {

using rt::Paint;

constexpr Color kOutline{28, 20, 44, 255};
constexpr float kOw = 3.2f;  // outline width around icon parts

// The stroke is centred on the path, so twice the width is asked for: half lies outside the shape,
// where it shows, and the inner half is covered by the fill that follows. With the default 3.2 the
// shape grows by 3.2 units on all sides, which the callers' coordinates have to leave room for.
void outline(const Pen& pen, const Path& p, float extra = kOw) { stroke(pen, p, extra * 2, kOutline, true); }

Path circle(float cx, float cy, float r) { return ellipse_path(cx, cy, r, r); }

// Two waves of sound out of a speaker, or fewer.
void speaker(const Pen& pen, Color body_top, Color body_bottom) {
  // Only the body is drawn here, within x 14 to 48. The right half stays free for what the caller
  // adds: arcs in sound_on, a cross in sound_off.
  const Path body = polygon_path({{14, 38}, {29, 38}, {48, 21}, {48, 79}, {29, 62}, {14, 62}});
  outline(pen, body);
  fill(pen, body, vgrad(pen, body_top, body_bottom, 21, 79));
  fill(pen, polygon_path({{17, 41}, {29, 41}, {45, 27}, {45, 36}, {17, 47}}), alpha(neon::white, 70));
}

void calendar(const Pen& pen, float x, float y, float w, float h) {
  const float r = w * 0.14f, head = h * 0.3f;
  const Path page = rounded_rect_path(x, y, w, h, r);
  outline(pen, page);
  fill(pen, page, vgrad(pen, rgb(255, 255, 255), rgb(222, 226, 240), y, y + h));
  Path top;
  top.move(x, y + head)
      .line(x, y + r)
      .arc(x + r, y + r, r, r, 180, 270)
      .line(x + w - r, y)
      .arc(x + w - r, y + r, r, r, 270, 360)
      .line(x + w, y + head);
  fill(pen, top, vgrad(pen, rgb(255, 92, 110), rgb(222, 36, 72), y, y + head));
  line(pen, x, y + head, x + w, y + head, 1.4f, alpha(kOutline, 200));
  // The rings it hangs from.
  for (float fx : {0.28f, 0.72f}) {
    const float rx = x + w * fx;
    fill_rrect(pen, rx - 3.8f, y - 7, 7.6f, 15, 3.8f, kOutline);
    fill_rrect(pen, rx - 2.0f, y - 5.5f, 4.0f, 11, 2.0f, rgb(200, 204, 220));
  }
  // Days.
  const float gx = x + w * 0.12f, gy = y + head + h * 0.1f;
  const float cw = w * 0.76f / 4, ch = (h - head) * 0.72f / 3;
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 4; ++col) {
      const bool today = row == 1 && col == 2;
      const Color c = today ? neon::magenta : rgb(190, 196, 214);
      fill_rrect(pen, gx + static_cast<float>(col) * cw + cw * 0.12f, gy + static_cast<float>(row) * ch + ch * 0.12f,
                 cw * 0.76f, ch * 0.7f, 1.6f, c);
    }
  }
}

// All the dark shapes go down before any coloured one. If a part were outlined and filled in turn,
// the next part's outline would cut a dark line through the place where head, stem and beam join.
void eighth_notes(const Pen& pen, Color top, Color bottom) {
  const Path head1 = ellipse_path(30, 72, 11, 8).rotated(-20, 30, 72);
  const Path head2 = ellipse_path(70, 63, 11, 8).rotated(-20, 70, 63);
  const Path beam = polygon_path({{35.5f, 19}, {80.5f, 9}, {80.5f, 22}, {35.5f, 32}});
  // One gradient over the whole figure, y 10 to 82, serves all the parts, so their colours match
  // where they meet.
  const Paint paint = vgrad(pen, top, bottom, 10, 82);
  for (const Path* p : {&head1, &head2, &beam}) outline(pen, *p);
  line(pen, 38.5f, 70, 38.5f, 24, 6 + kOw * 2, kOutline);
  line(pen, 78.5f, 61, 78.5f, 14, 6 + kOw * 2, kOutline);
  line(pen, 38.5f, 70, 38.5f, 24, 6, paint);
  line(pen, 78.5f, 61, 78.5f, 14, 6, paint);
  for (const Path* p : {&head1, &head2, &beam}) fill(pen, *p, paint);
  highlight(pen, 26, 69, 4, 2.2f, 110);
  highlight(pen, 66, 60, 4, 2.2f, 110);
}

// Has to be called after the icon it crosses out, since it simply paints over it.
void slash(const Pen& pen) {
  line(pen, 16, 16, 84, 84, 8 + kOw * 2, kOutline);
  line(pen, 16, 16, 84, 84, 8, rgb(255, 64, 92));
}

// ---------------------------------------------------------------------------------------------

void money(rt::Canvas& c, rt::PixelRect box) {
  // Coordinates are in a 100 by 100 design space that the pen maps into the widget's box. The
  // other icons use the same space; only the logo has its own, 280 by 120.
  with_pen(c, box, 100, 100, [](const Pen& pen) {
    // A banknote behind a gold coin.
    const float nx = 43, ny = 42;
    // (43, 42) is the middle of the 66 by 38 note. The frame and dots turn by the same angle about
    // the same point, otherwise they would slide off the note.
    const Path note = rounded_rect_path(10, 23, 66, 38, 5).rotated(-14, nx, ny);
    outline(pen, note);
    fill(pen, note, vgrad(pen, rgb(110, 226, 140), rgb(36, 150, 86), 14, 70));
    stroke(pen, rounded_rect_path(15, 28, 56, 28, 3).rotated(-14, nx, ny), 1.4f, alpha(rgb(230, 255, 236), 170), true);
    fill(pen, ellipse_path(43, 42, 9, 9).rotated(-14, nx, ny), alpha(rgb(20, 110, 60), 150));
    // Only the left dot is drawn: its twin on the right would lie under the coin.
    fill(pen, ellipse_path(20, 42, 3, 3).rotated(-14, nx, ny), alpha(rgb(230, 255, 236), 150));

    const Path coin = circle(61, 61, 28);
    outline(pen, coin);
    fill(pen, coin, vgrad(pen, rgb(255, 230, 96), rgb(238, 150, 18), 33, 89));
    ring(pen, 61, 61, 22.5f, 2.4f, rgb(214, 128, 16));
    fill(pen, circle(61, 61, 20.5f), vgrad(pen, rgb(255, 214, 70), rgb(246, 170, 30), 40, 82));
    // The lira sign.
    const Color ink = rgb(170, 92, 10);
    Path sign;
    // The arc starts at 90 degrees, the bottom of its ellipse: (56, 59 + 17) = (56, 76), exactly
    // where the stem ends. It then sweeps back to 0 degrees at (72, 59), so stem and bowl are one
    // unbroken stroke.
    sign.move(56, 45).line(56, 76).arc(56, 59, 16, 17, 90, 0);
    stroke(pen, sign, 4.2f, ink);
    line(pen, 49, 60, 65, 54, 3.8f, ink);
    line(pen, 49, 67, 65, 61, 3.8f, ink);
    Path gloss;
    gloss.arc(61, 61, 24.5f, 24.5f, 200, 255);
    stroke(pen, gloss, 3.2f, alpha(neon::white, 150));
    sparkle(pen, 83, 38, 6, neon::white);
  });
}

void diamond(rt::Canvas& c, rt::PixelRect box) {
  with_pen(c, box, 100, 100, [](const Pen& pen) {
    const Vec2 p0{33, 20}, p1{50, 20}, p2{67, 20};
    const Vec2 g0{17, 38}, g1{38, 38}, g2{62, 38}, g3{83, 38}, b{50, 86};
    const Path gem = polygon_path({g0, p0, p2, g3, b});
    outline(pen, gem);
    struct Facet {
      Vec2 a, b, c;
      Color col;
    };
    const Facet facets[] = {
        {p0, g0, g1, rgb(150, 246, 255)}, {p0, g1, p1, rgb(90, 220, 255)}, {p1, g1, g2, rgb(190, 252, 255)},
        {p1, g2, p2, rgb(70, 200, 250)},  {p2, g2, g3, rgb(40, 160, 230)}, {g0, g1, b, rgb(60, 190, 245)},
        {g1, g2, b, rgb(110, 226, 255)},  {g2, g3, b, rgb(24, 130, 210)},
    };
    for (const Facet& f : facets) fill(pen, polygon_path({f.a, f.b, f.c}), f.col);
    stroke(pen, polygon_path({g0, g3}), 1.0f, alpha(neon::white, 170));
    for (const Facet& f : facets)
      stroke(pen, polygon_path({f.a, f.b, f.c}), 0.7f, alpha(rgb(230, 255, 255), 120), true);
    fill(pen, polygon_path({{36, 23}, {45, 23}, {37.5f, 35}}), alpha(neon::white, 170));
    sparkle(pen, 82, 18, 8, neon::white);
    sparkle(pen, 20, 70, 5, alpha(neon::white, 220));
  });
}

void fame(rt::Canvas& c, rt::PixelRect box) {
  with_pen(c, box, 100, 100, [](const Pen& pen) {
    const float cx = 50, cy = 54, ro = 44, ri = 20;
    const Path star = star_path(cx, cy, ro, ri, 5);
    outline(pen, star);
    fill(pen, star, vgrad(pen, rgb(255, 236, 110), rgb(250, 160, 20), 10, 95));
    // The right half of every arm in shade: a cut, folded look.
    const auto& pts = star.contours().front();
    const std::size_t n = pts.size();
    // Relies on star_path giving tips and inner corners in turn, beginning with a tip. With ten
    // points i takes 0, 2, 4, 6 and 8, and the triangle is centre, tip, next inner corner: one
    // half of an arm. Starting from an odd index would shade the other halves.
    for (std::size_t i = 0; i < n; i += 2) {
      const Vec2 tip = pts[i], inner = pts[(i + 1) % n];
      fill(pen, polygon_path({{cx, cy}, tip, inner}), alpha(rgb(210, 110, 0), 80));
    }
    highlight(pen, 40, 40, 7, 4, 110);
    sparkle(pen, 84, 18, 7, neon::white);
  });
}

void happiness(rt::Canvas& c, rt::PixelRect box) {
  with_pen(c, box, 100, 100, [](const Pen& pen) {
    const Path face = circle(50, 52, 40);
    outline(pen, face);
    fill(pen, face, vgrad(pen, rgb(255, 232, 90), rgb(255, 166, 30), 12, 92));
    const Color ink = rgb(96, 44, 20);
    for (float x : {35.0f, 65.0f}) {
      Path eye;
      // 200 to 340 degrees passes through 270, the top, so the eyes are upward arches, closed in a
      // laugh.
      eye.arc(x, 46, 7, 7, 200, 340);
      stroke(pen, eye, 5, ink);
    }
    Path mouth;
    mouth.move(27, 58).quad(50, 63, 73, 58).quad(50, 92, 27, 58);
    fill(pen, mouth, rgb(120, 30, 36));
    fill(pen, ellipse_path(50, 76, 10, 5.5f), rgb(255, 100, 120));
    Path teeth;
    // The upper edge dips less than its control point suggests: at x = 50 it is halfway between
    // 59.5 and 64, about 61.8. The lip there is at 60.5, so a thin dark line of mouth stays above
    // the teeth.
    teeth.move(30, 59.5f).quad(50, 64, 70, 59.5f).line(68.6f, 63.4f).quad(50, 68, 31.4f, 63.4f);
    fill(pen, teeth, rgb(255, 255, 255));
    fill(pen, ellipse_path(24, 62, 6, 3.6f), alpha(rgb(255, 90, 110), 110));
    fill(pen, ellipse_path(76, 62, 6, 3.6f), alpha(rgb(255, 90, 110), 110));
    highlight(pen, 36, 26, 12, 6, 90);
  });
}

void listeners(rt::Canvas& c, rt::PixelRect box) {
  with_pen(c, box, 100, 100, [](const Pen& pen) {
    Path band;
    band.arc(50, 56, 34, 38, 196, 344);
    // An open arc has no fill to put over an outline, so the band is stroked twice, first wider by
    // the outline on both sides.
    stroke(pen, band, 9 + kOw * 2, kOutline);
    stroke(pen, band, 9, hgrad(pen, neon::magenta, neon::violet, 16, 84));
    stroke(pen, band.translated(0, 1.5f).scaled(0.92f, 0.94f, 50, 56), 2, alpha(neon::white, 110));
    for (int side : {-1, 1}) {
      const float x = side < 0 ? 9.0f : 71.0f;
      const Path cup = rounded_rect_path(x, 50, 20, 36, 9);
      outline(pen, cup);
      fill(pen, cup, vgrad(pen, rgb(70, 60, 100), rgb(34, 28, 54), 50, 86));
      // The cushion sits toward the head, one unit from the cup's inner edge. Left cup 9 to 29
      // gets 18 to 28, right cup 71 to 91 gets 72 to 82, a mirror image about x = 50.
      const float ix = side < 0 ? x + 9 : x + 1;
      fill_rrect(pen, ix, 54, 10, 28, 5, vgrad(pen, neon::cyan, neon::blue, 54, 82));
      highlight(pen, ix + 4, 60, 2, 4, 130);
    }
  });
}

void followers(rt::Canvas& c, rt::PixelRect box) {
  with_pen(c, box, 100, 100, [](const Pen& pen) {
    const Path head = circle(40, 32, 15);
    Path body;
    body.move(12, 86).cubic(12, 63, 24, 53, 40, 53).cubic(56, 53, 68, 63, 68, 86).quad(40, 90, 12, 86);
    // The head ends at y 47 and the body begins at 53. With 3.2 units of outline from either side,
    // the two just meet and fill the gap with one dark band.
    outline(pen, head);
    outline(pen, body);
    const Paint paint = vgrad(pen, neon::cyan, neon::blue, 16, 88);
    fill(pen, body, paint);
    fill(pen, head, paint);
    highlight(pen, 35, 26, 5, 3, 120);
    const Path badge = circle(73, 68, 17);
    // Outlined after the body is filled, so here the dark edge does cut into the shoulder and
    // lifts the badge off it.
    outline(pen, badge);
    fill(pen, badge, vgrad(pen, rgb(120, 250, 150), rgb(20, 180, 90), 51, 85));
    line(pen, 73, 59, 73, 77, 5.5f, neon::white);
    line(pen, 64, 68, 82, 68, 5.5f, neon::white);
  });
}

void week(rt::Canvas& c, rt::PixelRect box) {
  with_pen(c, box, 100, 100, [](const Pen& pen) { calendar(pen, 13, 20, 74, 68); });
}

void sound_on(rt::Canvas& c, rt::PixelRect box) {
  with_pen(c, box, 100, 100, [](const Pen& pen) {
    speaker(pen, rgb(250, 250, 255), rgb(190, 200, 226));
    // Outline and colour can go down wave by wave because the arcs stay apart: the inner one
    // reaches 16 + 6.45 = 22.45 with its outline, the outer one begins at 30 - 6.45 = 23.55. A
    // wider stroke or closer radii would let the second outline eat into the first wave.
    for (float r : {16.0f, 30.0f}) {
      Path wave;
      wave.arc(49, 50, r, r, -42, 42);
      stroke(pen, wave, 6.5f + kOw * 2, kOutline);
      stroke(pen, wave, 6.5f, neon::cyan);
    }
  });
}

void sound_off(rt::Canvas& c, rt::PixelRect box) {
  with_pen(c, box, 100, 100, [](const Pen& pen) {
    speaker(pen, rgb(190, 190, 206), rgb(130, 134, 156));
    const Color red = rgb(255, 64, 92);
    // Both dark strokes come first, then both red ones; otherwise the second diagonal's outline
    // would cut through the first at the crossing, (72, 50).
    for (int k = 0; k < 2; ++k) {
      const float w = k == 0 ? 7 + kOw * 2 : 7;
      const Color col = k == 0 ? kOutline : red;
      line(pen, 60, 38, 84, 62, w, col);
      line(pen, 84, 38, 60, 62, w, col);
    }
  });
}

// A screen with a play mark: the full-screen ads between weeks.
void ad_screen(const Pen& pen, Color top, Color bottom, Color mark) {
  const Path screen = rounded_rect_path(12, 22, 76, 56, 9);
  outline(pen, screen);
  fill(pen, screen, vgrad(pen, top, bottom, 22, 78));
  const Path play = polygon_path({{42, 36}, {62, 50}, {42, 64}});
  outline(pen, play, 2.0f);
  fill(pen, play, mark);
  // The foot's outline starts at 80.3, inside the screen's own outline (78 to 81.2), so the two
  // join without touching the coloured screen.
  line(pen, 36, 86, 64, 86, 5 + kOw * 2, kOutline);
  line(pen, 36, 86, 64, 86, 5, bottom);
}

void ads_on(rt::Canvas& c, rt::PixelRect box) {
  with_pen(c, box, 100, 100, [](const Pen& pen) { ad_screen(pen, rgb(120, 240, 255), rgb(40, 140, 255), neon::white); });
}

void ads_off(rt::Canvas& c, rt::PixelRect box) {
  with_pen(c, box, 100, 100, [](const Pen& pen) {
    ad_screen(pen, rgb(190, 190, 206), rgb(120, 116, 140), rgb(230, 230, 240));
    slash(pen);
  });
}

void music_on(rt::Canvas& c, rt::PixelRect box) {
  with_pen(c, box, 100, 100, [](const Pen& pen) { eighth_notes(pen, rgb(255, 110, 210), neon::violet); });
}

void music_off(rt::Canvas& c, rt::PixelRect box) {
  with_pen(c, box, 100, 100, [](const Pen& pen) {
    eighth_notes(pen, rgb(190, 186, 206), rgb(120, 116, 140));
    slash(pen);
  });
}

void share(rt::Canvas& c, rt::PixelRect box) {
  with_pen(c, box, 100, 100, [](const Pen& pen) {
    const Vec2 a{72, 23}, b{27, 50}, d{72, 77};
    // Links and discs are all outlined before either is coloured, and the links are coloured
    // before the discs, so they run into them without a seam. The shared gradient, 10 to 90, spans
    // the top of the upper disc to the bottom of the lower one.
    for (Vec2 e : {a, d}) line(pen, b.x, b.y, e.x, e.y, 6 + kOw * 2, kOutline);
    for (Vec2 p : {a, b, d}) outline(pen, circle(p.x, p.y, 13));
    const Paint paint = vgrad(pen, rgb(120, 240, 255), rgb(40, 140, 255), 10, 90);
    for (Vec2 e : {a, d}) line(pen, b.x, b.y, e.x, e.y, 6, paint);
    for (Vec2 p : {a, b, d}) {
      fill(pen, circle(p.x, p.y, 13), paint);
      highlight(pen, p.x - 4, p.y - 4, 4, 2.5f, 120);
    }
  });
}

void next_week(rt::Canvas& c, rt::PixelRect box) {
  with_pen(c, box, 100, 100, [](const Pen& pen) {
    calendar(pen, 8, 16, 62, 58);
    const Path disc = circle(69, 67, 24);
    outline(pen, disc);
    fill(pen, disc, vgrad(pen, rgb(110, 250, 160), rgb(10, 170, 110), 43, 91));
    // The first arrow's tip reaches 57 + 13 = 70, half a unit past the back of the second, so the
    // pair reads as one mark.
    for (float x : {57.0f, 69.5f}) {
      const Path tri = polygon_path({{x, 54.5f}, {x + 13, 67}, {x, 79.5f}});
      fill(pen, tri, neon::white);
    }
    highlight(pen, 60, 52, 7, 3.5f, 90);
  });
}

// The wordmark: RITMORA with a spinning record for its O.
void logo(rt::Canvas& c, rt::PixelRect box) {
  with_pen(c, box, 280, 120, [](const Pen& pen) {
    Lettering look;
    look.height = 44;
    look.weight = 10.5f;
    look.tracking = 0.1f;
    look.slant = 0.14f;
    const float disc_r = 24;
    const float gap = look.tracking * look.height;
    const float w_left = lettering_width("RITM", look), w_right = lettering_width("RA", look);
    // Letters, record, two gaps and the lean of the letters add up to about 264.8 of the 280
    // units, which puts x0 near 7.6. A larger height, weight or tracking soon runs out of the box.
    const float total = w_left + gap + disc_r * 2 + gap + w_right + look.slant * look.height;
    const float x0 = (280 - total) * 0.5f, y0 = 38;

    // A soft glow behind the word, built up from faint rings.
    for (int i = 0; i < 7; ++i) {
      const float f = static_cast<float>(i) / 6.0f;
      // The ellipses shrink from 138 by 52 to 88 by 28 and add up: the rim gets one faint layer,
      // the middle all seven.
      fill_ellipse(pen, 140, 60, 138 - f * 50, 52 - f * 24, alpha(i < 4 ? neon::magenta : neon::violet, 14));
    }

    auto word = [&](float dx, float dy, float extra, const rt::Paint& paint) {
      // A heavier pen along the same centre lines (same advance from letter to letter).
      Lettering l = look;
      l.weight += extra;
      l.height += extra;
      // Adding the same amount to height and weight leaves their difference, the centre-line
      // height, unchanged, and this tracking takes the extra back out of the advance. With extra
      // 8: 18.5 + (4.4 - 8) = 14.9, the same as 10.5 + 4.4. The letters therefore thicken by 4 on
      // all sides without drifting apart.
      l.tracking = (look.tracking * look.height - extra) / l.height;
      const float x = x0 + dx - extra * 0.5f, y = y0 + dy - extra * 0.5f;
      draw_lettering(pen, "RITM", x, y, l, paint);
      draw_lettering(pen, "RA", x + w_left + gap * 2 + disc_r * 2, y, l, paint);
    };
    word(4, 5, 8, alpha(neon::night, 170));
    word(0, 0, 8, rgb(40, 10, 60));
    // The gradient runs over the full width, so the colour carries on from RITM across the record
    // to RA.
    word(0, 0, 0, hgrad(pen, rgb(255, 70, 190), neon::cyan, x0, x0 + total));

    // The record.
    const float cx = x0 + w_left + gap + disc_r + look.slant * look.height * 0.5f, cy = y0 + look.height * 0.5f;
    // The centre is moved right by half the lean, as slanted letters are at mid height. The margin
    // of 4 and the shadow's offset repeat those of the letters (extra 8, halved), so the record
    // looks like one of them.
    fill_ellipse(pen, cx + 4, cy + 5, disc_r + 4, disc_r + 4, alpha(neon::night, 170));
    fill_ellipse(pen, cx, cy, disc_r + 4, disc_r + 4, rgb(40, 10, 60));
    fill_ellipse(pen, cx, cy, disc_r, disc_r, vgrad(pen, rgb(50, 46, 64), rgb(14, 12, 20), cy - disc_r, cy + disc_r));
    // Gives grooves at 12.5, 15.7, 18.9 and 22.1, between the label's edge at 10.5 and the rim at
    // 24.
    for (float r = 12.5f; r < disc_r - 1; r += 3.2f) ring(pen, cx, cy, r, 0.7f, alpha(neon::white, 34));
    for (float a : {215.0f, 35.0f}) {
      Path sheen;
      sheen.move(cx, cy).arc(cx, cy, disc_r - 1.5f, disc_r - 1.5f, a, a + 34);
      fill(pen, sheen, alpha(neon::white, 46));
    }
    // Drawn after the sheen wedges, whose points meet at the centre and have to disappear under
    // the label.
    fill_ellipse(pen, cx, cy, 10.5f, 10.5f, vgrad(pen, neon::yellow, neon::magenta, cy - 10, cy + 10));
    fill_ellipse(pen, cx, cy, 2.4f, 2.4f, neon::night);
    sparkle(pen, x0 + total - 4, y0 - 8, 8, neon::white);
    sparkle(pen, x0 + 6, y0 + look.height + 12, 5, alpha(neon::cyan, 230));
  });
}

// The size has to match the list: with fewer entries the rest would be null names and null
// painters, and with more it does not compile.
constexpr std::array<NamedArt, 16> kIcons{{
    {"icon_money", money},
    {"icon_diamond", diamond},
    {"icon_fame", fame},
    {"icon_happiness", happiness},
    {"icon_listeners", listeners},
    {"icon_followers", followers},
    {"icon_week", week},
    {"icon_sound_on", sound_on},
    {"icon_sound_off", sound_off},
    {"icon_music_on", music_on},
    {"icon_music_off", music_off},
    {"icon_ads_on", ads_on},
    {"icon_ads_off", ads_off},
    {"icon_share", share},
    {"icon_next_week", next_week},
    {"logo", logo},
}};

}  // namespace

// The span points at a constant with static storage, so it stays valid for the whole run.
std::span<const NamedArt> icon_art() { return kIcons; }

}  // namespace ritmora::art
