// The screens before a career and the dialogs above everything: start screen (`karaktersec`),
// character creation (`karaktersecim` with `karakterkurulum`), settings, the confirmations of
// the career reset and of the full wipes, and the language choice (`dilsecme`).
#pragma once

#include "runtime/scene/object.h"

namespace ritmora {

class karakter;

namespace start {

// Names of the top-level dialogs, as paths from the scene root for show actions.
inline constexpr const char* kAyarlar = "ayarlar";
inline constexpr const char* kSifirlaOnay = "sifirlaOnay";
inline constexpr const char* kSilOnay = "silOnay";
inline constexpr const char* kSilbunuOnay = "silbunuOnay";

// Below the hub in draw order.
void build_start_screens(rt::Object& root, int dil, karakter& k);
// Above the hub: settings, confirmations, language choice.
void build_dialogs(rt::Object& root, int dil, karakter& k, rt::Object& hub);

}  // namespace start
}  // namespace ritmora
