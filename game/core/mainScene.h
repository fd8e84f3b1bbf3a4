// The hub of a career. Every frame it shows the status from the store, writes the core defaults
// that are missing, pays the passive income, recomputes the weekly income and the chart rank,
// floors money at 0 and keeps panels in step with stored flags. Its operations pass the week,
// pay rewards and bonuses, accept sponsors, build, and change the portrait.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/cekirdek_tablolari.h"
#include "runtime/scene/controller.h"

namespace ritmora {

class mainScene : public rt::Controller {
 public:
  mainScene();

  void start() override;
  void update() override;

  // Menu.
  void menuleriKapat(const std::string& tag);
  void sekmekapa();
  void sekmekapa1();
  void sekmekapa2();
  void sekmekapa3();
  void karAc();
  void karKapat();
  void resimKapa();
  void rehberbitir();
  void hikayesil();

  // Weeks and rewards.
  void haftaGec();
  void sahnekapat();
  void haftalikOdul();
  void paraVer();
  void odulVer();
  void rewardbutontip(int32_t x);
  void teklifUyari();
  void shareButtonDiss();
  void shareButtonSarki();
  void shareButtonAlbum();
  void insta();
  void youtuberOyun();
  void oyver();
  void steamReklam();

  // Sponsors, buildings, portraits.
  void sponsor(int n);  // sponsor1 .. sponsor6
  void insaEt(int32_t x);
  void k(int n);  // k1 .. k9
  void silbunu();

  // Passive-income timer.
  float sure = 0;
  float fullsure = 1.0f;
  // How many more times the reward button may be used while this screen lives.
  int32_t a = tablo::kOdulButonHakki;

  // Labels.
  rt::Object* isim = nullptr;
  rt::Object* age = nullptr;
  rt::Object* para = nullptr;
  rt::Object* sohret = nullptr;  // "söhret"
  rt::Object* mutluluk = nullptr;
  rt::Object* siralama = nullptr;
  rt::Object* hafta = nullptr;
  rt::Object* aylikDin = nullptr;
  rt::Object* diamond = nullptr;
  rt::Object* pasifgelir = nullptr;
  rt::Object* gelir = nullptr;
  rt::Object* flow = nullptr;
  rt::Object* flex = nullptr;
  rt::Object* rhyme = nullptr;
  rt::Object* lirik = nullptr;
  rt::Object* paragostergesi = nullptr;
  rt::Object* elmasgosterge = nullptr;
  rt::Object* haftalikgelirtext = nullptr;
  rt::Object* haftaodultext = nullptr;
  // Objects and panels.
  rt::Object* paragosterge = nullptr;
  std::vector<rt::Object*> paracikicaklar;  // 7, bound by the scene
  rt::Object* internetUyari = nullptr;
  rt::Object* kayitUyari = nullptr;     // shown while the game cannot save
  rt::Object* kurtarmaUyari = nullptr;  // once, after a damaged save was restored or replaced
  rt::Object* kurtarmaMetni = nullptr;
  rt::Object* shareDiss = nullptr;
  rt::Object* shareSarki = nullptr;
  rt::Object* shareAlbum = nullptr;
  rt::Object* uyarilar = nullptr;
  rt::Object* rehber = nullptr;
  rt::Object* hikaye = nullptr;
  rt::Object* konser = nullptr;
  rt::Object* anases = nullptr;
  std::vector<rt::Object*> senResimler;  // 21, bound by the scene; element N-1 shows portrait N
  std::vector<rt::Object*> insaat;       // 6, bound by the scene
  rt::Object* spon1 = nullptr;
  rt::Object* spon2 = nullptr;
  rt::Object* spon3 = nullptr;
  rt::Object* spon4 = nullptr;
  rt::Object* spon5 = nullptr;
  rt::Object* spon6 = nullptr;
  rt::Object* magaza1 = nullptr;
  rt::Object* hayat1 = nullptr;
  rt::Object* studio1 = nullptr;
  rt::Object* kar = nullptr;
  rt::Object* haftaSahne = nullptr;
  rt::Object* odulAlButon = nullptr;

  // Sizes of the lists the scene binds.
  static constexpr int kParaCikicak = 7;
  static constexpr int kResim = tablo::kPortreSayisi;
  static constexpr int kInsaat = 6;

 private:
  rt::Object* spon_button(int n) const;
};

}  // namespace ritmora
