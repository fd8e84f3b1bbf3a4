// Texts of the studio tab: the entrance, the song and album studios, the MC picker, the diss
// page, skill training, the rap group and the release result panels.
#pragma once

#include <array>

#include "game/data/metin.h"

namespace ritmora::metin {

// The entrance.
inline constexpr TextPair kStudyoGiris{"Bugün ne yapıyoruz?", "What are we making today?"};
inline constexpr TextPair kSarkiYapKart{"Şarkı Yap", "Make a Song"};
inline constexpr TextPair kSarkiYapAciklama{"Bir haftalık iş: şöhret, dinleyici ve takipçi getirir.",
                                            "A week's work: brings fame, listeners and followers."};
inline constexpr TextPair kAlbumYapKart{"Albüm Yap", "Make an Album"};
inline constexpr TextPair kAlbumYapAciklama{"Daha pahalı, ama harcadığın her kuruşu daha iyi geri getirir.",
                                            "Dearer, but every coin you spend pays back more."};
inline constexpr TextPair kDissKart{"Diss At", "Diss Track"};
inline constexpr TextPair kDissAciklama{"Bir MC'ye meydan oku. Sonucu hedefine bağlı.",
                                        "Call out an MC. The outcome depends on your target."};
inline constexpr TextPair kYetenekKart{"Yetenek", "Skills"};
inline constexpr TextPair kYetenekAciklama{"Flow, flex, kafiye, lirik ve pasif gelir.",
                                           "Flow, flex, rhyme, lyrics and passive income."};
inline constexpr TextPair kGrupKart{"Rap Grubu", "Rap Group"};
inline constexpr TextPair kGrupAciklama{"Grubunu kur: şöhret ve her hafta ek gelir.",
                                        "Found your group: fame and extra income every week."};
inline constexpr TextPair kStudyoGeri{"‹ Geri", "‹ Back"};

// The song and album studios.
inline constexpr TextPair kSarkiStudyosu{"Şarkı Stüdyosu", "Song Studio"};
inline constexpr TextPair kAlbumStudyosu{"Albüm Stüdyosu", "Album Studio"};
// Serves both studios, though their prices differ: the low level costs 500 for a song and 5000 for
// an album. The company screen has a constant of the same name in its own namespace, which does
// not follow a change made here.
inline constexpr TextPair kSeviye{"Seviye", "Level"};
inline constexpr TextPair kTarz{"Tarz", "Style"};
// Labels a toggle with two states, not a list of three: it adds 0 or 3000 to a song's price.
inline constexpr TextPair kEkstra{"Klip", "Video"};
inline constexpr TextPair kSarkiSayisiSecici{"Şarkı sayısı", "Songs"};
inline constexpr TextPair kProduksiyon{"Prodüksiyon", "Production"};
// The same word twice, kept as a pair so that it is picked like the other labels.
inline constexpr TextPair kFeatBaslik{"Feat", "Feat"};
inline constexpr TextPair kSarkiAdi{"Şarkının adı", "Song title"};
inline constexpr TextPair kAlbumAdi{"Albümün adı", "Album title"};
// The sum of the option prices. With a song's starting values it is 500 + 1000 + 0 + 1500 = 3000.
inline constexpr TextPair kToplam{"Toplam", "Total"};
inline constexpr TextPair kYayinla{"Yayınla ▶", "Release ▶"};
inline constexpr TextPair kYayinIpucu{"Yayın bir hafta sürer ve haftalık gelirini öder.",
                                      "A release takes a week and pays your weekly income."};

// The MC picker.
inline constexpr TextPair kMcSec{"Feat için MC seç", "Pick an MC to feature"};
inline constexpr TextPair kFeatYokButon{"Feat yok", "No feat"};
inline constexpr TextPair kStudyoKapat{"Kapat", "Close"};

// The release result panels.
inline constexpr TextPair kSarkiYayinda{"Şarkın yayında!", "Your song is out!"};
inline constexpr TextPair kAlbumYayinda{"Albümün yayında!", "Your album is out!"};
inline constexpr TextPair kDissYayinda{"Diss yayında!", "Your diss is out!"};
inline constexpr TextPair kHarika{"Harika!", "Great!"};
inline constexpr TextPair kStudyoDevam{"Devam", "Continue"};
inline constexpr TextPair kNeDegisti{"Ne değişti?", "What changed?"};
inline constexpr TextPair kDegisimPara{"Para", "Money"};
inline constexpr TextPair kDegisimTakipci{"Takipçi", "Followers"};
inline constexpr TextPair kDegisimFan{"Fan sayfası", "Fan pages"};
inline constexpr TextPair kDegisimSohret{"Şöhret", "Fame"};
inline constexpr TextPair kDegisimDinleyici{"Aylık dinleyici", "Monthly listeners"};
inline constexpr TextPair kDegisimHafta{"Hafta", "Week"};

// The diss page.
inline constexpr TextPair kDissSayfasi{"Diss Sayfası", "Diss Page"};
inline constexpr TextPair kSiddet{"Şiddet", "Severity"};
inline constexpr TextPair kTur{"Tür", "Type"};
// Ends in a space because the target's name is joined straight after it.
inline constexpr TextPair kHedef{"Hedef: ", "Target: "};
inline constexpr TextPair kHedefSec{"Listeden bir hedef seç.", "Pick a target from the list."};
// What is waived starts at 2500: the cheapest severity, 1000, plus the cheapest type, 1500.
inline constexpr TextPair kIlkDissBedava{"İlk diss'in bedava!", "Your first diss is free!"};
inline constexpr TextPair kDissYayinla{"Diss'i Yayınla ▶", "Release the Diss ▶"};
inline constexpr TextPair kTopluDissAciklama{"Herkese birden", "Everyone at once"};

// Skill training.
inline constexpr TextPair kYetenekBaslik{"Yetenek Geliştir", "Skill Training"};
// What each item raises; the amount follows the name.
inline constexpr std::array<TextPair, 6> kEgitimAdlari{{
    {"Flow", "Flow"},
    {"Flex", "Flex"},
    {"Kafiye", "Rhyme"},
    {"Lirik", "Lyrics"},
    {"Pasif gelir", "Passive income"},
    {"Pasif gelir", "Passive income"},
}};
inline constexpr TextPair kDakikada{"/dk", "/min"};
inline constexpr TextPair kYetenekIpucu{
    "Yetenekler üst şeritte görünür; pasif gelir parana her saniye eklenir.",
    "Skills show on the strip above; passive income adds to your money every second."};

// The rap group.
inline constexpr TextPair kGrupBaslik{"Rap Grubu", "Rap Group"};
inline constexpr TextPair kGrupIpucu{"Üyelerini seç, grubuna bir ad ver ve kur. Grup bir kez kurulur.",
                                     "Pick your members, name your group and found it. A group is founded once."};
inline constexpr TextPair kUyeler{"Üyeler", "Members"};
inline constexpr TextPair kGrupAdi{"Grubun adı", "Group name"};
// The price follows the separator, so the trailing space must stay. It comes from kGrupFiyati,
// 150000, and is not written in the text.
inline constexpr TextPair kGrubuKur{"Grubu Kur · ", "Found the Group · "};
inline constexpr TextPair kGrupKuruldu{"Grubun kuruldu!", "Your group is founded!"};
// Around the amounts, which come from the tables.
inline constexpr TextPair kGrupGeliriOn{"Grup her hafta gelirine +", "The group adds +"};
// The second half of a sentence split around the amount, because the words on either side differ
// by language. Pick both halves with the same language number. The leading space parts the amount
// from the words.
inline constexpr TextPair kGrupGeliriSon{" ekliyor.", " to your weekly income."};
inline constexpr TextPair kParaYetmiyor{"Paran yetmiyor", "Not enough money"};
inline constexpr TextPair kGrupParaGerekOn{"Grubu kurmak için ", "Founding a group takes "};
// The English half opens with the full stop that ends the first sentence, while the Turkish one
// still has its verb to come, so the amount must be joined without a space after it: "Founding a
// group takes 150,000. Release songs…"
inline constexpr TextPair kGrupParaGerekSon{" gerekiyor. Şarkı ve albüm yap, haftalarını topla, sonra tekrar dene.",
                                            ". Release songs and albums, collect your weeks, then try again."};
inline constexpr TextPair kTamamButon{"Tamam", "OK"};

}  // namespace ritmora::metin
