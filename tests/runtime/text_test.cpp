// Text: UTF-8, the Turkish letters, kerning, measuring, wrapping, fitting and alignment.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/render/canvas.h"
#include "runtime/render/text.h"
#include "tests/runtime/render_support.h"

namespace {

using namespace rt;
using namespace render_testing;

// ---- Text -------------------------------------------------------------------------------------

TEST(Utf8, DecodesAndReplacesIllFormedBytes) {
  struct Case {
    std::string in;
    std::u32string want;
  };
  const Case cases[] = {
      {"Çağrı İş", U"Çağrı İş"},
      {"a\xff"
       "b",
       U"a\uFFFDb"},
      {"\xc3", U"\uFFFD"},  // cut short at the end
      {"\xe2\x82"
       "A",
       U"\uFFFDA"},                                       // cut short before a letter: one replacement
      {"\xc0\xaf", U"\uFFFD\uFFFD"},                      // overlong slash
      {"\xe0\x80\xaf", U"\uFFFD\uFFFD\uFFFD"},            // overlong three-byte form
      {"\xed\xa0\x80", U"\uFFFD\uFFFD\uFFFD"},            // a surrogate
      {"\xf4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},  // past U+10FFFF
      {"\x80x", U"\uFFFDx"},                              // stray continuation byte
      {"\xf0\x9f\x8e\xa4", U"\U0001F3A4"},                // four bytes
      {"\xe2\x82\xba", U"\u20BA"},                        // lira sign
  };
  for (const Case& c : cases) {
    EXPECT_EQ(decode_utf8(c.in), c.want) << "input of " << c.in.size() << " bytes";
  }
  EXPECT_EQ(encode_utf8(decode_utf8("Şarkı 🎤 ₺")), "Şarkı 🎤 ₺");
}

TEST(Text, EveryTurkishLetterHasAGlyphInBothWeights) {
  // Stops here if the fonts did not load, as the glyph checks would then only repeat that failure.
  ASSERT_TRUE(fonts().ok()) << fonts().error();
  for (char32_t c : decode_utf8("çğıİöşüÇĞÖŞÜâîû…₺")) {
    // The cast makes the stream print the code point as a hex number.
    EXPECT_TRUE(fonts().has_glyph(c, false)) << std::hex << uint32_t(c);
    EXPECT_TRUE(fonts().has_glyph(c, true)) << std::hex << uint32_t(c);
  }
  // A lookup that said yes to everything would pass the loop above; this one must say no.
  EXPECT_FALSE(fonts().has_glyph(U'\U000E0001'));  // a tag character the face lacks
}

TEST(Text, KerningTightensPairs) {
  const TextEngine& t = fonts();
  for (const char* pair : {"AV", "To", "Ta", "Yo"}) {
    const std::string s(pair);
    // Letters measured one at a time have no neighbour to kern with, so their sum is the width
    // without kerning. The pair must come out more than half a unit narrower at size 40.
    const float apart = t.measure(s.substr(0, 1), 40) + t.measure(s.substr(1), 40);
    EXPECT_LT(t.measure(s, 40), apart - 0.5f) << pair;
  }
  // A pair without kerning must add up exactly, which shows that nothing else is put between
  // letters.
  EXPECT_FLOAT_EQ(t.measure("Hm", 40), t.measure("H", 40) + t.measure("m", 40));
}

TEST(Text, MeasureTakesTheWidestLine) {
  const TextEngine& t = fonts();
  // The second line is the wider one, so the whole text measures the same as that line alone.
  EXPECT_FLOAT_EQ(t.measure("kısa\nçok daha uzun", 20), t.measure("çok daha uzun", 20));
  EXPECT_GT(t.measure("Ş", 20, true), t.measure("Ş", 20, false));
  // Width grows in proportion to size: twice the size, twice the width, with a little room for
  // rounding.
  EXPECT_NEAR(t.measure("ııı", 40), 2 * t.measure("ııı", 20), 0.01);
}

std::string joined_words(const std::vector<TextLine>& lines) {
  std::string all;
  // Puts one space between lines and none before the first. The result equals the source text only
  // if wrapping dropped exactly one space at each break.
  for (const auto& l : lines) all += (all.empty() ? "" : " ") + l.utf8();
  return all;
}

TEST(Text, WrapsAtSpacesWithinTheWidth) {
  const TextEngine& t = fonts();
  const std::string text = "Sahnede ilk konserin başlıyor ve kalabalık şarkını bekliyor";
  for (float width : {120.0f, 200.0f, 333.0f}) {
    const auto lines = t.wrap(decode_utf8(text), 20, false, width);
    EXPECT_GT(lines.size(), 1u) << width;
    for (const auto& l : lines) {
      EXPECT_LE(l.width, width) << l.utf8();
      // The stored width must match a fresh measurement of the stored text, so a space dropped at
      // the break may not be counted in it.
      EXPECT_FLOAT_EQ(l.width, t.measure(l.text, 20));
      EXPECT_NE(l.text.front(), U' ');
      EXPECT_NE(l.text.back(), U' ');
    }
    EXPECT_EQ(joined_words(lines), text) << "no word lost or split at " << width;
    // Greedy: the next line's first word would not have fitted on the line before.
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
      // For a line of a single word find returns npos, and substr then takes the whole line.
      const std::u32string next_word = lines[i + 1].text.substr(0, lines[i + 1].text.find(U' '));
      EXPECT_GT(t.measure(lines[i].text + U' ' + next_word, 20), width);
    }
  }
}

TEST(Text, LineFeedsBreakAndLongWordsSplit) {
  const TextEngine& t = fonts();
  // At 500 wide nothing needs wrapping, so only the line feeds break the text. Two in a row leave
  // an empty line, which must be kept.
  const auto lines = t.wrap(decode_utf8("bir\n\niki üç"), 20, false, 500);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].utf8(), "bir");
  EXPECT_EQ(lines[1].utf8(), "");
  EXPECT_EQ(lines[2].utf8(), "iki üç");

  // There is no space to break at and the word is wider than 100, so it has to be split between
  // letters.
  const std::u32string word = U"Muhteşemyıldızlarınefendisi";
  const auto split = t.wrap(word, 20, false, 100);
  ASSERT_GT(split.size(), 2u);
  std::u32string back;
  for (const auto& l : split) {
    EXPECT_LE(l.width, 100.0f);
    back += l.text;
  }
  // The pieces are joined with nothing between them, so a lost letter or an added hyphen would
  // show.
  EXPECT_EQ(back, word);
}

