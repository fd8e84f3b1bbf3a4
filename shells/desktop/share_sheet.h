// The desktop's share sheet: a phone has a system sheet to pick an app; here the shell draws its
// own card over the game. It shows the picture (or the title of a text share), the subject and
// the text, a button that copies to the clipboard and a button that closes. The sheet draws in
// the game's theme at the design size and takes design-pixel input, so it needs no window.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "runtime/render/canvas.h"
#include "runtime/render/framebuffer.h"
#include "runtime/render/text.h"
#include "runtime/ui/theme.h"
#include "shells/desktop/desktop_device.h"

namespace ritmora::desktop {

struct SheetWords {
  std::string title;  // for a text share without a title of its own
  std::string copy;
  std::string copied;
  std::string close;
  std::string done;  // the close button once something was copied
};
const SheetWords& sheet_words(bool turkish);

class ShareSheet {
 public:
  // Puts text on the system clipboard; false when that failed.
  using Clipboard = std::function<bool(const std::string&)>;

  ShareSheet(const rt::Theme& theme, const rt::TextEngine& text, Clipboard clipboard);

  void open(PendingShare share, bool turkish);
  bool is_open() const { return open_; }

  // Design pixels. A tap outside the card closes it, like a phone's sheet.
  void pointer_down(float x, float y);
  void pointer_move(float x, float y);
  void pointer_up(float x, float y);
  // Escape: the same as the close button.
  void dismiss();

  struct Closed {
    rt::ShareDone done;
    rt::ShareResult result;
  };
  // The sheet that closed since the last call, with the answer for the game.
  std::optional<Closed> take_closed();

  // True when the sheet looks different from its last compose.
  bool changed() const { return changed_; }
  // `game` dimmed, with the sheet on top, into `out`; a game frame of twice the design size gets
  // the sheet drawn at twice its size (its boxes and input stay in design pixels).
  void compose(const rt::Framebuffer& game, rt::Framebuffer& out);

  rt::PixelRect card() const { return card_; }
  rt::PixelRect copy_button() const { return copy_; }
  rt::PixelRect close_button() const { return close_; }
  rt::PixelRect picture_box() const { return picture_box_; }
  bool has_picture() const { return !picture_.empty(); }
  bool copied() const { return copied_; }
  // The words of the open (or last) sheet.
  const SheetWords& words() const { return words_ ? *words_ : sheet_words(false); }
  // What the copy button puts on the clipboard: the text, and the file's path for a picture.
  const std::string& clipboard_text() const { return clip_text_; }

 private:
  enum class Part { none, card, copy, close, outside };
  Part part_at(float x, float y) const;
  void layout();
  void close();
  void draw_button(rt::Canvas& c, rt::PixelRect r, const std::string& caption, rt::ButtonStyle style, bool pressed,
                   int scale) const;

  const rt::Theme& theme_;
  const rt::TextEngine& text_;
  Clipboard clipboard_;

  bool open_ = false;
  bool changed_ = false;
  PendingShare share_;
  const SheetWords* words_ = nullptr;
  rt::Bitmap picture_;
  std::string clip_text_;
  bool copied_ = false;
  Part pressed_ = Part::none;    // where the pointer went down
  bool pressed_inside_ = false;  // and whether it is still over that part
  std::optional<Closed> closed_;

  rt::PixelRect card_, copy_, close_, picture_box_, title_box_, subject_box_, body_box_;
  rt::TextLayout title_, subject_, body_;
};

}  // namespace ritmora::desktop
