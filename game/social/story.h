// The opening story: three questions, each answer stored, then a short story that weaves the
// answers and the player's name into a fixed text in the player's language.
#pragma once

#include <string>

#include "runtime/scene/controller.h"
#include "runtime/store/pref_store.h"

namespace ritmora {

// The story for the stored answers (missing ones are empty): Turkish when "dil" is 1.
std::string hikaye_metni(const rt::PrefStore& store);

class story : public rt::Controller {
 public:
  story();
  void update() override;

  void secenekB1(const std::string& secenek);
  void secenekB2(const std::string& secenek);
  void secenekB3(const std::string& secenek);

  rt::Object* p1 = nullptr;
  rt::Object* p2 = nullptr;
  rt::Object* p3 = nullptr;
  rt::Object* p4 = nullptr;
  rt::Object* isim = nullptr;
  rt::Object* yazi = nullptr;
};

}  // namespace ritmora
