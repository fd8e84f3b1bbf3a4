// Draws the visible object tree of the App's scene each frame: panels, pictures, text, buttons,
// text fields, sliders, toggles and scroll views, in depth-first child order (later children on
// top), in the theme's look.
//
// Each present first lists what it would draw and hashes that list (kind, box, texts, style,
// state, sprite, rotation). When the hash equals the last frame's, the frame is left as it is:
// a screen that stands still costs a walk of the tree and no drawing.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/app/app.h"
#include "runtime/render/canvas.h"
#include "runtime/render/sprites.h"
#include "runtime/render/text.h"
#include "runtime/ui/theme.h"

namespace rt {

class Renderer : public Presenter {
 public:
  // Without a text engine the renderer loads its own fonts; without a sprite library it keeps
  // an empty one of its own.
  explicit Renderer(const Theme& theme = default_theme(), SpriteLibrary* sprites = nullptr, TextEngine* text = nullptr);
  ~Renderer() override;

  void present(App& app) override;
  const Framebuffer& frame() const override { return fb_; }

  // Frame pixels per design pixel: 1 draws the design size (540 x 960), 2 twice it (1080 x 1920)
  // from the same layout, for sharp screens: boxes, lines, text and art are drawn at that size.
  // Layout, hit testing and input stay in design pixels (a shell divides pointer positions by
  // the scale). Changing it resizes the frame and draws the next present whole. 1 to 4.
  void set_scale(int scale);
  int scale() const { return scale_; }

  // Frames actually drawn, and presents asked for (drawn or skipped).
  uint64_t draws() const { return draws_; }
  uint64_t presents() const { return presents_; }
  // Times a painter ran (its picture was made, not found among those kept).
  uint64_t paints() const { return paints_; }
  // Times a chart (Plot) was painted into its kept picture; drawn again as it stands, it is blended.
  uint64_t plot_paints() const { return plot_paints_; }
  // Times a picture was turned pixel by pixel (not found among the turned pictures kept).
  uint64_t turns() const { return turns_; }
  // The hash of the last presented draw list.
  uint64_t signature() const { return last_signature_; }
  // Items in the last draw list, and how many of them the last drawn frame drew (those wholly
  // under an opaque panel drawn later are left out).
  std::size_t items() const { return items_.size(); }
  std::size_t drawn_items() const { return drawn_items_; }
  // The next present draws even if nothing changed (the frame's pixels were lost, say). Painted
  // pictures are kept: a painter that draws differently is registered again, which the
  // library's version tells.
  void invalidate() { valid_ = false; }
  // Frames drawn only where they changed (the items drawn differently, where they were and are).
  uint64_t partial_draws() const { return partial_draws_; }
  // Where the last drawn frame changed, in design pixels (the whole screen when drawn whole): a
  // shell hands on only that part.
  PixelRect last_damage() const { return last_damage_; }
  // Tests: with false, every frame drawn is drawn whole.
  void set_partial(bool on) { partial_ = on; }
  // Tests: with false, items under opaque panels are drawn too (the picture must not change).
  void set_hide_covered(bool on) {
    hide_covered_ = on;
    valid_ = false;
  }

  SpriteLibrary& sprites() { return *sprites_; }
  TextEngine& text() { return *text_; }
  const Theme& theme() const { return theme_; }

 private:
  struct Item {
    enum class Kind : uint8_t {
      push_clip,
      pop_clip,
      panel,
      button,
      image,
      toggle,
      slider,
      input,
      label,
      scrollbar,
      plot
    };
    Kind kind;
    const Object* object = nullptr;
    PixelRect rect;
    int state = 0;       // button: 0 normal, 1 pressed, 2 not pressable; input: 1 focused, 2 caret shown
    float a = 0, b = 0;  // scroll bar: offset and content height
    uint64_t hash = 0;   // of what the item draws
  };
  bool covers_frame(const Item& item) const;
  // Where an item may put pixels, and the part of an opaque panel no pixel below shows through.
  PixelRect ink(const Item& item) const;
  bool opaque_inside(const Item& item, PixelRect& out) const;
  // Marks the items that lie wholly under a later opaque panel (within their clips).
  void hide_covered();
  // The part of the frame this list draws differently from the last one drawn; false when the
  // whole frame is to be drawn.
  bool damaged(PixelRect& out) const;
  void draw_within(App& app, PixelRect damage);
  struct Last {
    Item::Kind kind;
    const Object* object;
    uint64_t hash;
    bool hidden;
    PixelRect ink;
  };
  std::vector<Last> last_;  // the last drawn list
  uint64_t last_sprites_ = 0;
  uint64_t partial_draws_ = 0;
  PixelRect last_damage_;
  bool partial_ = true;
  void collect(App& app, Object& o);
  void draw(App& app);
  void draw_item(App& app, const Item& item);
  // An item, or the stage, drawn but where opaque panels drawn later fill every pixel.
  void draw_around(App& app, std::size_t i);
  void draw_background(PixelRect within);
  void shadow_under(PixelRect over, float rad, bool opaque, PixelRect s, float srad, Color c);
  void draw_panel(const Object& o, PixelRect r);
  void draw_button(App& app, const Object& o, PixelRect r, int state);
  void draw_label(const Label& l, PixelRect r);
  void draw_input(const Object& o, PixelRect r, int state);
  void draw_slider(const Object& o, PixelRect r);
  void draw_toggle(const Object& o, PixelRect r);
  void draw_plot(const Plot& p, PixelRect r);
  void draw_sprite(const std::string& name, PixelRect box, float degrees, bool preserve_aspect);
  // The text engine's layout, kept while the same text is drawn in the same style and box.
  const TextLayout& layout(const std::string& text, const TextSpec& spec, float box_w, float box_h);
  void draw_text(const std::string& text, PixelRect box, const TextSpec& spec, Color color);

