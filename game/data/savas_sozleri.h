// The punch lines of the online rap battle: the general lines that both sides fire, and the
// lines of the three MC packs that replace the player's choices once a pack is owned. In
// Turkish in both scenes: they are the battle's lyrics.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace ritmora::metin {

// Holds the battle's lyrics in fixed arrays and hands out a pack's lines through paket_sozleri,
// while the general lines are read from this array directly. All of it is constant data with
// static storage, so there is no setup, no shared state to guard and no order of calls. Each array
// states its length: a line added without raising the number fails to compile, and a line removed
// without lowering it leaves an empty text at the end that could be drawn as a punch.
inline constexpr std::array<std::string_view, 42> kPunchlar{{
    "Sen daha ısınırken ben zirveye vardım.",
    "Kafiyem keskin, senin sözün paslı bıçak.",
    "Beat'e bir bastım, sahne titredi.",
    "Sen kopyala yapıştır, ben yazarım baştan.",
    "Flow'um nehir gibi, seninki musluk damlası.",
    "Sözlerin ödünç, benimkiler el yapımı.",
    "Mikrofon bende, sen sadece seyirci.",
    "Ritmi kaçırdın, otobüsü de kaçırırsın.",
    "Sahneye sen çıktın, alkışı ben topladım.",
    "Kafiyelerim çift şeritli, seninki çıkmaz sokak.",
    "Senin punch'ın yastık, benimki çekiç.",
    "Defterim dolu, seninki boş sayfa.",
    "Her barım bir ders, istersen not al.",
    "Sen şarkı söylerken ben tarih yazıyorum.",
    "Ses sistemi bile benim tarafımda.",
    "Sıra sende dedim, sessizlik cevap verdi.",
    "Tempom tavanda, sen hâlâ yükleniyorsun.",
    "Bu sahne benim evim, sen misafirsin.",
    "Kelimelerim domino: biri düştü, hepsi düştü.",
    "Sen Wi-Fi arıyorsun, ben bağlantıyı kurdum.",
    "Ritim kalbimde, seninki pilli saat.",
    "Her dizem bir gol, sen ısınma turundasın.",
    "Sözümü tuttum, senin sözün tutmadı.",
    "Şarjın bitti, benim enerjim sonsuz.",
    "Kafiye avcısıyım, sen kaçan kelime.",
    "Seni dinleyen tek kişi kendi yankın.",
    "Ben doğaçlama yaparım, sen ezber.",
    "Sahnede aslanım, sen kulis kedisi.",
    "Mikrofonu tutuşun bile titrek.",
    "Punch'larım yağmur, sen şemsiyesiz kaldın.",
    "Beat düştü, senin seviyen de düştü.",
    "Flow'um GPS gibi, sen yolunu kaybettin.",
    "Kafanda kurduğun sahne bende gerçek.",
    "Ben yazarken kalem bile alkışlıyor.",
    "Senin kıtan uzun, etkisi kısa.",
    "Kalabalık bağırıyor, adım dillerde.",
    "Sen ritmi sayıyorsun, ben ritmi yapıyorum.",
    "Bu atışma bitti, sen daha başlamadın.",
    "Notalarım çatıda, sen bodrum katta.",
    "Her kelimem bir tuğla, kurduğum kule.",
    "Sen trend peşindesin, trendi ben başlatırım.",
    "Son sözü ben söylerim, ışıklar söner.",
}};

// Pack 1, "Altın Kalem".
inline constexpr std::array<std::string_view, 13> kPaket1{{
    "Kalemim altından, sözlerim mühür gibi.",
    "Yazdığım her satır bir madalya.",
    "Mürekkebim bitmez, fikrim hiç susmaz.",
    "Sen taslak hâlindesin, ben son baskı.",
    "Altın kalem bende, sen kurşun kalemsin.",
    "Kafiyelerim kuyumcu işi, tek tek işlenmiş.",
    "Defterim hazine, sen haritayı bulamazsın.",
    "Her mısram bir imza, taklidi olmaz.",
    "Ben yazınca sayfa parlar, sen silgiyle uğraş.",
    "Sözlerim vitrinde, seninkiler indirimde.",
    "Bir cümleyle kurarım, bir cümleyle yıkarım.",
    "Kalemim keskin, ucu hiç kırılmaz.",
    "Yazarım, çizerim, tahtı da ben süslerim.",
}};

// Pack 2, "Gece Vardiyası".
inline constexpr std::array<std::string_view, 8> kPaket2{{
    "Şehir uyurken stüdyonun ışığı bende.",
    "Gece yarısı yazdım, sabah sen ezberledin.",
    "Ay bile sahnemi aydınlatmaya geliyor.",
    "Sokak lambaları benim spot ışığım.",
    "Uykusuz gecelerim senin hayalin.",
    "Saat üçte beat, dörtte hit.",
    "Karanlıkta parlayan tek isim benimki.",
    "Gece vardiyası bitmez, flow'um da.",
}};

// Pack 3, "Eski Okul".
inline constexpr std::array<std::string_view, 10> kPaket3{{
    "Pikaplar döner, ben de sahneyi döndürürüm.",
    "Plak cızırtısında bile ritim bende.",
    "Eski okulun hocasıyım, sen yeni öğrenci.",
    "Kasetler sarılırken ben zaten yazıyordum.",
    "Kafiyeleri breakdance gibi döndürürüm.",
    "Grafiti gibi adım her duvarda.",
    "Boom bap kalbim, snare nabzım.",
    "Sen ilk beat'ini ararken ben klasik oldum.",
    "Dört element bende, sen birini bile seçemedin.",
    "Eski okul ölmez, sadece seni sollar.",
}};

// The lines of pack n (1..3).
constexpr std::span<const std::string_view> paket_sozleri(int n) {
  // The three arrays have different types because their lengths differ, so the result is a span,
  // which carries the length with it. Nothing is copied, and the view stays valid for the whole
  // run. Take the bound of a draw from its size: an index of 9 fits pack 3 with its 10 lines but
  // runs past pack 2 with its 8.
  switch (n) {
    // Packs count from 1 here but from 0 in kPaketAdlari, so pack 1 has its name at index 0.
    case 1: return kPaket1;
    // The shortest pack: three rounds of four choices need 12 lines, so with 8 some must come back
    // in a later round.
    case 2: return kPaket2;
    // Takes 3 and also any number out of range: 0 or 4 gives pack 3, not an empty span. Check that
    // a pack is owned before asking for its lines.
    default: return kPaket3;
  }
}

}  // namespace ritmora::metin
