// What the music screens share: stepping an option's caption through its table, the feat pick,
// and writing labels that may be missing.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "game/data/mc_listesi.h"
#include "game/data/muzik_tablolari.h"
#include "runtime/scene/object.h"

namespace ritmora::muzik {

enum class Yon : int8_t { sag = 1, sol = -1 };

// Which captions a step compares with.
enum class Dil : uint8_t { turkce, ingilizce, ikisi };

// The language set of the stored "dil": 1 Turkish, any other value English.
constexpr Dil dil_kumesi(int32_t dil) { return dil == 1 ? Dil::turkce : Dil::ingilizce; }

// Finds the caption of `label` among the captions of `set` (the Turkish ones first when both are
// recognised), moves one step in `yon` with wrap-around, writes the new caption from the same
// caption set and its price. A caption that matches none changes nothing; returns whether it
// matched.
bool adimla(rt::Object* label, std::span<const Secenek> set, Dil dil, Yon yon, int32_t& fiyat);

// A feat picked by name in a studio: `secim` shows the name passed; "no feat" clears the price
// and the recognised MC `featIsim`, an MC of `featler` sets both. In English (dil 2) an MC is
// the one big rapper at `ingilizce_fiyat`.
void feat_sec(const std::string& isim, std::span<const mc::Feat> featler, int32_t ingilizce_fiyat, int32_t dil,
              rt::Object* secim, rt::Object* featIsim, int32_t& fiyat);

// What a feat with MC `f` costs in the language `dil`.
int32_t feat_fiyati(const mc::Feat& f, int32_t ingilizce_fiyat, int32_t dil);

// The title typed into `input`, or, when it shows no letter, `adsiz` and the release's number;
// the field is emptied for the next release.
std::string yayin_adi(rt::Object* input, std::string_view adsiz, int32_t numara);

// The release summary: the listeners, the happiness and the fame just added, each with its word.
std::string ozet(int32_t dinleyici, int32_t mutluluk, int32_t sohret, int32_t dil);

inline const std::string& metni(const rt::Object* o) {
  static const std::string empty;
  return o && o->label ? o->label->text : empty;
}
inline const std::string& girdi(const rt::Object* o) {
  static const std::string empty;
  return o && o->input ? o->input->text : empty;
}
inline void yaz(rt::Object* o, std::string_view text) {
  if (o && o->label) o->label->text = std::string(text);
}
inline void goster(rt::Object* o, bool shown) {
  if (o) o->set_shown(shown);
}

}  // namespace ritmora::muzik