TEST(Text, FitShrinksThenCutsWithAnEllipsis) {
  const TextEngine& t = fonts();
  struct Case {
    const char* text;
    bool wrap;
    float w, h;
    bool expect_shrunk, expect_cut;
  };
  // The cases climb from text that fits at 24, through text that fits once shrunk, to text too
  // long even at 12. The flags go together: a cut text is expected to be shrunk as well.
  const Case cases[] = {
      {"Kısa", false, 200, 40, false, false},
      {"Muhteşem Süleyman", false, 160, 40, true, false},
      {"Muhteşem Süleyman Çelikbilek Özgüroğlu Yıldırım", false, 160, 40, true, true},
      {"Bu uzun açıklama kutuya sığmak için küçülmek zorunda kalır", true, 200, 60, true, false},
      {"Bu çok uzun açıklama ne kadar küçülürse küçülsün iki satırlık bir kutuya asla sığmaz çünkü "
       "içinde gerçekten pek çok kelime var",
       true, 200, 40, true, true},
  };
  for (const Case& c : cases) {
    TextSpec spec;
    spec.size = 24;
    spec.min_size = 12;
    spec.wrap = c.wrap;
    spec.fit = true;
    const TextLayout lay = t.layout(c.text, spec, c.w, c.h);
    EXPECT_LE(lay.width(), c.w) << c.text;
    // Half a unit of slack in height, used again below when the next size up is tried.
    EXPECT_LE(lay.height(), c.h + 0.5f) << c.text;
    EXPECT_EQ(lay.size < 24, c.expect_shrunk) << c.text << " at " << lay.size;
    EXPECT_EQ(lay.cut, c.expect_cut) << c.text;
    if (c.expect_cut) {
      // Cutting is the last resort: the size must have gone all the way down to min_size first,
      // and the ellipsis must close the last line that is kept.
      EXPECT_EQ(lay.size, 12) << "cut only at the smallest size";
      EXPECT_EQ(lay.lines.back().text.back(), kEllipsis) << c.text;
    } else if (lay.size < 24) {
      // It shrank no further than it had to.
      spec.size = lay.size + 1;
      // With fit off the layout keeps the size it is given, so one unit more must overflow in
      // width or height. Otherwise the fit gave away size it could have used.
      spec.fit = false;
      const TextLayout bigger = t.layout(c.text, spec, c.w, 0);
      EXPECT_TRUE(bigger.width() > c.w || bigger.height() > c.h + 0.5f) << c.text;
    }
  }
}

