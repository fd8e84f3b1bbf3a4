// Changes to the amounts and counters a career piles up (money, diamonds, fame, listeners,
// followers, fan pages, passive income, the week, the age): they stop at the 32-bit bounds
// instead of wrapping, so a rich career never turns poor by one win too many.
#pragma once

#include <cstdint>

#include "runtime/math/wrap.h"
#include "runtime/store/pref_store.h"

namespace ritmora::anahtar {

inline int32_t ekle(rt::PrefStore& st, rt::IntKey k, int32_t delta) {
  const int32_t v = rt::sat_add(st.get(k), delta);
  st.set(k, v);
  return v;
}

inline int32_t cikar(rt::PrefStore& st, rt::IntKey k, int32_t amount) {
  const int32_t v = rt::sat_sub(st.get(k), amount);
  st.set(k, v);
  return v;
}

}  // namespace ritmora::anahtar
