// The MCs of the rankings screen. All of them are made up for this game: the top lists start
// with these names, and the four pushed down when the player climbs are written by the code.
#pragma once

#include <array>
#include <string_view>

namespace ritmora::siralama_isimleri {

// Places 1 to 5 of the national top list, as the scene first shows them.
inline constexpr std::array<std::string_view, 5> kUlusal = {
    "Poyraz Kıvılcım", "Kuzgun Beyaz", "Mor Şimşek", "Tarık Dalga", "Sessiz Fırtına",
};

// Places 1 to 5 of the global top list.
inline constexpr std::array<std::string_view, 5> kDunya = {
    "Velvet Kodiak", "Nova Brixton", "Lil Sundial", "Rook Marlow", "Ivory Static",
};

// Written over the national places the player passes: A at place 5, B at place 3.
inline constexpr std::string_view kUlusalA = "Akrep Dalgası";
inline constexpr std::string_view kUlusalB = "Beton Kalem";
// Written over the global places: C at place 5, D at place 3.
inline constexpr std::string_view kDunyaC = "Cobalt Rhymes";
inline constexpr std::string_view kDunyaD = "Dusty Meridian";

}  // namespace ritmora::siralama_isimleri