  // Design pixels to frame pixels.
  PixelRect px(PixelRect r) const { return {r.x * k_, r.y * k_, r.w * k_, r.h * k_}; }
  float px(float v) const { return v * k_; }
  Vec2 px(Vec2 v) const { return {v.x * k_, v.y * k_}; }
  Paint px(Paint p) const {
    p.start *= k_;
    p.end *= k_;
    return p;
  }
  // The frame's size in design pixels, the same at every scale.
  static PixelRect design_screen() {
    return {0, 0, static_cast<float>(kDesignWidth), static_cast<float>(kDesignHeight)};
  }

  const Theme& theme_;
  int scale_ = 1;
  float k_ = 1;
  std::unique_ptr<SpriteLibrary> own_sprites_;
  std::unique_ptr<TextEngine> own_text_;
  SpriteLibrary* sprites_;
  TextEngine* text_;
  Framebuffer fb_;
  Canvas canvas_;
  std::vector<Item> items_;
  std::vector<uint8_t> hidden_;     // per item: lies under an opaque panel, not drawn
  std::vector<PixelRect> clip_of_;  // per item: the clip it is drawn in
  std::vector<PixelRect> covers_;   // opaque insides, top down (at most kCoversMax)
  std::vector<uint16_t> later_;     // per item: how many of covers_ come from items drawn after it
  static constexpr std::size_t kCoversMax = 64;
  bool frame_covered_ = false;  // an opaque panel covers the whole frame
  bool hide_covered_ = true;
  std::size_t drawn_items_ = 0;
  uint64_t last_signature_ = 0;
  bool valid_ = false;
  uint64_t draws_ = 0, presents_ = 0;
  // Painters are painted once into a picture per box size (and offset within the first pixel),
  // which is then blended, or turned with its object. The pictures are kept while drawn.
  struct Painted {
    std::string name;
    PixelRect at;  // the box within the picture
    uint64_t version = 0;
    uint64_t used = 0;
    Bitmap image;
  };
  const Bitmap& painted(const std::string& name, PixelRect at, int w, int h, const SpriteLibrary::Painter& paint);
  static constexpr std::size_t kPaintedMax = 96;
  static constexpr std::size_t kPaintedBytes = std::size_t{12} << 20;
  std::vector<Painted> painted_;
  uint64_t painted_uses_ = 0;
  uint64_t paints_ = 0;
  // Turned pictures, kept while shown: the prize wheel turns in steps, so a spin shows the same
  // few angles again and again. When the budget is full a new one is drawn without being kept;
  // one not shown for kTurnedIdle presents is given back.
  struct Turned {
    std::string name;
    PixelRect box;  // the object's, before its picture's shape is kept
    bool preserve_aspect = false;
    float degrees = 0;
    uint64_t version = 0;
    uint64_t used = 0;  // the present it was last drawn in
    TurnedBitmap picture;
  };
  // The picture a turned sprite is turned from, and where it goes.
  const Bitmap* turn_source(const std::string& name, PixelRect box, bool preserve_aspect, PixelRect& dst);
  const Turned* kept_turn(const std::string& name, PixelRect box, float degrees, bool preserve_aspect) const;
  // The kept turn, turned now if none is kept and the budget has room (it may go over by one).
  const Turned* keep_turn(const std::string& name, PixelRect box, float degrees, bool preserve_aspect);
  static constexpr std::size_t kTurnedBytes = std::size_t{10} << 20;
  static constexpr uint64_t kTurnedIdle = 600;
  std::vector<Turned> turned_;
  uint64_t turns_ = 0;
  // Charts are painted once into a picture until their points, box or look change: a long
  // career's line is a polygon of hundreds of points, several times the cost of the page.
  struct PaintedPlot {
    uint64_t key = 0;  // points, box and look
    int left = 0, top = 0;
    uint64_t used = 0;
    Bitmap image;
  };
  static constexpr std::size_t kPlotsKept = 2;  // the chart, and the same at another size
  std::vector<PaintedPlot> plots_;
  uint64_t plot_paints_ = 0;
  // Layouts used by this frame and by the one before; older ones are dropped.
  std::unordered_map<std::string, TextLayout> layouts_, last_layouts_;
};

}  // namespace rt
