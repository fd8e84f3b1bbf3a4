// The history page of the career tab: one figure of the career's weekly record as a line over the
// weeks, its axes, the week now, the best week, and markers on the time line for what happened.
// It redraws only when the record grows or another figure is chosen.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/core/gecmis.h"
#include "runtime/scene/controller.h"

namespace ritmora {

class gecmisSayfasi : public rt::Controller {
 public:
  static constexpr int kIsaret = 16;        // markers on the time line, each a stretch of weeks
  static constexpr int kNoktaSiniri = 240;  // points of the line at most, about two pixels each

  enum Grafik : int32_t { kPara = 0, kSohret = 1, kDinleyici = 2, kSira = 3 };

  gecmisSayfasi();
  void update() override;

  // Shows another figure (0 money, 1 fame, 2 listeners, 3 rank); other numbers change nothing.
  void grafikSec(int32_t g);
  // Names what happened in the weeks of marker i.
  void olayGoster(int32_t i);

  int32_t grafik = kPara;

  rt::Object* cizgi = nullptr;     // carries the plot
  rt::Object* eksenUst = nullptr;  // the axis labels, top to bottom
  rt::Object* eksenOrta = nullptr;
  rt::Object* eksenAlt = nullptr;
  rt::Object* ilkHafta = nullptr;  // the first and last week under the line
  rt::Object* sonHafta = nullptr;
  rt::Object* simdi = nullptr;       // the figure this week
  rt::Object* simdiNokta = nullptr;  // a dot on the line's last point
  rt::Object* enIyi = nullptr;       // the best week of the figure
  rt::Object* bos = nullptr;         // shown while there is no record
  rt::Object* olayMetni = nullptr;   // what a pressed marker names
  std::vector<rt::Object*> isaretler;
  std::vector<rt::Object*> secimler;

 private:
  struct Dilim {
    int32_t ilk = 0, son = 0;  // weeks
    std::vector<uint16_t> olaylar;
  };
  void ciz();
  // Reads what the record gained since the last read; false when nothing changed.
  bool kaydi_oku();
  std::string olay_yazisi(const Dilim& d, int32_t dil) const;

  // What the record looked like when last read: an older single record's length, the pieces, the
  // last piece's length. The pieces before the last are kept decoded and not read again.
  std::size_t okunan_eski_ = SIZE_MAX;
  int32_t okunan_parca_ = -1;
  std::size_t okunan_son_ = SIZE_MAX;
  int32_t tam_parca_ = 0;      // pieces read whole into haftalar_, before the last
  std::size_t taban_boy_ = 0;  // the weeks they hold
  std::string tam_son_;        // the last of them, to notice a record written anew
  int32_t cizilen_grafik_ = -1;
  int32_t cizilen_dil_ = -1;
  std::vector<gecmis::Hafta> haftalar_;
  std::vector<Dilim> dilimler_;
};

}  // namespace ritmora