TEST(Text, DrawsNoGlyphTwice) {
  Framebuffer fb(300, 60);
  Canvas c(fb);
  TextSpec spec;
  spec.size = 19;  // a size no other test uses
  fonts().draw(c, "Çığlık çığlığa şarkı", {0, 0, 300, 60}, spec, kWhite);
  // The count belongs to the shared fonts and already includes glyphs made by other tests, so two
  // readings are compared instead of expecting a fixed number.
  const std::size_t made = fonts().glyphs_rasterized();
  fonts().draw(c, "Çığlık çığlığa şarkı", {0, 0, 300, 60}, spec, kWhite);
  // The letters a, ğ, ı and r all occur in the first string, so a different word at the same size
  // needs no new glyph.
  fonts().draw(c, "ağır", {0, 0, 300, 60}, spec, kWhite);  // letters already made
  EXPECT_EQ(fonts().glyphs_rasterized(), made);
}

TEST(Text, AlignsInsideItsBox) {
  const PixelRect box{20, 10, 260, 60};
  for (Align align : {Align::left, Align::center, Align::right}) {
    Framebuffer fb(300, 80);
    Canvas c(fb);
    c.clear(kBlack);
    TextSpec spec;
    spec.size = 24;
    spec.align = align;
    fonts().draw(c, "HİÇ", box, spec, kWhite);
    const Ink k = ink(fb, kBlack, {0, 0, 300, 80});
    ASSERT_FALSE(k.empty());
    // Both ends of the ink are inclusive, hence the - 1: the box covers columns 20 to 279, and ink
    // that ends at 279 leaves a right gap of 0.
    const float left_gap = k.x0 - box.x, right_gap = box.x + box.w - 1 - k.x1;
    if (align == Align::left) {
      // A few pixels are allowed because a glyph's ink need not begin exactly at its origin.
      EXPECT_LE(left_gap, 3);
    } else if (align == Align::right) {
      EXPECT_LE(right_gap, 3);
    } else {
      // Centring is judged by the two gaps being alike, whatever the width of the word.
      EXPECT_NEAR(left_gap, right_gap, 3);
    }
    // Centred vertically: the capitals' ink (İ's dot included) sits around the box's middle.
    EXPECT_NEAR((k.y0 + k.y1) * 0.5f, box.y + box.h * 0.5f, 4);
  }
}

TEST(GoldenText, TurkishWrappingAlignmentAndFitting) {
  Framebuffer fb(400, 300);
  Canvas c(fb);
  c.clear({20, 12, 44, 255});
  const Color frame{90, 80, 140, 255};
  TextSpec s;
  s.size = 22;
  fonts().draw(c, "Çağrı Şükrü İnönü ığüşöç ĞÜŞİÖÇ", {10, 5, 380, 30}, s, kWhite);
  s.bold = true;
  s.size = 28;
  fonts().draw(c, "AV To Wa Yıldız ₺1.250", {10, 35, 380, 40}, s, {255, 63, 168, 255});
  TextSpec w;
  w.size = 16;
  w.wrap = true;
  w.align = Align::center;
  const PixelRect box{10, 80, 180, 90};
  c.stroke_rect(box, 1, frame);
  fonts().draw(c, "Sahnede ilk konserin: kalabalık seni bekliyor, mikrofonu al ve başla!", box, w, {63, 232, 255, 255});
  TextSpec f;
  f.size = 24;
  f.fit = true;
  f.min_size = 12;
  f.bold = true;
  const PixelRect names[] = {{210, 80, 180, 30}, {210, 115, 180, 30}, {210, 150, 180, 30}};
  const char* texts[] = {"Kısa ad", "Süleyman Çelikbilek", "Muhteşem Süleyman Çelikbilek Özgüroğlu"};
  for (int i = 0; i < 3; ++i) {
    c.stroke_rect(names[i], 1, frame);
    fonts().draw(c, texts[i], names[i], f, {255, 208, 70, 255});
  }
  TextSpec r;
  r.size = 18;
  r.align = Align::right;
  const PixelRect b4{10, 180, 380, 50};
  c.stroke_rect(b4, 1, frame);
  fonts().draw(c, "Sağa yaslı\nikinci satır", b4, r, kWhite);
  TextSpec wf;
  wf.size = 20;
  wf.wrap = true;
  wf.fit = true;
  wf.min_size = 12;
  const PixelRect b5{10, 240, 250, 50};
  c.stroke_rect(b5, 1, frame);
  fonts().draw(c,
               "Bu çok uzun açıklama ne kadar küçülürse küçülsün iki satırlık bir kutuya asla sığmaz çünkü "
               "içinde gerçekten pek çok kelime var",
               b5, wf, {180, 173, 214, 255});
  TextSpec bad;  // broken bytes show as replacement marks, never as nothing
  bad.size = 18;
  bad.fit = true;
  bad.align = Align::center;
  const PixelRect b6{270, 240, 120, 50};
  c.stroke_rect(b6, 1, frame);
  fonts().draw(c, "bozuk: \xff\xc3 son", b6, bad, kWhite);
  expect_golden(fb, "text_layout");
}

}  // namespace
