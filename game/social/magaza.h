// The shop: 22 possessions, each bought once. A purchase pays, adds the item's name to the
// possessions list, marks the item owned and raises happiness, fame or both.
#pragma once

#include <array>
#include <cstdint>

#include "runtime/scene/controller.h"

namespace ritmora {

class magaza : public rt::Controller {
 public:
  magaza();
  void update() override;

  // Buys row `i` (0..21) of the catalogue; the 22 operations a1 .. e6 call it.
  void satinAl(std::size_t i);

  std::array<rt::Object*, 22> isaretler{};  // the owned markers a11 .. d66, in the catalogue's order
};

}  // namespace ritmora
