#include "shells/desktop/share_sheet.h"

#include <algorithm>

#include "runtime/render/png.h"

namespace ritmora::desktop {

namespace {

constexpr float kCardWidth = 460;
constexpr float kPad = 24;
constexpr float kButtonHeight = 60;
constexpr float kMaxPictureHeight = 420;
constexpr float kScreenMargin = 40;  // the card never comes closer to the screen's top or bottom

rt::TextSpec spec_of(const rt::TypeSize& t, bool wrap) {
  rt::TextSpec s;
  s.size = t.size;
  s.min_size = t.min_size;
  s.bold = t.bold;
  s.wrap = wrap;
  s.center_vertically = false;
  return s;
}

// Equal ends give a flat paint; otherwise the blend spans exactly the height of r, so each shape
// shows the full range from top to bottom.
rt::Paint gradient(rt::Color top, rt::Color bottom, rt::PixelRect r) {
  if (top == bottom) return rt::Paint(top);
  return rt::Paint::vertical(top, bottom, r.y, r.y + r.h);
}

}  // namespace

// The tables are function statics, so the pointer kept in words_ stays valid after the sheet has
// closed.
const SheetWords& sheet_words(bool turkish) {
  static const SheetWords tr{"Paylaş", "Panoya kopyala", "Kopyalandı \u2713", "Kapat", "Tamam"};
  static const SheetWords en{"Share", "Copy", "Copied \u2713", "Close", "Done"};
  return turkish ? tr : en;
}

ShareSheet::ShareSheet(const rt::Theme& theme, const rt::TextEngine& text, Clipboard clipboard)
    : theme_(theme), text_(text), clipboard_(std::move(clipboard)) {}

void ShareSheet::open(PendingShare share, bool turkish) {
  // The earlier share must get its answer before share_ is overwritten. closed_ holds a single
  // answer, so collect it with take_closed before another sheet closes.
  if (open_) close();
  share_ = std::move(share);
  words_ = &sheet_words(turkish);
  copied_ = false;
  pressed_ = Part::none;
  pressed_inside_ = false;
  // Emptied first, so a share without a file, or a file that fails to read, leaves no picture;
  // layout and compose then use the heading instead.
  picture_ = {};
  if (share_.request.with_file) {
    rt::Framebuffer fb(1, 1);
    if (rt::read_png(share_.request.file_path, fb)) picture_ = rt::Bitmap::from(fb);
  }
  const rt::ShareRequest& r = share_.request;
  // Only the message is copied: the picture's place on disk is an absolute path that names the
  // player's account, and a pasted path would show it to whoever reads the message.
  clip_text_ = r.text.empty() ? r.subject : r.text;
  // Needs share_, words_ and picture_ in place, since the heading and all the heights come from
  // them.
  layout();
  open_ = true;
  changed_ = true;
}

void ShareSheet::layout() {
  const rt::ShareRequest& r = share_.request;
  const float inner = kCardWidth - 2 * kPad;
  const float gap = theme_.spacing;
  const float x = (rt::kDesignWidth - kCardWidth) * 0.5f;

  // Heights first, then the card is centred and the boxes placed top to bottom.
  float picture_h = 0, picture_w = 0;
  if (!picture_.empty()) {
    const float s = std::min(inner / static_cast<float>(picture_.w), kMaxPictureHeight / static_cast<float>(picture_.h));
    picture_w = picture_.w * s;
    picture_h = picture_.h * s;
    title_ = {};
  } else {
    // A picture that could not be read still leaves a heading, so the card is never headless.
    std::string heading = r.title.empty() ? words_->title : r.title;
    title_ = text_.layout(heading, spec_of(theme_.type_size(rt::TextStyle::heading), true), inner, 0);
  }
  const float header_h = picture_.empty() ? title_.height() : picture_h;

  subject_ = r.subject.empty() ? rt::TextLayout{}
                               : text_.layout(
                                     r.subject,
                                     [&] {
                                       auto s = spec_of(theme_.type_size(rt::TextStyle::body), true);
                                       s.bold = true;
                                       return s;
                                     }(),
                                     inner, 0);
  const float subject_h = subject_.lines.empty() ? 0 : subject_.height() + gap;

  const float fixed = kPad + header_h + gap + subject_h + gap + kButtonHeight + kPad;
  const float room = rt::kDesignHeight - 2 * kScreenMargin - fixed;
  auto body_spec = spec_of(theme_.type_size(rt::TextStyle::body), true);
  body_ = r.text.empty() ? rt::TextLayout{} : text_.layout(r.text, body_spec, inner, 0);
  if (body_.height() > room) {
    body_spec.fit = true;
    body_ = text_.layout(r.text, body_spec, inner, std::max(room, 1.0f));
  }
  const float body_h = body_.lines.empty() ? 0 : std::min(body_.height(), std::max(room, 0.0f)) + gap;

  const float card_h = fixed + body_h;
  card_ = {x, std::max(kScreenMargin, (rt::kDesignHeight - card_h) * 0.5f), kCardWidth, card_h};
  float y = card_.y + kPad;
  if (!picture_.empty()) {
    picture_box_ = {x + kPad + (inner - picture_w) * 0.5f, y, picture_w, picture_h};
    title_box_ = {};
  } else {
    picture_box_ = {};
    title_box_ = {x + kPad, y, inner, header_h};
  }
  y += header_h + gap;
  subject_box_ = {x + kPad, y, inner, subject_.height()};
  y += subject_h;
  body_box_ = {x + kPad, y, inner, body_h > 0 ? body_h - gap : 0};
  y += body_h + gap;
  const float bw = (inner - gap) * 0.5f;
  copy_ = {x + kPad, y, bw, kButtonHeight};
  close_ = {x + kPad + bw + gap, y, bw, kButtonHeight};
}

ShareSheet::Part ShareSheet::part_at(float x, float y) const {
  // The buttons lie inside the card, so they are tested before it.
  if (copy_.contains(x, y)) return Part::copy;
  if (close_.contains(x, y)) return Part::close;
  if (card_.contains(x, y)) return Part::card;
  return Part::outside;
}

void ShareSheet::pointer_down(float x, float y) {
  if (!open_) return;
  pressed_ = part_at(x, y);
  pressed_inside_ = true;
  changed_ = true;
}

void ShareSheet::pointer_move(float x, float y) {
  if (!open_ || pressed_ == Part::none) return;
  const bool inside = part_at(x, y) == pressed_;
  // Redraws only when the pointer crosses the edge of the pressed part; sliding back over it arms
  // the press again.
  if (inside != pressed_inside_) {
    pressed_inside_ = inside;
    changed_ = true;
  }
}

void ShareSheet::pointer_up(float x, float y) {
  if (!open_) return;
  const Part down = pressed_;
  pressed_ = Part::none;
  pressed_inside_ = false;
  changed_ = true;
  // A press counts where it began and ended on the same part, as the game's buttons do.
  if (down == Part::none || part_at(x, y) != down) return;
  switch (down) {
    case Part::copy:
      if (clipboard_ && clipboard_(clip_text_)) copied_ = true;
      break;
    case Part::close:
    case Part::outside: close(); break;
    default: break;
  }
}

void ShareSheet::dismiss() {
  if (open_) close();
}

void ShareSheet::close() {
  rt::ShareResult result;
  if (copied_)
    result = {"Shared", "Clipboard"};
  else
    result = {"Dismissed", ""};
  closed_ = Closed{std::move(share_.done), std::move(result)};
  share_ = {};
  picture_ = {};
  open_ = false;
  changed_ = true;
}

std::optional<ShareSheet::Closed> ShareSheet::take_closed() {
  std::optional<Closed> c = std::move(closed_);
  // A moved-from optional still holds a value, so without this reset the next call would return
  // the same closing again.
  closed_.reset();
  return c;
}

namespace {

// Design pixels to the pixels of a frame `k` times the design size.
rt::PixelRect at(rt::PixelRect r, float k) { return {r.x * k, r.y * k, r.w * k, r.h * k}; }

}  // namespace

void ShareSheet::draw_button(rt::Canvas& c, rt::PixelRect r, const std::string& caption, rt::ButtonStyle style,
                             bool pressed, int scale) const {
  const float k = static_cast<float>(scale);
  const rt::ButtonLooks& looks = theme_.button(style);
  const rt::ButtonLook& look = pressed ? looks.pressed : looks.normal;
  if (look.shadow) c.fill_rounded_rect(at({r.x, r.y + 3, r.w, r.h}, k), looks.radius * k, theme_.shadow);
  c.fill_rounded_rect(at(r, k), looks.radius * k, gradient(look.top, look.bottom, at(r, k)));
  if (look.border_width > 0) c.stroke_rounded_rect(at(r, k), looks.radius * k, look.border_width * k, look.border);
  const rt::TypeSize& t = theme_.type_size(rt::TextStyle::button);
  rt::TextSpec s;
  s.size = t.size;
  s.min_size = t.min_size;
  s.bold = t.bold;
  s.align = rt::Align::center;
  s.fit = true;
  const rt::PixelRect box{r.x + 10, r.y, r.w - 20, r.h};
  text_.draw_layout(c, text_.layout(caption, s, box.w, box.h), at(box, k), s.align, s.center_vertically, look.text,
                    scale);
}

void ShareSheet::compose(const rt::Framebuffer& game, rt::Framebuffer& out) {
  out = game;
  changed_ = false;
  if (!open_) return;
  // The game may draw at a multiple of the design size (a sharp screen); the sheet follows it.
  const int scale = std::max(1, game.width / rt::kDesignWidth);
  const float k = static_cast<float>(scale);
  rt::Canvas c(out);
  const rt::PixelRect screen{0, 0, static_cast<float>(out.width), static_cast<float>(out.height)};
  const rt::PanelLook& dim = theme_.panel(rt::PanelStyle::overlay);
  c.fill_rect(screen, gradient(dim.top, dim.bottom, screen));

  const rt::PanelLook& card = theme_.panel(rt::PanelStyle::card);
  if (card.shadow) c.fill_rounded_rect(at({card_.x, card_.y + 6, card_.w, card_.h}, k), card.radius * k, theme_.shadow);
  c.fill_rounded_rect(at(card_, k), card.radius * k, gradient(card.top, card.bottom, at(card_, k)));
  if (card.border_width > 0) c.stroke_rounded_rect(at(card_, k), card.radius * k, card.border_width * k, card.border);

  if (!picture_.empty()) {
    c.draw_bitmap(picture_, at(picture_box_, k));
    c.stroke_rect(at(picture_box_, k), k, card.border);
  } else {
    text_.draw_layout(c, title_, at(title_box_, k), rt::Align::left, false, theme_.tone(rt::Tone::accent), scale);
  }
  if (!subject_.lines.empty())
    text_.draw_layout(c, subject_, at(subject_box_, k), rt::Align::left, false, theme_.tone(rt::Tone::normal), scale);
  if (!body_.lines.empty()) {
    c.push_clip(at(body_box_, k));
    text_.draw_layout(c, body_, at(body_box_, k), rt::Align::left, false, theme_.tone(rt::Tone::muted), scale);
    c.pop_clip();
  }

  const bool copy_down = pressed_ == Part::copy && pressed_inside_;
  const bool close_down = pressed_ == Part::close && pressed_inside_;
  draw_button(c, copy_, copied_ ? words_->copied : words_->copy, rt::ButtonStyle::primary, copy_down, scale);
  draw_button(c, close_, copied_ ? words_->done : words_->close, rt::ButtonStyle::secondary, close_down, scale);
}

}  // namespace ritmora::desktop
