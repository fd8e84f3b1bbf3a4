// Small helpers the social screens share for writing labels and showing objects the scene may
// have left out.
#pragma once

#include <string>
#include <string_view>

#include "runtime/scene/object.h"

namespace ritmora::sosyal {

// Writes a label only when its text changes, so the frame handlers that follow the store every
// frame leave a still label alone.
inline void yaz(rt::Object* o, std::string_view text) {
  if (o && o->label && o->label->text != text) o->label->text.assign(text);
}
inline void goster(rt::Object* o, bool shown = true) {
  if (o) o->set_shown(shown);
}
inline bool gosteriliyor(const rt::Object* o) { return o && o->shown(); }

}  // namespace ritmora::sosyal
