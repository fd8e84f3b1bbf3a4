// Whom a text speaks of: the character is a woman when a woman's portrait was chosen; a partner
// by the candidate's entry.
#pragma once

#include <string_view>

#include "game/core/anahtarlar.h"
#include "game/data/cekirdek_tablolari.h"
#include "game/data/iliski_metinleri.h"
#include "runtime/store/pref_store.h"

namespace ritmora::sosyal {

inline bool kadin_karakter(const rt::PrefStore& st) {
  const int32_t r = st.get(anahtar::resim);
  return r >= tablo::kIlkKadinPortre && r <= tablo::kPortreSayisi;
}

// A name that is no candidate's counts as of the sex opposite to the character's.
inline bool kadin_sevgili(const rt::PrefStore& st, std::string_view isim) {
  for (const iliski_metinleri::Aday& a : iliski_metinleri::kAdaylar)
    if (a.isim == isim) return a.kadin;
  return !kadin_karakter(st);
}

}  // namespace ritmora::sosyal
