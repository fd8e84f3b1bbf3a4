// Text: UTF-8 in, DejaVu Sans (regular and bold) out, with kerning, line feeds, word wrapping,
// alignment, vertical centring and shrink-to-fit with an ellipsis so a long name never leaves its
// box. Glyphs are rasterised once per (font, size, code point) and kept.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/render/canvas.h"
#include "runtime/scene/geometry.h"
#include "runtime/ui/style.h"

namespace rt {

// UTF-8 to code points. Ill-formed input (stray continuation bytes, overlong forms, surrogates,
// values past U+10FFFF, sequences cut short) becomes U+FFFD: one for each byte that cannot start
// a sequence, one for each valid beginning that is cut short.
std::u32string decode_utf8(std::string_view s);
std::string encode_utf8(std::u32string_view s);

inline constexpr char32_t kEllipsis = U'\u2026';

struct TextLine {
  std::u32string text;
  float width = 0;  // pixels, kerning included
  std::string utf8() const { return encode_utf8(text); }
};

// How a piece of text is set.
struct TextSpec {
  int size = 20;  // em size in pixels
  bool bold = false;
  Align align = Align::left;
  bool wrap = false;  // break lines at spaces to fit the box width
  bool fit = false;   // shrink down to min_size, then cut with an ellipsis
  int min_size = 10;
  bool center_vertically = true;  // otherwise the text starts at the top of the box
};

// Text broken into lines at one size, ready to draw.
struct TextLayout {
  int size = 0;
  bool bold = false;
  float line_height = 0;  // baseline to baseline
  float ascent = 0;       // baseline to the top of the tallest glyph (accents included)
  float descent = 0;      // baseline to the lowest point, positive
  std::vector<TextLine> lines;
  bool cut = false;  // an ellipsis replaced part of the text
  float width() const;
  float height() const { return line_height * static_cast<float>(lines.size()); }
};

class TextEngine {
 public:
  // Loads DejaVuSans.ttf and DejaVuSans-Bold.ttf from the build's font folder or the one given.
  TextEngine();
  explicit TextEngine(const std::string& font_dir);
  ~TextEngine();
  TextEngine(const TextEngine&) = delete;
  TextEngine& operator=(const TextEngine&) = delete;

  bool ok() const { return ok_; }
  const std::string& error() const { return error_; }

  // True when the face has a real glyph for the code point (not the missing-glyph box).
  bool has_glyph(char32_t cp, bool bold = false) const;
  float line_height(int size, bool bold = false) const;
  // Width of the widest line (line feeds split lines), kerning included.
  float measure(std::string_view utf8, int size, bool bold = false) const;
  float measure(std::u32string_view text, int size, bool bold = false) const;
  // Lines as they would wrap in `max_width` (line feeds kept); a word wider than the whole width
  // is broken between letters.
  std::vector<TextLine> wrap(std::u32string_view text, int size, bool bold, float max_width) const;
  // The lines a TextSpec sets inside a box of this size (0 for no limit on that side).
  TextLayout layout(std::string_view utf8, const TextSpec& spec, float box_w, float box_h) const;
  // `line` shortened to fit `max_width` with an ellipsis at its end.
  TextLine ellipsize(std::u32string_view line, int size, bool bold, float max_width) const;

  // `box` is in the canvas's pixels; at a `scale` above 1 the layout (set in design pixels) is
  // drawn that many times larger, its glyphs made at the larger size.
  void draw_layout(Canvas& canvas, const TextLayout& layout, PixelRect box, Align align, bool center_vertically,
                   Color color, int scale = 1) const;
  TextLayout draw(Canvas& canvas, std::string_view utf8, PixelRect box, const TextSpec& spec, Color color) const;

  // Glyph bitmaps made so far; text already drawn once makes no more.
  std::size_t glyphs_rasterized() const { return rasterized_; }

 private:
  struct Face;
  struct Glyph;
  const Face& face(bool bold) const { return *faces_[bold ? 1 : 0]; }
  float advance(const Face& f, char32_t prev, char32_t cp, float scale) const;
  const Glyph& glyph(bool bold, int size, char32_t cp) const;
  std::vector<TextLine> wrap_lines(std::u32string_view text, int size, bool bold, float max_width, bool* broke_word) const;
  std::vector<TextLine> split_lines(std::u32string_view text, int size, bool bold) const;

  std::unique_ptr<Face> faces_[2];
  bool ok_ = false;
  std::string error_;
  mutable std::size_t rasterized_ = 0;
};

}  // namespace rt
