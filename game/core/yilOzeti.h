// A year that adds up: at each birthday week (52, 104, ...) the hub shows what the year brought,
// read from the career's weekly record: songs, albums and concerts, money, fame and rank from
// the year's start to its end, the best week, and the year's fame as a chart.
#pragma once

#include <cstdint>
#include <vector>

#include "game/core/gecmis.h"
#include "runtime/scene/controller.h"

namespace ritmora::yil {

inline constexpr int32_t kYilHafta = 52;

struct Ozet {
  int32_t yil = 0;
  int32_t haftalar = 0;  // weeks on record in the year
  int32_t sarki = 0, album = 0, konser = 0;
  int32_t paraBas = 0, paraSon = 0;
  int32_t sohretBas = 0, sohretSon = 0;
  int32_t siraBas = 0, siraSon = 0;
  int32_t enIyiHafta = 0;  // the week fame grew most; 0 when it never grew
  int32_t enIyiArtis = 0;
  std::vector<int32_t> sohretler;  // the fame of each week of the year, for the chart
};

// The weeks of year `y` are those that ended from week 52 × (y − 1) to week 52 × y − 1 (the first
// year from week 1). A year starts where the week before it ended; the first year starts at no
// fame and the last rank, with the money of its first week.
Ozet ozet_cikar(const std::vector<gecmis::Hafta>& kayit, int32_t y);

// Shows the recap once per year, on the hub, the first frame the week counter stands at the
// year's birthday week.
class yilOzeti : public rt::Controller {
 public:
  yilOzeti();
  void update() override;
  void kapat();

  rt::Object* panel = nullptr;
  rt::Object* baslik = nullptr;
  rt::Object* sarki = nullptr;
  rt::Object* album = nullptr;
  rt::Object* konser = nullptr;
  rt::Object* para = nullptr;
  rt::Object* sohret = nullptr;
  rt::Object* sira = nullptr;
  rt::Object* enIyi = nullptr;
  rt::Object* cizgi = nullptr;  // carries the plot
  int32_t gosterilenYil = 0;

 private:
  void doldur(const Ozet& o, int32_t dil);
};

}  // namespace ritmora::yil
