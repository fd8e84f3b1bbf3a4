// The prize wheel's colours: the words the rules compare, and which colour each stopping angle
// pays. The painted wheel follows the same table (scenes/art/wheel.cpp).
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace ritmora::tablo {

inline constexpr std::string_view kMor = "MOR";
inline constexpr std::string_view kKirmizi = "KIRMIZI";
inline constexpr std::string_view kTuruncu = "TURUNCU";
inline constexpr std::string_view kSari = "SARI";

struct RenkAraligi {
  int32_t enAz, enCok;  // degrees, both included
  std::string_view renk;
};
inline constexpr std::array<RenkAraligi, 9> kCarkRenkleri{{
    {0, 22, kMor},
    {23, 67, kKirmizi},
    {68, 112, kTuruncu},
    {113, 157, kSari},
    {158, 202, kMor},
    {203, 247, kKirmizi},
    {248, 292, kTuruncu},
    {293, 337, kSari},
    {338, 360, kMor},
}};

// The colour of a stopping angle in whole degrees; empty outside 0 to 360.
constexpr std::string_view carkRengi(int32_t aci) {
  for (const RenkAraligi& r : kCarkRenkleri)
    if (aci >= r.enAz && aci <= r.enCok) return r.renk;
  return {};
}

// The wheel turns in steps of this many degrees and stops on sectors of twice that.
inline constexpr float kCarkAdimi = 22.5f;
inline constexpr int32_t kCarkDilimi = 45;
// A winning bet pays this many times the bet.
inline constexpr int32_t kKazancKati = 4;

}  // namespace ritmora::tablo
