#include "game/platform/videoAds.h"

#include "build_config.h"
#include "game/core/anahtarlar.h"
#include "game/core/surec.h"
#include "game/data/reklam_tablolari.h"
#include "runtime/app/context.h"
#include "runtime/scene/object.h"

namespace ritmora {

using Durum = reklam::VideoDugmesi::Durum;

videoAds::videoAds() : Controller("videoAds"), gameId(config::ad_game_id), placementId(config::ad_placement) {
  for (auto [name, slot] : {std::pair{"dj1", &dj1},
                            {"piano1", &piano1},
                            {"djGO", &djGO},
                            {"pianoGO", &pianoGO},
                            {"djBasla", &djBasla},
                            {"pianoBasla", &pianoBasla},
                            {"djgameover2", &djgameover2},
                            {"pianogameover2", &pianogameover2},
                            {"djvideobuton", &djvideobuton},
                            {"pianovideobuton", &pianovideobuton}}) {
    field(name, *slot, true);
  }
  expose("testMode", testMode);
  op("ShowRewardedVideo", [this] { ShowRewardedVideo(); });
}

videoAds::~videoAds() {
  // The callbacks capture this, so they must leave the service before the object goes; 0 means
  // start never registered one.
  if (listener_) app().ads().second().remove_listener(listener_);
}

void videoAds::start() {
  rt::Object& o = object();
  if (o.button) {
    button = &o;
    o.button->actions.push_back(reklam::bagli_eylem(this, "ShowRewardedVideo", [this] { ShowRewardedVideo(); }));
    // The scene's caption is copied as the ready caption before bagla writes the loading text over
    // it.
    look_.bagla(button, o.button->caption, app().store().get(anahtar::dil));
  }
  rt::PlacementService& service = app().ads().second();
  rt::PlacementListener l;
  l.ready = [this](const std::string& p) {
    if (p == placementId) look_.durum(Durum::hazir);
  };
  l.finished = [this](const std::string& p, rt::PlacementResult r) { finished(p, r); };
  // A service error while nothing plays leaves the button pressable, so the player can ask again.
  l.error = [this](const std::string&) {
    if (!watching_) look_.durum(Durum::yok);
  };
  l.started = [this](const std::string&) { watching_ = true; };
  // Listening starts before initialize, so events raised during initialization are not missed.
  listener_ = service.add_listener(std::move(l));
  service.initialize(gameId, testMode);
}

void videoAds::update() { look_.guncelle(app().time()); }

void videoAds::ShowRewardedVideo() {
  look_.durum(Durum::yukleniyor);
  app().ads().second().show(placementId);
}

void videoAds::finished(const std::string&, rt::PlacementResult result) {
  // The mark is kept in a local and cleared first, so later errors can free the button again; the
  // early-end notice needs a video whose start was seen.
  const bool ours = watching_;
  watching_ = false;
  if (result != rt::PlacementResult::finished) {
    if (ours) look_.yarida(app().time());
    return;
  }
  Surec& sv = surec(app());
  for (const tablo::PanelOdulu& row : tablo::kPanelOdulleri) {
    // A flag row holds while odulPara is armed; any other row holds while the panel it names is
    // shown.
    const bool holds = row.bayrak ? (row.kosul == "odulPara" && sv.odulPara) : reklam::gorunur(*this, row.kosul);
    if (!holds) continue;
    switch (row.odul) {
      case tablo::ReklamOdulu::carp: reklam::carp(app(), row.deger, row.miktar); break;
      case tablo::ReklamOdulu::para:
        reklam::para_ekle(app(), row.miktar);
        // Disarming here makes one arming pay once.
        sv.odulPara = false;
        break;
      case tablo::ReklamOdulu::devam:
      case tablo::ReklamOdulu::yok: break;
    }
    reklam::goster(*this, row.gizle, false);
    reklam::goster(*this, row.goster, true);
    return;
  }
}

}  // namespace ritmora
