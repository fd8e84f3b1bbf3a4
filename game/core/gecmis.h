// The career's history: one record a week of the figures a player follows (money, fame, monthly
// listeners, followers, chart rank, weekly income) and what happened in that week. It is kept
// under one store key, so it is committed with the frame that ended the week; the game's rules
// never read it, so it changes no result.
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
  int32_t son_hafta_ = 0;
  Anlik onceki_;
};

}  // namespace ritmora::gecmis
