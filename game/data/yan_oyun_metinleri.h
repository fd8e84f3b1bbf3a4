// Texts of the side games: the beat pad, the horse race and the prize wheel. The result texts
// are the rules' own and are written exactly; the rest are the screens' captions and hints.
#pragma once

#include <array>
#include <string_view>

#include "game/data/metin.h"

namespace ritmora::metin {

// ---- Horse race: the rules' texts ("dil" 2 English, 1 Turkish, any other value: unchanged) ----
inline constexpr TextPair kAtBekleniyor{"bekleniyor...", "waiting..."};
inline constexpr TextPair kAtKazandin{" kazandın ! ", " you won ! "};
inline constexpr TextPair kAtKaybettin{"kaybettin..", "you lost.."};

// ---- Prize wheel: the rules' texts ("dil" 1 Turkish, any other value English) ----
inline constexpr TextPair kCarkBekleniyor{"Sonuç Bekleniyor", "Waiting"};
inline constexpr TextPair kCarkKazandin{"\nKAZANDINIZ", "\nYOU WON"};
inline constexpr TextPair kCarkKaybettin{"KAYBETTİNİZ", "YOU LOST"};

// ---- Shared captions ----
inline constexpr TextPair kBahis{"Bahis", "Bet"};
inline constexpr TextPair kKasaYazisi{"Kasa", "Cash"};
inline constexpr TextPair kOyunKapat{"✕", "✕"};
inline constexpr TextPair kBahisAzalt{"◀", "◀"};
inline constexpr TextPair kBahisArtir{"▶", "▶"};

// ---- Horse race screen ----
inline constexpr TextPair kAtYarisiBaslik{"At Yarışı", "Horse Race"};
inline constexpr TextPair kAtSec{"Bir ata oyna, yarış başlasın. Kazanırsa bahsin 4 katı senin.",
                                 "Back a horse and the race starts. If it wins, you get 4× your bet."};
// "#" stands for the number of the horse the player backed.
inline constexpr TextPair kYarisSuruyor{
    "Yarış sürüyor, # numaralı ata oynadın. Bahis ve atlar sonuç gelene kadar kilitli.",
    "The race is on, you backed horse #. Bet and horses are locked until the result."};
// Under the result: the winner ("#" stands for its number).
inline constexpr TextPair kAtKazanani{"# numara kazandı", "Horse # won"};
inline constexpr TextPair kAtParaYetmiyor{"Bu bahse paran yetmiyor. Bahsi düşür.",
                                          "You cannot cover this bet. Lower it."};

// ---- Beat pad screen ----
inline constexpr TextPair kBeatPadBaslik{"Beat Pad", "Beat Pad"};
inline constexpr TextPair kTempo{"Tempo · BPM", "Tempo · BPM"};
inline constexpr TextPair kRitmiBaslat{"▶ Ritmi Başlat", "▶ Start the Beat"};
inline constexpr TextPair kRitmiDurdur{"■ Durdur", "■ Stop"};
inline constexpr TextPair kCalan{"Çalan ritim: ", "Playing: "};
inline constexpr TextPair kSessiz{"Ritim kapalı", "No beat playing"};
inline constexpr TextPair kBeatIpucu{
    "Tempoyu seç ve ritmi başlat; yeni tempo bir sonraki başlatmada çalar. Pedlere istediğin an bas.",
    "Pick a tempo and start the beat; a new tempo plays from the next start. Hit the pads any time."};
inline constexpr std::array<TextPair, 9> kPadAdlari{{
    {"Kick", "Kick"},
    {"Snare", "Snare"},
    {"Hi-hat", "Hi-hat"},
    {"Clap", "Clap"},
    {"808", "808"},
    {"Vokal", "Vocal"},
    {"Scratch", "Scratch"},
    {"Zil", "Cymbal"},
    {"Stab", "Stab"},
}};

// ---- Prize wheel screen ----
inline constexpr TextPair kCarkIpucu{"Bir renge oyna: çark o renkte durursa bahsin 4 katı senin.",
                                     "Bet on a colour: if the wheel stops on it, you get 4× your bet."};
inline constexpr TextPair kCarkDonuyor{"Çark dönüyor…", "The wheel is spinning…"};
inline constexpr TextPair kCarkTumPara{"Bahis, paranın tamamından az olmalı. Bahsi düşür.",
                                       "The bet must be less than all your money. Lower it."};
inline constexpr std::array<TextPair, 4> kRenkAdlari{{
    {"Mor", "Purple"},
    {"Kırmızı", "Red"},
    {"Turuncu", "Orange"},
    {"Sarı", "Yellow"},
}};

}  // namespace ritmora::metin
