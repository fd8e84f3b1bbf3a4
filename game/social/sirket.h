// The management company: staff and two accounts that stay bought, followers and fan pages,
// and five studio items raised level by level.
#pragma once

#include <cstdint>
#include <vector>

#include "runtime/scene/controller.h"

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

}  // namespace ritmora
