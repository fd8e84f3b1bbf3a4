// A career that ends well: from week 52 on, the player may retire. The final card adds the career
// up into a score, and the card is kept in the Hall of Fame ("onurListesi"), which outlives every
// reset and every new career. Retiring itself is the career reset, after two confirmations.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/scene/controller.h"
#include "runtime/store/pref_store.h"

namespace ritmora::emeklilik {

inline constexpr int32_t kEmeklilikHaftasi = 52;
inline constexpr int kListeBoyu = 10;  // careers the Hall of Fame shows, best first

struct Kariyer {
  std::string isim;
  int32_t hafta = 0, enIyiSira = 384, sarki = 0, album = 0, konser = 0, basarim = 0;
  int32_t puan = 0;
  friend bool operator==(const Kariyer&, const Kariyer&) = default;
};

// weeks × 10 + songs × 100 + albums × 500 + concerts × 50 + achievements × 250 + (385 − best rank) × 20,
// stopping at the 32-bit bounds like the career's amounts.
int32_t puan(const Kariyer& k);
// The career now, from the store and its weekly record, with its score.
Kariyer bu_kariyer(const rt::PrefStore& st);

// One line of the Hall of Fame; a tab or a line feed in the name becomes a space.
std::string satir(const Kariyer& k);
// The Hall of Fame as stored, in the order written. A damaged line is skipped.
std::vector<Kariyer> liste(const std::string& kayit);
// The Hall of Fame as the page shows it, a row a career: best score first, at most kListeBoyu.
std::vector<std::string> liste_satirlari(const std::string& kayit, int32_t dil);

// The retirement page: the button (locked before week 52, saying so), the Hall of Fame, and the
// final card that `kartHazirla` fills. `emekliOl` writes the card into the Hall of Fame; the
// button that calls it goes on to the career reset.
class emeklilik : public rt::Controller {
 public:
  emeklilik();
  void update() override;
  void kartHazirla();
  void emekliOl();

  rt::Object* dugme = nullptr;
  std::vector<rt::Object*> satirlar;  // the Hall of Fame's rows, kListeBoyu of them
  rt::Object* bos = nullptr;
  rt::Object* kartIsim = nullptr;
  rt::Object* kartHafta = nullptr;
  rt::Object* kartSira = nullptr;
  rt::Object* kartSarki = nullptr;
  rt::Object* kartAlbum = nullptr;
  rt::Object* kartKonser = nullptr;
  rt::Object* kartBasarim = nullptr;
  rt::Object* kartPuan = nullptr;
  rt::Object* kartSohret = nullptr;  // the fame and total listens at the end, beside the score
  rt::Object* kartDinlenme = nullptr;

 private:
  int32_t hafta_ = -1, dil_ = -1;
  std::size_t liste_boyu_ = SIZE_MAX;
};

}  // namespace ritmora::emeklilik
