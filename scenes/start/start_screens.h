// The screens before a career and the dialogs above everything: start screen (`karaktersec`),
// character creation (`karaktersecim` with `karakterkurulum`), settings, the confirmations of
// the career reset and of the full wipes, and the language choice (`dilsecme`).
#pragma once

#include <vector>

#include "runtime/scene/components.h"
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

// The one settings page on its overlay `ayar`; `to_start` is what its main-menu button does.
// Returns its card.
rt::Object& build_settings(rt::Object& ayar, int dil, karakter& k, rt::Object& hub, std::vector<rt::Action> to_start);
// Keeps a pair of snow buttons sharing one place in step with the snow: only the one that
// changes it now is shown. The controller sits on `host`, which stays shown.
void snow_switch(rt::Object& host, rt::Object& snow, rt::Object& on, rt::Object& off);

}  // namespace start
}  // namespace ritmora
