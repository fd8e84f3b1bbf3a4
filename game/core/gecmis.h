// The career's history: one record a week of the figures a player follows (money, fame, monthly
// listeners, followers, chart rank, weekly income) and what happened in that week. It is kept in
// pieces of kParcaBoyu weeks under "gecmis.1" .. "gecmis.N" ("gecmisParca" holds N), so a week
// rewrites only the last piece and costs the same at week 100,000 as at week 1; the piece and the
// count are committed with the frame that ended the week. An older save's single record under
// "gecmis" is read whole and split into pieces once, when its next week is filed. The game's
// rules never read the history, so it changes no result.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/app/context.h"
#include "runtime/scene/controller.h"
#include "runtime/store/pref_store.h"

namespace ritmora::gecmis {

// What happened in a week; several at once.
enum Olay : uint16_t {
  kSarki = 1 << 0,
  kAlbum = 1 << 1,
  kDiss = 1 << 2,
  kKonser = 1 << 3,
  kSponsor = 1 << 4,
  kBina = 1 << 5,
  kIliski = 1 << 6,
  kEvlilik = 1 << 7,
  kSavas = 1 << 8,  // a battle won
};
inline constexpr int kOlayTuru = 9;

struct Hafta {
  int32_t hafta = 0;
  int32_t para = 0;
  int32_t sohret = 0;
  int32_t dinleyici = 0;  // monthly listeners
  int32_t takipci = 0;    // followers
  int32_t sira = 0;       // chart rank, 1 is the top
  int32_t gelir = 0;      // weekly income
  uint16_t olaylar = 0;
  friend bool operator==(const Hafta&, const Hafta&) = default;
};

// Records are written as the change from the week before, in base 36, one record per ';', so a
// long career stays small. Appends one record to an encoded history.
void ekle(std::string& kayit, const Hafta& h, const Hafta* onceki);
// Reads an encoded history. A damaged tail (a cut write, a stray byte) ends the list there.
std::vector<Hafta> oku(std::string_view kayit);
// As oku, appending to `out`; the first record counts from `taban` (null: from zero). False when
// the text held a damaged tail.
bool oku_ekle(std::string_view kayit, std::vector<Hafta>& out, const Hafta* taban = nullptr);

// Weeks in one piece; each piece counts its first record from zero, so it reads on its own.
inline constexpr int32_t kParcaBoyu = 100;
// The store key of piece i (from 1).
std::string parca_adi(int32_t i);
// The pieces the store holds: "gecmisParca" when its last piece is there, else the pieces found
// in a row from the first (a count set by hand or left behind is not trusted).
int32_t parca_sayisi(const rt::PrefStore& st);
// The whole history as the store holds it (an older single record, then the pieces). A damaged
// piece ends the list there.
std::vector<Hafta> oku(const rt::PrefStore& st);
// The last `n` weeks (fewer on a shorter career), oldest first; reads only the pieces they are in.
std::vector<Hafta> son_haftalar(const rt::PrefStore& st, std::size_t n);
// Deletes the history in either form (a career reset).
void sil(rt::PrefStore& st);

// Events that the key table cannot show (a diss after the first, a concert, a battle won) are
// marked by the screen where they happen; the recorder files them with the week they end.
struct Bekleyen {
  uint16_t olaylar = 0;
};
inline void isaretle(rt::Context& app, Olay o) { app.process<Bekleyen>().olaylar |= o; }

// Watches the week counter on every frame and writes the week's record when it moves on. It sits
// on an object that lives as long as the scene, so no screen has to remember it.
class gecmisKaydi : public rt::Controller {
 public:
  gecmisKaydi();
  void start() override;
  void update() override;

 private:
  struct Anlik {
    int32_t sarki = 0, album = 0, sponsorlar = 0, binalar = 0, iliski = 0, evlilik = 0;
    std::string dissisim;
  };
  Anlik anlik() const;
  void dosyala(rt::PrefStore& st, const Hafta& h);
  bool kopya_gecerli(const rt::PrefStore& st) const;
  void kopya_yukle(const rt::PrefStore& st);
  int32_t son_hafta_ = 0;
  Anlik onceki_;
  // The last piece as last written or read, so a week neither reads nor decodes the history: the
  // store's count and piece are checked against it (someone else may have changed them).
  int32_t parca_sayisi_ = -1;  // -1: not read yet
  std::string parca_;
  int32_t parca_kayit_ = 0;  // weeks in the last piece
  bool son_var_ = false;
  Hafta son_;  // the last week filed
};

}  // namespace ritmora::gecmis
