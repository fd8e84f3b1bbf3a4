/*
 * Both searches rely on kBahisAdimlari ascending, so the first strictly larger or smaller step is
 * the nearest: 2500 gives 5000 or 1000.
 */
#include "game/data/bahis.h"

namespace ritmora::tablo {

int32_t bahisSonraki(int32_t bahis) {
  for (int32_t adim : kBahisAdimlari)
    if (adim > bahis) return adim;
  return kBahisAdimlari.front();
}

int32_t bahisOnceki(int32_t bahis) {
  for (auto it = kBahisAdimlari.rbegin(); it != kBahisAdimlari.rend(); ++it)
    if (*it < bahis) return *it;
  return kBahisAdimlari.back();
}

}  // namespace ritmora::tablo
