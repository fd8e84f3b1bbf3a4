// Whom a text speaks of: the character is a woman when a woman's portrait was chosen.
#pragma once

#include "game/core/anahtarlar.h"
#include "game/data/cekirdek_tablolari.h"
#include "runtime/store/pref_store.h"

namespace ritmora::sosyal {

inline bool kadin_karakter(const rt::PrefStore& st) {
  const int32_t r = st.get(anahtar::resim);
  return r >= tablo::kIlkKadinPortre && r <= tablo::kPortreSayisi;
}

}  // namespace ritmora::sosyal
