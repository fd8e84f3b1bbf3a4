// Texts of the more tab: sponsors, buildings, portraits, sharing, links and settings.
#pragma once

#include <array>

#include "game/data/metin.h"

namespace ritmora::metin {

// The five pages of the tab.
inline constexpr TextPair kSponsorSekme{"Sponsor", "Sponsors"};
// The tab captions are single words, shorter than or different from the headings inside the pages:
// this one reads "Build" in English while its heading kYatirimlar reads "Investments". Changing
// one does not change the other.
inline constexpr TextPair kYatirimSekme{"Yatırım", "Build"};
inline constexpr TextPair kGorunumSekme{"Görünüm", "Look"};
inline constexpr TextPair kPaylasSekme{"Paylaş", "Share"};
inline constexpr TextPair kAyarSekme{"Ayarlar", "Settings"};

inline constexpr TextPair kSponsorlar{"Sponsorlar", "Sponsors"};
// What sponsors 1 to 6 sell (the brands themselves come with their badges).
inline constexpr std::array<TextPair, 6> kSponsorTurleri{{
    {"Enerji içeceği", "Energy drink"},
    {"Spor ayakkabı", "Sneakers"},
    {"Akıllı telefon", "Smartphones"},
    {"Kulaklık", "Headphones"},
    {"Sokak giyimi", "Streetwear"},
    {"Otomobil", "Cars"},
}};
inline constexpr TextPair kSponsorIpucu{"Şöhretin yettiğinde anlaşmayı imzala: peşin para ve haftalık gelir.",
                                        "Sign when your fame is high enough: cash now and weekly income."};
inline constexpr TextPair kSohretGerekir{"Şöhret ", "Fame "};  // followed by the fame needed
inline constexpr TextPair kPesin{"Peşin ", "Cash "};           // followed by the money paid
inline constexpr TextPair kHaftada{" / hafta", " / week"};     // after the weekly income
inline constexpr TextPair kImzala{"İmzala", "Sign"};
// The check mark is not a letter of either language, so the font needs a glyph for it as well as
// for the Turkish letters.
inline constexpr TextPair kImzalandi{"İmzalandı ✓", "Signed ✓"};

inline constexpr TextPair kYatirimlar{"Yatırımlar", "Investments"};
// The two buildings have a constant each and not an array, so there is no index to keep in step,
// but a further building needs its own name here and its own use by name.
inline constexpr TextPair kBina1Adi{"Kayıt Stüdyosu", "Recording Studio"};
inline constexpr TextPair kBina2Adi{"Plak Şirketi Kulesi", "Label Tower"};
// After the passive income a building adds, and after the fame it adds.
inline constexpr TextPair kPasifDakika{" pasif gelir /dk", " passive income /min"};
// Lower case with a leading space because it ends a phrase, as in "50 fame". kSohretGerekir is the
// opposite form, capitalised and put before its number.
inline constexpr TextPair kSohretEk{" şöhret", " fame"};
inline constexpr TextPair kInsaAlani{"İnşaat alanı", "Construction site"};
inline constexpr TextPair kSatinAl{"Satın al ", "Buy "};  // followed by the price
inline constexpr TextPair kSenin{"Senin", "Yours"};

inline constexpr TextPair kPortreDegistir{"Görünümünü Değiştir", "Change Your Look"};
inline constexpr TextPair kPortreIpucu{"Yeni bir görünüm seç; ana ekrandaki portren değişir.",
                                       "Pick a new look; your portrait on the main screen changes."};

inline constexpr TextPair kPaylas{"Paylaş", "Share"};
// States the rule that each share pays once. Nothing here enforces it, so the code that pays the
// bonus has to remember which shares were already rewarded.
inline constexpr TextPair kPaylasIpucu{"Ekran görüntünü paylaş, her biri için bir kez bonus kazan.",
                                       "Share a screenshot and earn a bonus once for each."};
inline constexpr TextPair kDissPaylas{"Diss'ini Paylaş", "Share Your Diss"};
inline constexpr TextPair kSarkiPaylas{"Şarkını Paylaş", "Share Your Song"};
inline constexpr TextPair kAlbumPaylas{"Albümünü Paylaş", "Share Your Album"};
inline constexpr TextPair kEkranPaylas{"Ekranı Paylaş", "Share the Screen"};
inline constexpr TextPair kOyunuOner{"Oyunu Öner", "Recommend the Game"};

inline constexpr TextPair kBaglantilar{"Bizi Takip Et", "Follow Us"};
// Each followed by its one-time bonus.
inline constexpr TextPair kInstagram{"Fotoğraf sayfamız", "Our photo page"};
inline constexpr TextPair kDigerOyun{"Diğer oyunumuz", "Our other game"};
inline constexpr TextPair kOyVer{"Oyunu puanla", "Rate the game"};
inline constexpr TextPair kMasaustu{"Masaüstü sürümü", "Desktop edition"};

inline constexpr TextPair kAyarlarSekme{"Ayarlar", "Settings"};
inline constexpr TextPair kSes{"Ses", "Sound"};
inline constexpr TextPair kMuzik{"Müzik", "Music"};
inline constexpr TextPair kKapali{"Kapalı", "Off"};
inline constexpr TextPair kAcik{"Açık", "On"};
inline constexpr TextPair kAyarIpucu{"Simgeye dokun ya da kaydırıcıyı çek. Seçimin kaydedilir.",
                                     "Tap the icon or drag the slider. Your choice is saved."};

}  // namespace ritmora::metin
