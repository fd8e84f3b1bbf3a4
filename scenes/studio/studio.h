// The studio tab (`studio1`): the entrance `studyogiris` and the pages it opens, the song and
// album studios, the diss page, skill training and the rap group, with the release result
// panels. Each page has its own file; what they share is here.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/mc_listesi.h"
#include "game/data/metin.h"
#include "scenes/hub/money_gate.h"
#include "scenes/hub/tabs.h"
#include "scenes/ui/kit.h"

namespace ritmora {

void build_studio_tab(HubContext& ctx);

namespace studyo {

// What every page of the tab needs.
struct Sekme {
  HubContext& ctx;
  rt::Object& giris;   // the entrance, `studyogiris`
  rt::Object& magaza;  // what the studios show when the money is short: the way to the shop
  ui::Box alan;        // the box every page fills
  int dil() const { return ctx.dil; }
  // The paying buttons the pages made, with what each press costs: the tab locks them while the
  // balance is short and says what they need.
  std::vector<Kapi> odemeler;
};

// A page of the tab, hidden: a back button to the entrance and its title. Returns the page;
// `icerik` is what is left of its box below the title.
rt::Object& sayfa(Sekme& s, std::string name, TextPair title, ui::Box& icerik);

// One option selector: its caption, the left arrow, the caption label `value` that the
// controller steps, the right arrow and the price label `price`.
void secici(rt::Object& page, rt::Controller& c, ui::Box row, TextPair caption, const std::string& value,
            const std::string& price, const char* left_op, const char* right_op, int dil);

// A one-line text input named `name`, under the stage name's rules (what the fonts draw, no
// controls), with the line `hint` that says why a character was left out.
rt::Object& girdi(rt::Object& parent, std::string name, ui::Box r, ui::Box hint, TextPair placeholder, int dil,
                  int max = 28);

// A studio's feat row in `parent`: its caption, the feat's price (kept by the page's `featFiyati`),
// a button calling `featsifirla` of `c`, the button that opens the MC picker, returned, with its
// caption label `secim` (first `ilk`), and the recognised MC `featIsim` beside it. The row's own
// names start with `on`.
rt::Object& feat_satiri(rt::Object& page, rt::Object& parent, rt::Controller& c, ui::Box row, const std::string& on,
                        const std::string& secim, std::string_view ilk, int dil);

// The MC picker over a studio page: a "no feat" button, the studio's roster with each name's
// price in the scene's language, and a close button. Rows call `featAt` of `c` and close it.
rt::Object& mc_secici(rt::Object& page, rt::Controller& c, std::string name, ui::Box box,
                      std::span<const mc::Feat> feats, int32_t english_price, int dil);

// A release result panel over the tab's pages, hidden: the title, the label `aciklama` for the
// controller's summary, `ek` for more of the outcome, the lines of what changed and a button that
// closes it. Returns the panel; `ozet` is its helper whose `once` and `sonra` wrap the release
// button.
rt::Object& sonuc_paneli(Sekme& s, std::string name, TextPair title, const std::string& aciklama, float aciklama_h,
                         float ek_h, TextPair close, rt::Controller*& ozet, ui::Box& ek);

// The pages, in the order of the entrance.
rt::Object& sarki_sayfasi(Sekme& s);
rt::Object& album_sayfasi(Sekme& s);
rt::Object& diss_sayfasi(Sekme& s);
rt::Object& yetenek_sayfasi(Sekme& s);
rt::Object& grup_sayfasi(Sekme& s);

}  // namespace studyo
}  // namespace ritmora
