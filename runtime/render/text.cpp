#include "runtime/render/text.h"

#include <stb/stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <unordered_map>

#include "build_config.h"

namespace rt {

// ---- UTF-8 ------------------------------------------------------------------------------------

std::u32string decode_utf8(std::string_view s) {
  // Every turn of the loop takes at least one byte and adds one code point, so the loop ends on
  // any input and the output is no longer than the reserve below.
  std::u32string out;
  out.reserve(s.size());
  const std::size_t n = s.size();
  std::size_t i = 0;
  auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  while (i < n) {
    const unsigned char b0 = byte(i);
    if (b0 < 0x80) {
      out.push_back(b0);
      ++i;
      continue;
    }
    int need = 0;
    char32_t cp = 0;
    // Narrowing the second byte after four of the lead bytes is enough to keep out the remaining
    // overlong forms, the surrogates and values past U+10FFFF. C0, C1 and F5 upwards are not
    // accepted as lead bytes at all.
    unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the second byte
    if (b0 >= 0xC2 && b0 <= 0xDF) {
      need = 1;
      cp = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
      need = 2;
      cp = b0 & 0x0F;
      if (b0 == 0xE0) lo = 0xA0;  // overlong
      if (b0 == 0xED) hi = 0x9F;  // surrogates
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
      need = 3;
      cp = b0 & 0x07;
      if (b0 == 0xF0) lo = 0x90;  // overlong
      if (b0 == 0xF4) hi = 0x8F;  // past U+10FFFF
    } else {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    // Take continuation bytes while they are valid; a broken sequence is one U+FFFD for the
    // bytes that were a valid beginning (the replacement practice Unicode recommends).
    std::size_t j = i + 1;
    int got = 0;
    while (got < need && j < n) {
      const unsigned char b = byte(j);
      const unsigned char l = got == 0 ? lo : 0x80, h = got == 0 ? hi : 0xBF;
      if (b < l || b > h) break;
      cp = (cp << 6) | (b & 0x3F);
      ++got;
      ++j;
    }
    // E2 82 AC gives U+20AC. E2 82 41 gives one U+FFFD and then "A", because j stops at the byte
    // that broke the sequence and decoding goes on from there.
    out.push_back(got == need ? cp : 0xFFFD);
    i = j;
  }
  return out;
}

std::string encode_utf8(std::u32string_view s) {
  std::string out;
  out.reserve(s.size());
  for (char32_t c : s) {
    // Surrogates and values past U+10FFFF have no UTF-8 form, so they are replaced and the output
    // stays valid.
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      // U+00E9 becomes C3 A9: its upper bits give C0 | 3, its lower six 80 | 29 hex.
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (c >> 12)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (c >> 18)));
      out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

namespace {

// Tabs read as spaces; other control characters (carriage returns among them) draw nothing.
std::u32string clean(std::u32string_view in) {
  std::u32string out;
  out.reserve(in.size());
  for (char32_t c : in) {
    if (c == U'\t') c = U' ';
    // The newline has to survive, as the line breaking below splits on it.
    if (c == U'\n' || c >= 0x20) {
      // DEL and the range 80 to 9F hex are control characters as well, though they lie above the
      // space.
      if (c == 0x7F || (c >= 0x80 && c < 0xA0)) continue;
      out.push_back(c);
    }
  }
  return out;
}

constexpr float kSlack = 0.01f;  // float sums of advances may land a hair over an exact fit

}  // namespace

// ---- Faces and the glyph cache ----------------------------------------------------------------

struct TextEngine::Glyph {
  // The offsets lead from the pen on the baseline to the mask's top left corner, with y downwards,
  // so yoff is negative for ink above the baseline. A glyph without ink, such as a space, has an
  // empty mask.
  int w = 0, h = 0, xoff = 0, yoff = 0;
  std::vector<uint8_t> mask;
};

struct TextEngine::Face {
  std::vector<unsigned char> data;
  stbtt_fontinfo info{};
  int ascent = 0, descent = 0, gap = 0;
  struct Metric {
    int index = 0;
    int advance = 0;  // font units
  };
  mutable std::unordered_map<char32_t, Metric> metrics;
  mutable std::unordered_map<uint64_t, int> kerning;   // glyph pair -> font units
  mutable std::unordered_map<uint64_t, Glyph> glyphs;  // size and code point -> bitmap

  bool load(const std::string& path, std::string& error) {
    // The whole file in one read: going through a stream iterator costs a call per byte, and
    // the two faces are 1.4 MB together.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : -1;
    if (size < 0) {
      error = "cannot open font " + path;
      return false;
    }
    data.resize(static_cast<std::size_t>(size));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(data.data()), size)) {
      error = "cannot read font " + path;
      return false;
    }
    const int offset = data.size() < 12 ? -1 : stbtt_GetFontOffsetForIndex(data.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&info, data.data(), offset)) {
      error = "not a usable font: " + path;
      return false;
    }
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    return true;
  }
  float scale(int size) const { return stbtt_ScaleForMappingEmToPixels(&info, static_cast<float>(size)); }
  const Metric& metric(char32_t cp) const {
    auto it = metrics.find(cp);
    if (it != metrics.end()) return it->second;
    Metric m;
    m.index = stbtt_FindGlyphIndex(&info, static_cast<int>(cp));
    int lsb = 0;
    stbtt_GetGlyphHMetrics(&info, m.index, &m.advance, &lsb);
    return metrics.emplace(cp, m).first->second;
  }
  int kern(char32_t a, char32_t b) const {
    const int ga = metric(a).index, gb = metric(b).index;
    const uint64_t key = (static_cast<uint64_t>(static_cast<uint32_t>(ga)) << 32) | static_cast<uint32_t>(gb);
    auto it = kerning.find(key);
    if (it != kerning.end()) return it->second;
    const int k = stbtt_GetGlyphKernAdvance(&info, ga, gb);
    kerning.emplace(key, k);
    return k;
  }
};

