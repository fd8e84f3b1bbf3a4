// The management company: staff and two accounts that stay bought, followers and fan pages,
// and five studio items raised level by level.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/scene/controller.h"
#include "runtime/store/pref_store.h"

namespace ritmora {

class sirket : public rt::Controller {
 public:
  sirket();
  void start() override;
  void update() override;

  void kisiler(int32_t x);
  void sosyalMedya(int32_t x);
  void studyo(int32_t x);

  std::vector<rt::Object*> kisi;  // 11, bound by the scene: staff 1..9, account 1, account 2
  rt::Object* takipci = nullptr;
  rt::Object* sayfa = nullptr;
  rt::Object* s1 = nullptr;
  rt::Object* s2 = nullptr;
  rt::Object* s3 = nullptr;
  rt::Object* s4 = nullptr;
  rt::Object* s5 = nullptr;

  static constexpr int kKisiSayisi = 11;
};

// What the company adds up to. Its staff, accounts and studio levels change nothing else in the
// game, so the standing is what they bring: each hire's points, each open account's, and a
// point per studio level above the first.
struct SirketDurumu {
  int32_t ekip = 0;    // staff hired, of 9
  int32_t hesap = 0;   // accounts open, of 2
  int32_t studyo = 0;  // the five studio levels added up
  int32_t itibar = 0;
  bool operator==(const SirketDurumu&) const = default;
};
SirketDurumu sirket_durumu(const rt::PrefStore& st);

// The career tab's line about the company: "Şirket itibarı: 8 (3/9 ekip · 1/2 hesap · stüdyo
// seviyesi 7)", written when it changes.
class sirketItibari : public rt::Controller {
 public:
  sirketItibari();
  void update() override;

  rt::Object* yazi = nullptr;

 private:
  SirketDurumu son_;
  int32_t dil_ = 0;
  bool yazildi_ = false;
};

}  // namespace ritmora
