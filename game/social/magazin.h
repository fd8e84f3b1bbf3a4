// The gossip panel: the headline and story of the career's week, for the weeks that have one,
// never the same headline as at the last opening.
#pragma once

#include <cstddef>
#include <string>

#include "runtime/scene/controller.h"

namespace ritmora {

namespace haber_metinleri {
struct Magazin;
}

class magazin : public rt::Controller {
 public:
  magazin();
  void on_shown() override;
  void update() override;

  rt::Object* baslik = nullptr;
  rt::Object* metin = nullptr;

 private:
  std::string sonBaslik_;                                      // the headline the player saw last
  const haber_metinleri::Magazin* taze_ = nullptr;             // this opening's fresh headline, if any
  const haber_metinleri::Magazin* gosterilenHafta_ = nullptr;  // the last week's gossip shown
  std::size_t sira_ = 0;                                       // the next fresh headline to try
};

}  // namespace ritmora