TextEngine::TextEngine() : TextEngine(std::string(ritmora::config::font_dir)) {}

TextEngine::TextEngine(const std::string& font_dir) {
  faces_[0] = std::make_unique<Face>();
  faces_[1] = std::make_unique<Face>();
  ok_ = faces_[0]->load(font_dir + "/DejaVuSans.ttf", error_) &&
        faces_[1]->load(font_dir + "/DejaVuSans-Bold.ttf", error_);
}

TextEngine::~TextEngine() = default;

bool TextEngine::has_glyph(char32_t cp, bool bold) const { return ok_ && face(bold).metric(cp).index != 0; }

float TextEngine::line_height(int size, bool bold) const {
  // Without a font the type size serves as line height, so layout() still has a height above zero
  // to divide by.
  if (!ok_) return static_cast<float>(size);
  const Face& f = face(bold);
  // The font's descent is negative, so subtracting it adds to the height: 1500, -500 and a gap of
  // 100 make 2100 units.
  return static_cast<float>(f.ascent - f.descent + f.gap) * f.scale(size);
}

// The kerning with `prev` is counted on the later character. A prev of 0 marks the start of a
// line, where there is nothing to kern against.
float TextEngine::advance(const Face& f, char32_t prev, char32_t cp, float scale) const {
  int units = f.metric(cp).advance;
  if (prev != 0) units += f.kern(prev, cp);
  return static_cast<float>(units) * scale;
}

const TextEngine::Glyph& TextEngine::glyph(bool bold, int size, char32_t cp) const {
  const Face& f = face(bold);
  // The highest code point, 10FFFF hex, needs 21 bits, so the size starts above them. Bold is not
  // in the key because each face has its own cache.
  const uint64_t key = (static_cast<uint64_t>(size) << 21) | cp;
  auto it = f.glyphs.find(key);
  if (it != f.glyphs.end()) return it->second;
  Glyph g;
  const float sc = f.scale(size);
  const int index = f.metric(cp).index;
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  stbtt_GetGlyphBitmapBox(&f.info, index, sc, sc, &x0, &y0, &x1, &y1);
  g.w = x1 - x0;
  g.h = y1 - y0;
  g.xoff = x0;
  g.yoff = y0;
  // A glyph without ink keeps its empty mask and is cached all the same, so it is looked up in the
  // font only once per size.
  if (g.w > 0 && g.h > 0) {
    g.mask.assign(static_cast<std::size_t>(g.w) * g.h, 0);
    stbtt_MakeGlyphBitmap(&f.info, g.mask.data(), g.w, g.h, g.w, sc, sc, index);
  }
  ++rasterized_;
  return f.glyphs.emplace(key, std::move(g)).first->second;
}

// ---- Measuring and breaking lines -------------------------------------------------------------

float TextLayout::width() const {
  float w = 0;
  for (const auto& l : lines) w = std::max(w, l.width);
  return w;
}

// The width of the widest line. It expects text that clean() has been through, which the UTF-8
// overload sees to.
float TextEngine::measure(std::u32string_view text, int size, bool bold) const {
  if (!ok_) return 0;
  const Face& f = face(bold);
  const float sc = f.scale(size);
  float widest = 0, w = 0;
  char32_t prev = 0;
  for (char32_t c : text) {
    if (c == U'\n') {
      widest = std::max(widest, w);
      w = 0;
      prev = 0;
      continue;
    }
    w += advance(f, prev, c, sc);
    prev = c;
  }
  // The last line has no newline to close it, so it is compared here.
  return std::max(widest, w);
}

