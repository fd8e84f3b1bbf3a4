// What the social screens share: pages behind a switch, and a list label that grows with its
// lines inside a scroll view.
#include "game/core/anahtarlar.h"
#include "runtime/app/context.h"
#include "scenes/hub/widgets.h"
#include "scenes/life/life.h"
#include "scenes/ui/kit.h"

namespace ritmora::life {

std::vector<rt::Object*> sayfali(rt::Object& parent, ui::Box area, int dil, const std::vector<Sayfa>& pages) {
  ui::Box in = area;
  const ui::Box bar = in.cut_top(42, 10);
  const int n = static_cast<int>(pages.size());
  std::vector<rt::Object*> objects;
  for (int i = 0; i < n; ++i) {
    rt::Object& p = ui::group(parent, pages[static_cast<std::size_t>(i)].name);
    if (i != 0) p.hide();
    pages[static_cast<std::size_t>(i)].build(p, in);
    objects.push_back(&p);
  }
  const std::vector<ui::Box> cells = bar.columns(n, 6);
  std::vector<rt::Object*> switches;
  for (int i = 0; i < n; ++i) {
    std::vector<rt::Action> actions;
    for (int j = 0; j < n; ++j) actions.push_back(j == i ? rt::Action::show(objects[j]) : rt::Action::hide(objects[j]));
    const Sayfa& s = pages[static_cast<std::size_t>(i)];
    switches.push_back(&ui::button(parent, s.name + "Sekme", cells[static_cast<std::size_t>(i)], s.caption(dil),
                                   std::move(actions), rt::ButtonStyle::tab));
  }
  auto& mark = ui::group(parent, pages.front().name + "Vurgu").add_controller<sekmeVurgusu>();
  mark.bind_list("sekmeler", switches);
  mark.bind_list("paneller", objects);
  return objects;
}

namespace {

constexpr float kSatir = 26;  // one line of the list at the body size, with some air

}  // namespace

void price_gate(rt::Object& host, std::vector<Kapi> doors, eksikKarti* kart) {
  ui::para_kapisi(host, std::move(doors), kart);
}

rt::Object& growing_list(rt::Object& parent, const std::string& name, ui::Box view_box, std::string_view empty_hint) {
  rt::Object& hint = ui::label(parent, name + "Bos", view_box.inset(8).cut_top(60), empty_hint,
                               {rt::TextStyle::small, rt::Tone::muted, rt::Align::left});
  rt::Object& view = parent.add(name + "Liste");
  view.place(view_box).add_scroll();
  ui::Box row = view_box.inset(10, 0, 16, 0);
  rt::Object& list = ui::label(view, name, row.cut_top(kSatir), "",
                               {rt::TextStyle::body, rt::Tone::normal, rt::Align::left});
  ui::grow_with_lines(list, kSatir, &hint);
  return list;
}

}  // namespace ritmora::life
