#include "game/platform/reklam.h"

#include <cmath>
#include <cstdio>
#include <variant>

#include "game/core/anahtarlar.h"
#include "game/core/tutarlar.h"
#include "game/data/reklam_metinleri.h"
#include "game/data/reklam_tablolari.h"
#include "runtime/app/context.h"
#include "runtime/math/wrap.h"
#include "runtime/scene/controller.h"
#include "runtime/scene/object.h"
#include "runtime/services/log.h"

namespace ritmora::reklam {

namespace {
constexpr float kNoticeSeconds = 3.0f;
}

rt::Action bagli_eylem(rt::Controller* c, std::string op, std::function<void()> run) {
  rt::Action a = rt::Action::call(c, std::move(op));
  a.run = std::move(run);
  return a;
}

rt::AdRequest hub_istegi() {
  rt::AdRequest r;
  for (auto d : tablo::kTestCihazlari) r.test_devices.emplace_back(d);
  r.keywords.emplace_back(tablo::kAnahtarKelime);
  r.gender = std::string(tablo::kCinsiyet);
  r.birth_year = tablo::kDogumYili;
  r.birth_month = tablo::kDogumAyi;
  r.birth_day = tablo::kDogumGunu;
  r.child_directed = false;
  r.extras.emplace_back(std::string(tablo::kEkstraAd), std::string(tablo::kEkstraDeger));
  return r;
}

std::string miktar_metni(double amount) {
  // Whole amounts below 1e15 fit a long long exactly, so 10.0 gives "10". The rest, NaN and
  // infinities included, go through %g, which keeps six significant digits: 1234567.5 gives
  // "1.23457e+06".
  if (std::isfinite(amount) && amount == std::floor(amount) && std::fabs(amount) < 1e15) {
    return std::to_string(static_cast<long long>(amount));
  }
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", amount);
  return buf;
}

bool carp(rt::Context& app, std::string_view name, int32_t by) {
  const rt::ValueRef* v = app.process_value(name);
  if (!v || !std::holds_alternative<int32_t*>(*v)) {
    app.log().warning("no run value " + std::string(name) + " to multiply");
    return false;
  }
  int32_t& n = *std::get<int32_t*>(*v);
  n = rt::sat_mul(n, by);
  return true;
}

void para_ekle(rt::Context& app, int32_t amount) {
  rt::Controller* popup = app.find_controller("paraPopup");
  if (popup) popup->call("once");
  rt::PrefStore& st = app.store();
  anahtar::ekle(st, anahtar::para, amount);
  if (popup) popup->call("sonra");
}

void goster(const rt::Controller& c, std::string_view field, bool shown) {
  if (field.empty()) return;
  if (rt::Object* o = c.field_object(field)) o->set_shown(shown);
}

bool gorunur(const rt::Controller& c, std::string_view field) {
  rt::Object* o = c.field_object(field);
  return o && !o->removed() && o->shown();
}

void VideoDugmesi::bagla(rt::Object* button, std::string hazir, int32_t dil) {
  button_ = button;
  hazir_ = std::move(hazir);
  dil_ = dil;
  yaz();
}

void VideoDugmesi::durum(Durum d) {
  if (d == durum_) return;
  durum_ = d;
  // During a notice the new state is just stored; the next yaz, at the latest the one that ends
  // the notice, applies it to the button.
  if (!noticed_) yaz();
}

void VideoDugmesi::izin(bool allowed) {
  if (allowed == izin_) return;
  izin_ = allowed;
  yaz();
}

void VideoDugmesi::yarida(float now) {
  notice_until_ = now + kNoticeSeconds;
  noticed_ = true;
  yaz();
}

void VideoDugmesi::guncelle(float now) {
  // The notice ends on the first call at or after its deadline: one begun at 10 s lasts until a
  // call at 13 s or later.
  if (noticed_ && now >= notice_until_) {
    noticed_ = false;
    yaz();
  }
}

void VideoDugmesi::bitti(std::string_view text) {
  if (text == bitti_) return;
  bitti_ = std::string(text);
  yaz();
}

void VideoDugmesi::yaz() {
  if (!button_ || !button_->button) return;
  rt::Button& b = *button_->button;
  std::string_view text = !bitti_.empty()          ? std::string_view(bitti_)
                          : noticed_               ? metin::kVideoYarida(dil_)
                          : durum_ == Durum::hazir ? std::string_view(hazir_)
                          : durum_ == Durum::yok   ? metin::kVideoGelmedi(dil_)
                                                   : metin::kVideoYukleniyor(dil_);
  if (b.caption != text) b.caption = std::string(text);
  // A failed load can be asked again by pressing; only a load under way makes the button wait.
  b.interactable = bitti_.empty() && izin_ && durum_ != Durum::yukleniyor;
}

}  // namespace ritmora::reklam
