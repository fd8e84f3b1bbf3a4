#include "game/platform/videoDugmesi.h"

#include "game/core/anahtarlar.h"
#include "runtime/app/context.h"
#include "runtime/scene/object.h"

namespace ritmora {

using Durum = reklam::VideoDugmesi::Durum;

videoDugmesi::videoDugmesi() : Controller("videoDugmesi") {
  expose("durum", durum);
  op("basildi", [this] { basildi(); });
}

videoDugmesi::~videoDugmesi() {
  if (video_ && listener_) video_->remove_listener(listener_);
}

void videoDugmesi::start() {
  rt::Object& o = object();
  look_.bagla(&o, o.button ? o.button->caption : std::string(), app().store().get(anahtar::dil));
  if (o.button)
    o.button->actions.insert(o.button->actions.begin(), reklam::bagli_eylem(this, "basildi", [this] { basildi(); }));
  video_ = &app().ads().first().rewarded_video();
  look_.durum(video_->is_loaded() ? Durum::hazir : Durum::yukleniyor);
  rt::RewardedVideoListener l;
  l.loaded = [this] { look_.durum(Durum::hazir); };
  l.failed_to_load = [this](const std::string&) { look_.durum(Durum::yok); };
  l.opened = [this] {
    watching_ = pressed_;
    pressed_ = false;
    rewarded_ = false;
    look_.durum(Durum::yukleniyor);
  };
  l.rewarded = [this](const std::string&, double) { rewarded_ = true; };
  l.closed = [this] {
    if (watching_ && !rewarded_) look_.yarida(app().time());
    watching_ = false;
  };
  listener_ = video_->add_listener(std::move(l));
}

void videoDugmesi::basildi() {
  pressed_ = true;
  // Not loaded: the press asks for it again, so the button waits for that load.
  if (video_ && !video_->is_loaded()) look_.durum(Durum::yukleniyor);
}

void videoDugmesi::update() {
  if (kosul) look_.izin(kosul());
  if (bitti) look_.bitti(bitti());
  look_.guncelle(app().time());
  durum = static_cast<int32_t>(look_.durum());
}

}  // namespace ritmora