float TextEngine::measure(std::string_view utf8, int size, bool bold) const {
  return measure(clean(decode_utf8(utf8)), size, bold);
}

// Each newline starts another line, so "a\n" gives "a" and an empty line, and an empty text gives
// one empty line. There is at least one line in the result.
std::vector<TextLine> TextEngine::split_lines(std::u32string_view text, int size, bool bold) const {
  std::vector<TextLine> lines;
  std::size_t start = 0;
  while (true) {
    const std::size_t nl = text.find(U'\n', start);
    TextLine l;
    l.text = std::u32string(text.substr(start, nl == std::u32string_view::npos ? std::u32string_view::npos : nl - start));
    l.width = measure(l.text, size, bold);
    lines.push_back(std::move(l));
    if (nl == std::u32string_view::npos) break;
    start = nl + 1;
  }
  return lines;
}

std::vector<TextLine> TextEngine::wrap(std::u32string_view text, int size, bool bold, float max_width) const {
  return wrap_lines(text, size, bold, max_width, nullptr);
}

std::vector<TextLine> TextEngine::wrap_lines(std::u32string_view text, int size, bool bold, float max_width,
                                             bool* broke_word) const {
  if (max_width <= 0) return split_lines(text, size, bold);
  std::vector<TextLine> out;
  const Face& f = face(bold);
  const float sc = ok_ ? f.scale(size) : 0;
  const float limit = max_width + kSlack;

  std::size_t start = 0;
  while (true) {
    const std::size_t nl = text.find(U'\n', start);
    const std::u32string_view para = text.substr(
        start, nl == std::u32string_view::npos ? std::u32string_view::npos : nl - start);

    std::u32string line;
    float lw = 0;
    auto flush = [&] {
      // Trailing spaces never count against the box.
      while (!line.empty() && line.back() == U' ') line.pop_back();
      out.push_back({line, measure(line, size, bold)});
      line.clear();
      lw = 0;
    };
    // Starts a line with `word`, breaking it between letters when it is wider than the box.
    auto begin_with = [&](std::u32string_view word) {
      for (char32_t c : word) {
        float a = ok_ ? advance(f, line.empty() ? 0 : line.back(), c, sc) : 0;
        if (!line.empty() && lw + a > limit) {
          flush();
          if (broke_word) *broke_word = true;
          a = ok_ ? advance(f, 0, c, sc) : 0;
        }
        lw += a;
        line.push_back(c);
      }
    };

    std::size_t i = 0;
    bool any = false;
    while (i < para.size()) {
      while (i < para.size() && para[i] == U' ') ++i;
      if (i >= para.size()) break;
      std::size_t j = i;
      while (j < para.size() && para[j] != U' ') ++j;
      const std::u32string_view word = para.substr(i, j - i);
      const float ww = measure(word, size, bold);
      if (!any) {
        begin_with(word);
        any = true;
      } else {
        // What " word" adds to the line: the space (kerned to the line's end) and the kerning
        // between the space and the word.
        const float join = ok_ ? advance(f, line.back(), U' ', sc) + static_cast<float>(f.kern(U' ', word.front())) * sc
                               : 0;
        if (lw + join + ww <= limit) {
          line.push_back(U' ');
          line.append(word);
          lw = measure(line, size, bold);
        } else {
          flush();
          begin_with(word);
        }
      }
      i = j;
    }
    flush();
    if (nl == std::u32string_view::npos) break;
    start = nl + 1;
  }
  return out;
}

// Drops characters from the end until the rest and one ellipsis fit. Ellipses already there go
// first, and spaces before the new one go too, so the mark follows a word directly. The result
// ends in an ellipsis even if the line would have fitted uncut.
TextLine TextEngine::ellipsize(std::u32string_view line, int size, bool bold, float max_width) const {
  std::u32string t(line);
  while (!t.empty() && t.back() == kEllipsis) t.pop_back();
  while (true) {
    while (!t.empty() && t.back() == U' ') t.pop_back();
    std::u32string with = t + kEllipsis;
    const float w = measure(with, size, bold);
    if (w <= max_width + kSlack || t.empty()) {
      if (w > max_width + kSlack) return {};  // not even the ellipsis fits
      return {with, w};
    }
    t.pop_back();
  }
}

