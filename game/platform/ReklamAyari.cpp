/*
 * Binds the shared slider switch to the stored full-screen ad setting.
 */
#include "game/platform/ReklamAyari.h"

#include "game/core/anahtarlar.h"

namespace ritmora {

ReklamAyari::ReklamAyari() : SesAnahtari("ReklamAyari", "SwitchAds", anahtar::gecisReklami, "AdsButton/Button") {}

}  // namespace ritmora
