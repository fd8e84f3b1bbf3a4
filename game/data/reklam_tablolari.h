// What a watched rewarded video grants, as data. The first ad service grants by the reward kind
// that a button chose beforehand ("rewardNe"); the second grants by the first panel in its list
// that is shown when the video ends. Run values are named as the process exposes them.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace ritmora::tablo {

enum class ReklamOdulu : uint8_t {
  carp,   // multiply a run value in place: `deger` × `miktar`
  para,   // add `miktar` to the stored money
  devam,  // hide the game-over panel `gizle`, show the continue control `goster`
  yok,    // nothing here (another component grants)
};

// First service: by "rewardNe". At most one row matches; a kind without a row grants nothing.
struct RewardNeOdulu {
  std::string_view rewardNe;
  ReklamOdulu odul;
  std::string_view deger;  // the run value multiplied
  int32_t miktar;
  std::string_view gizle;  // the field of the hub hidden afterwards ("" for none)
};

inline constexpr std::array<RewardNeOdulu, 7> kRewardNeOdulleri{{
    {"piano2", ReklamOdulu::carp, "piano.kazanc", 3, "pianovideobuton"},
    {"dj2", ReklamOdulu::carp, "dj.kazanc", 3, "djvideobuton"},
    {"borc", ReklamOdulu::para, "", 2500, ""},
    {"free", ReklamOdulu::carp, "odul", 3, "savasvideobuton"},
    {"hafta", ReklamOdulu::carp, "haftaparasi", 4, ""},
    // The continues are granted by the mini-game's own video component.
    {"piano1", ReklamOdulu::yok, "", 0, ""},
    {"dj1", ReklamOdulu::yok, "", 0, ""},
}};

// Second service: the first row whose condition holds applies, and only for a video watched to
// its end. The condition is the field `kosul` shown, or for the last row the run flag "odulPara".
struct PanelOdulu {
  std::string_view kosul;
  bool bayrak;  // `kosul` names a run flag rather than a field
  ReklamOdulu odul;
  std::string_view deger;
  int32_t miktar;
  std::string_view gizle;
  std::string_view goster;
};

inline constexpr std::array<PanelOdulu, 5> kPanelOdulleri{{
    {"pianogameover2", false, ReklamOdulu::carp, "piano.kazanc", 3, "pianovideobuton", ""},
    {"djgameover2", false, ReklamOdulu::carp, "dj.kazanc", 3, "djvideobuton", ""},
    {"dj1", false, ReklamOdulu::devam, "", 0, "djGO", "djBasla"},
    {"piano1", false, ReklamOdulu::devam, "", 0, "pianoGO", "pianoBasla"},
    {"odulPara", true, ReklamOdulu::para, "", 2500, "", ""},
}};

// The hub's ad request.
inline constexpr std::array<std::string_view, 2> kTestCihazlari{"SIMULATOR", "0123456789ABCDEF0123456789ABCDEF"};
inline constexpr std::string_view kAnahtarKelime = "game";
inline constexpr std::string_view kCinsiyet = "male";
inline constexpr int32_t kDogumYili = 1985, kDogumAyi = 1, kDogumGunu = 1;
inline constexpr std::string_view kEkstraAd = "color_bg", kEkstraDeger = "9B30FF";

// The requester waits this long after the hub's start before it preloads.
inline constexpr float kReklamOnYuklemeGecikmesi = 1.0f;

}  // namespace ritmora::tablo