TextLayout TextEngine::layout(std::string_view utf8, const TextSpec& spec, float box_w, float box_h) const {
  const std::u32string text = clean(decode_utf8(utf8));
  TextLayout lay;
  lay.bold = spec.bold;
  const int top = std::clamp(spec.size, 1, 2000);
  // The smallest size is held between 1 and `top`, so the loop below, which counts down from top,
  // comes to an end.
  const int bottom = std::clamp(std::min(spec.min_size, top), 1, top);
  // A box side of zero or less sets no limit in that direction.
  const float wlimit = box_w > 0 ? box_w + kSlack : 1e30f;
  const float hlimit = box_h > 0 ? box_h + 0.5f : 1e30f;
  bool fits = true;
  for (int size = top;; --size) {
    lay.size = size;
    // While the type can still shrink, a word that had to be split between letters does not fit.
    bool broke = false;
    lay.lines = spec.wrap ? wrap_lines(text, size, spec.bold, box_w, &broke) : split_lines(text, size, spec.bold);
    lay.line_height = line_height(size, spec.bold);
    fits = lay.width() <= wlimit && lay.height() <= hlimit;
    // Without `fit` the first pass stands, whether it fits or not. With it, sizes 20 down to 12,
    // say, are tried in turn, and 12 is taken even if words had to be split or the text is still
    // too big.
    if (!spec.fit || size <= bottom) break;
    if (fits && !broke) break;
  }
  if (ok_) {
    const Face& f = face(spec.bold);
    const float sc = f.scale(lay.size);
    lay.ascent = static_cast<float>(f.ascent) * sc;
    lay.descent = static_cast<float>(-f.descent) * sc;
  }
  if (!spec.fit || fits) return lay;

  // Still too big at the smallest size: keep the lines that fit and cut the rest.
  if (box_h > 0) {
    // A box 50 high with lines of 16 keeps floor(50.5 / 16) = 3 lines. One line is kept however
    // low the box.
    const auto max_lines = static_cast<std::size_t>(std::max(1.0f, std::floor(hlimit / lay.line_height)));
    if (lay.lines.size() > max_lines) {
      lay.lines.resize(max_lines);
      TextLine& last = lay.lines.back();
      // The last line kept gets an ellipsis even if it fits by itself, as a sign that text below
      // it is gone.
      last = ellipsize(last.text + kEllipsis, lay.size, spec.bold, box_w > 0 ? box_w : 1e30f);
      lay.cut = true;
    }
  }
  if (box_w > 0) {
    for (auto& l : lay.lines) {
      // A line can still be too wide here when the text was not wrapped, or when a single letter
      // is wider than the box.
      if (l.width > wlimit) {
        l = ellipsize(l.text, lay.size, spec.bold, box_w);
        lay.cut = true;
      }
    }
  }
  return lay;
}

// ---- Drawing ----------------------------------------------------------------------------------

void TextEngine::draw_layout(Canvas& canvas, const TextLayout& lay, PixelRect box, Align align, bool center_vertically,
                             Color color, int scale) const {
  if (!ok_ || lay.lines.empty()) return;
  const Face& f = face(lay.bold);
  const int size = lay.size * std::max(scale, 1);
  const float k = static_cast<float>(std::max(scale, 1));
  const float sc = f.scale(size);
  const float line_height = lay.line_height * k;
  const float block = lay.height() * k;
  const float top = center_vertically ? box.y + (box.h - block) * 0.5f : box.y;
  // Each line's ink box (ascent + descent) sits in the middle of its line height.
  const float first_baseline = top + (line_height - (lay.ascent + lay.descent) * k) * 0.5f + lay.ascent * k;
  for (std::size_t i = 0; i < lay.lines.size(); ++i) {
    const TextLine& line = lay.lines[i];
    const int baseline = static_cast<int>(std::floor(first_baseline + line_height * static_cast<float>(i) + 0.5f));
    const float width = line.width * k;
    float x0 = box.x;
    if (align == Align::center) x0 = box.x + (box.w - width) * 0.5f;
    if (align == Align::right) x0 = box.x + box.w - width;
    const int ox = static_cast<int>(std::floor(x0 + 0.5f));
    float pen = 0;
    char32_t prev = 0;
    for (char32_t c : line.text) {
      if (prev != 0) pen += static_cast<float>(f.kern(prev, c)) * sc;
      const Glyph& g = glyph(lay.bold, size, c);
      if (!g.mask.empty()) {
        const int gx = ox + static_cast<int>(std::floor(pen + 0.5f)) + g.xoff;
        canvas.draw_mask(g.mask.data(), g.w, g.h, g.w, gx, baseline + g.yoff, color);
      }
      pen += static_cast<float>(f.metric(c).advance) * sc;
      prev = c;
    }
  }
}

TextLayout TextEngine::draw(Canvas& canvas, std::string_view utf8, PixelRect box, const TextSpec& spec,
                            Color color) const {
  // The text is laid out anew on each call. A caller that repeats a text can keep the layout and
  // call draw_layout() itself, as Renderer does.
  TextLayout lay = layout(utf8, spec, box.w, box.h);
  draw_layout(canvas, lay, box, spec.align, spec.center_vertically, color);
  return lay;
}

}  // namespace rt
