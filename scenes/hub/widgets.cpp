#include "scenes/hub/widgets.h"

#include <algorithm>
#include <cmath>

#include "game/core/anahtarlar.h"
#include "game/core/surec.h"
#include "game/data/hub_metinleri.h"
#include "game/data/tutar.h"
#include "runtime/app/context.h"
#include "runtime/math/wrap.h"
#include "runtime/services/audio.h"

namespace ritmora {

paraPopup::paraPopup() : Controller("paraPopup") {
  field_list("paracikicaklar", cikicaklar);
  op("once", [this] { once(); });
  op("sonra", [this] { sonra(); });
}

void bosPortre::update() {
  const bool any = std::any_of(resimler_.begin(), resimler_.end(), [](rt::Object* o) { return o && o->shown(); });
  if (rt::Object* sign = object().child("portreYok")) sign->set_shown(!any);
}

void paraPopup::start() {
  kalan_.assign(cikicaklar.size(), 0.0f);
  taban_.clear();
  for (rt::Object* o : cikicaklar) taban_.push_back(o ? o->position() : rt::Vec3{});
}

void paraPopup::once() { onceki_ = app().store().get(anahtar::para); }

void paraPopup::sonra() {
  int32_t kazanc = rt::wrap_sub(app().store().get(anahtar::para), onceki_);
  if (kazanc <= 0) return;
  app().audio().play_once("coin");
  if (cikicaklar.empty()) return;
  if (kalan_.size() != cikicaklar.size()) start();
  // The next pop-up in turn, so quick presses stack instead of replacing each other.
  std::size_t i = sira_++ % cikicaklar.size();
  rt::Object* o = cikicaklar[i];
  if (!o) return;
  if (o->label) o->label->text = "+" + tutar(kazanc, app().store().get(anahtar::dil));
  o->set_position(taban_[i]);
  o->show();
  kalan_[i] = kSure;
}

void paraPopup::update() {
  float dt = app().dt();
  for (std::size_t i = 0; i < cikicaklar.size() && i < kalan_.size(); ++i) {
    rt::Object* o = cikicaklar[i];
    if (!o || !o->shown()) continue;
    kalan_[i] -= dt;
    if (kalan_[i] <= 0) {
      o->hide();
      o->set_position(taban_[i]);
      continue;
    }
    float t = 1.0f - kalan_[i] / kSure;
    o->set_position({taban_[i].x, taban_[i].y + kYukselis * t, taban_[i].z});
  }
}

namespace {
// A fixed spread per flake, so the snow looks the same on every run and draws no game randomness.
float yayilim(std::size_t i, float k) {
  float v = std::sin(static_cast<float>(i) * 12.9898f * k) * 43758.5453f;
  return v - std::floor(v);
}
}  // namespace

void karYagisi::start() {
  x_.clear();
  for (auto& c : object().children()) x_.push_back(c->position().x);
}

void karYagisi::update() {
  float dt = app().dt();
  float t = app().time();
  const auto& flakes = object().children();
  if (x_.size() != flakes.size()) start();
  for (std::size_t i = 0; i < flakes.size(); ++i) {
    rt::Object& f = *flakes[i];
    float speed = 0.5f + 0.9f * yayilim(i, 1.0f);
    rt::Vec3 p = f.position();
    p.y -= speed * dt;
    if (p.y < -5.3f) p.y = 5.3f;
    p.x = x_[i] + 0.18f * std::sin(t * (0.6f + yayilim(i, 2.0f)) + static_cast<float>(i));
    f.set_position(p);
  }
}

sekmeVurgusu::sekmeVurgusu() : Controller("sekmeVurgusu") {
  field_list("sekmeler", sekmeler);
  field_list("paneller", paneller);
}

cuzdanOrtusu::cuzdanOrtusu() : Controller("cuzdanOrtusu") { field_list("ortuler", ortuler); }

void cuzdanOrtusu::update() {
  bool covered = false;
  for (rt::Object* o : ortuler) covered = covered || (o && !o->removed() && o->visible());
  if (covered == covered_) return;
  covered_ = covered;
  if (covered) {
    was_.clear();
    for (auto& child : object().children()) {
      was_.emplace_back(child.get(), child->shown());
      child->hide();
    }
  } else {
    for (auto& [child, shown] : was_) child->set_shown(shown);
    was_.clear();
  }
}

void sekmeVurgusu::update() {
  for (std::size_t i = 0; i < sekmeler.size() && i < paneller.size(); ++i) {
    if (!sekmeler[i] || !sekmeler[i]->button || !paneller[i]) continue;
    sekmeler[i]->button->style = paneller[i]->shown() ? rt::ButtonStyle::secondary : rt::ButtonStyle::tab;
  }
}

secimVurgusu::secimVurgusu(rt::IntKey anahtar, std::vector<int32_t> degerler)
    : Controller("secimVurgusu"), anahtar_(anahtar), degerler_(std::move(degerler)) {
  field_list("dugmeler", dugmeler);
}

void secimVurgusu::update() {
  const int32_t stored = app().store().get(anahtar_);
  for (std::size_t i = 0; i < dugmeler.size() && i < degerler_.size(); ++i) {
    if (dugmeler[i] && dugmeler[i]->button)
      dugmeler[i]->button->style = degerler_[i] == stored ? rt::ButtonStyle::secondary : rt::ButtonStyle::ghost;
  }
}

kilitGostergesi::kilitGostergesi(rt::IntKey anahtar, int32_t gerekli, std::string acik, Metin kilitli)
    : Controller("kilitGostergesi"),
      anahtar_(anahtar),
      gerekli_(gerekli),
      acik_(std::move(acik)),
      kilitli_(std::move(kilitli)) {}

void kilitGostergesi::update() {
  const int32_t have = app().store().get(anahtar_);
  if (!ilk_ && have == gosterilen_) return;
  ilk_ = false;
  gosterilen_ = have;
  const bool locked = have < gerekli_;
  if (dugme && dugme->button) {
    dugme->button->interactable = !locked;
    dugme->button->caption = locked ? kilitli_(have) : acik_;
  }
  if (etiket && etiket->label) etiket->label->text = locked ? etiket_kilitli : etiket_acik;
  if (!cubuk) return;
  cubuk->set_shown(locked);
  if (!locked || cubuk->children().empty()) return;
  const rt::PixelRect track = cubuk->pixel_rect();
  const float share = gerekli_ <= 0 ? 1.0f
                                    : std::clamp(static_cast<float>(have) / static_cast<float>(gerekli_), 0.0f, 1.0f);
  rt::Object& fill = *cubuk->children().front();
  fill.place({track.x, track.y, std::max(track.h, track.w * share), track.h});
}

void haftaKartiYazisi::update() {
  const Surec& sv = surec(app());
  // 0: no pay yet, 1: pay waiting, 2: collected.
  const int durum = sv.haftaToplanabilir ? 1 : (sv.haftaparasi > 0 ? 2 : 0);
  if (durum == durum_) return;
  durum_ = durum;
  auto yaz = [](rt::Object* o, std::string_view text) {
    if (!o) return;
    if (o->label)
      o->label->text = std::string(text);
    else if (o->button)
      o->button->caption = std::string(text);
  };
  yaz(baslik, durum == 1   ? metin::kKazancBekliyor(dil_)
              : durum == 2 ? metin::kKazancToplandi(dil_)
                           : metin::kBekleyenKazanc(dil_));
  yaz(gec, durum == 1 ? metin::kGecKazancGider(dil_) : metin::kSonrakiHafta(dil_));
  yaz(ipucu, durum == 1   ? metin::kToplamadanGecme(dil_)
             : durum == 2 ? metin::kToplandiIpucu(dil_)
                          : metin::kHaftaIpucu(dil_));
}

void sikiListe::update() {
  float y = ust_;
  for (const Satir& row : satirlar) {
    if (row.nesneler.empty() || !row.nesneler.front() || !row.nesneler.front()->shown()) continue;
    y += row.once;
    for (rt::Object* o : row.nesneler) {
      if (!o) continue;
      const rt::PixelRect r = o->pixel_rect();
      if (r.y != y) o->place({r.x, y, r.w, r.h});
    }
    y += row.yukseklik;
  }
}

void bonusYazisi::update() {
  const rt::PrefStore& st = app().store();
  for (const Satir& s : satirlar) {
    if (!s.dugme || !s.dugme->button) continue;
    const int32_t v = st.get(s.anahtar);
    const bool paid = s.sifirDisiOdendi ? v != 0 : v == 1;
    const std::string& want = paid ? s.duz : s.bonuslu;
    if (s.dugme->button->caption != want) s.dugme->button->caption = want;
  }
}

}  // namespace ritmora
