// Any bytes as the text of a label and of a text input: decoded, laid out in boxes of several
// sizes with every way of setting it (wrap, shrink-to-fit, alignment), and typed into an input
// whole and piece by piece. Nothing may crash, and what is laid out must keep its promises.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "runtime/render/text.h"
#include "runtime/scene/components.h"

namespace {

const rt::TextEngine& engine() {
  static const rt::TextEngine e;
  if (!e.ok()) std::abort();
  return e;
}

void require(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  // The first two bytes choose the box and the setting; the rest is the text.
  const uint8_t a = data[0], b = data[1];
  std::string_view text(reinterpret_cast<const char*>(data + 2), size - 2);

  const std::u32string cps = rt::decode_utf8(text);
  // Decoding what was encoded gives the same code points back.
  require(rt::decode_utf8(rt::encode_utf8(cps)) == cps);

  rt::TextSpec spec;
  spec.size = 6 + a % 40;
  spec.bold = (b & 1) != 0;
  spec.wrap = (b & 2) != 0;
  spec.fit = (b & 4) != 0;
  spec.min_size = 4 + (b >> 4) % 12;
  spec.center_vertically = (b & 8) != 0;
  spec.align = static_cast<rt::Align>((a >> 6) % 3);
  const float box_w = static_cast<float>((a * 7) % 400);
  const float box_h = static_cast<float>((b * 5) % 200);
  const rt::TextEngine& e = engine();
  rt::TextLayout layout = e.layout(text, spec, box_w, box_h);
  // Text that is fitted to a box never leaves it sideways.
  if (spec.fit && box_w > 0) require(layout.width() <= box_w + 0.5f);
  e.measure(text, spec.size, spec.bold);
  if (box_w > 0) e.wrap(cps, spec.size, spec.bold, box_w);
  e.ellipsize(cps, spec.size, spec.bold, box_w);

  // The same bytes into a text input, whole and in pieces of a few bytes as typing sends them.
  rt::TextInput input;
  input.max_codepoints = 1 + a % 40;
  input.set_text(text);
  require(rt::decode_utf8(input.text).size() <= static_cast<std::size_t>(input.max_codepoints));
  require(rt::encode_utf8(rt::decode_utf8(input.text)) == input.text);  // only well-formed text is kept
  rt::TextInput typed;
  typed.max_codepoints = input.max_codepoints;
  const std::size_t step = 1 + b % 5;
  for (std::size_t i = 0; i < text.size(); i += step) {
    typed.append(text.substr(i, step));
    if (b & 0x80 && i % 3 == 0) typed.backspace();
  }
  require(rt::decode_utf8(typed.text).size() <= static_cast<std::size_t>(typed.max_codepoints));
  require(rt::encode_utf8(rt::decode_utf8(typed.text)) == typed.text);
  e.layout(typed.text, spec, box_w, box_h);
  return 0;
}
