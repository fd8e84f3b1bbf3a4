// Texts of the concert panel, the DJ set and the piano concert.
#pragma once

#include <array>

#include "game/data/metin.h"

namespace ritmora::metin {

// The concert panel.
inline constexpr TextPair kKonserHafta{"Hafta", "Week"};
inline constexpr TextPair kKonserEnCok{"En yüksek", "Up to"};
inline constexpr TextPair kKonserEnAz{"En düşük", "From"};
inline constexpr TextPair kKonserKazancBaslik{"Bir konserin kazancı", "What a concert pays"};
inline constexpr std::array<TextPair, 4> kMekanlar{{{"Mahalle Kahvesi", "Corner Café"},
                                                    {"Kulüp Sahnesi", "Club Stage"},
                                                    {"Konser Salonu", "Concert Hall"},
                                                    {"Stadyum", "Stadium"}}};
inline constexpr TextPair kMekanIpucu{"Şöhretin arttıkça daha büyük sahnelere çıkarsın.",
                                      "The more famous you are, the bigger the stage."};
inline constexpr TextPair kDjSeti{"DJ Seti", "DJ Set"};
inline constexpr TextPair kDjSetiAciklama{"Yanan pad'lere çabuk bas", "Hit the lit pads, fast"};
inline constexpr TextPair kPianoKonseri{"Piyano Konseri", "Piano Concert"};
inline constexpr TextPair kPianoAciklama{"Düşen notaları yakala", "Catch the falling notes"};
// A concert joins two steps that are separate on the home page: collecting its pay also passes the
// week, and the weekly income is paid along with it.
inline constexpr TextPair kKonserIpucu{"Konserin kazancını topladığında bir hafta geçer ve haftalık gelirin de yatar.",
                                       "Collecting a concert's pay moves the week on and pays your weekly income too."};

// Shared by both performances.
inline constexpr TextPair kSure{"Süre", "Time"};
inline constexpr TextPair kHaftalik{"Haftalık gelir", "Weekly income"};
inline constexpr TextPair kBasla{"Başla", "Start"};
inline constexpr TextPair kKonserGeri{"Geri", "Back"};
inline constexpr TextPair kKazanc{"Kazancın", "Your pay"};
inline constexpr TextPair kUcKatBaslik{"Videoyla 3 katı:", "3× with a video:"};
inline constexpr TextPair kUcKatVideo{"▶ 3 Kat · Video (yakında)", "▶ 3× · Video (soon)"};
inline constexpr TextPair kDevamVideo{"▶ Video izle, devam et (yakında)", "▶ Watch a video to go on (soon)"};
inline constexpr TextPair kDevamEt{"Kaldığın yerden devam", "Carry on where you were"};
inline constexpr TextPair kToplaHafta{"Topla · hafta geçer", "Collect · a week passes"};
inline constexpr TextPair kKonserKazandin{"Muhteşem konser!", "What a show!"};
inline constexpr TextPair kKonserKaybettin{"Yine de sahne parası senin", "Still, the stage fee is yours"};

// The DJ set.
inline constexpr TextPair kDjBaslik{"DJ Seti", "DJ Set"};
inline constexpr TextPair kDjHazir{"Sahne senin!", "The stage is yours!"};
inline constexpr TextPair kDjKurallar{
    "Yanan her pad'e 1,5 saniye içinde bas. Durdur tuşlarına dokunma. 20 saniye dayanırsan set senin!",
    "Press every lit pad within 1.5 seconds. Keep off the stop buttons. Last 20 seconds and the set is yours!"};
inline constexpr TextPair kDurdur{"■ Durdur", "■ Stop"};
inline constexpr TextPair kDjBitti{"Set yarıda kaldı!", "The set fell apart!"};
inline constexpr TextPair kDjBittiMetni{"Bir pad yandı ya da müziği durdurdun. Kalabalık hâlâ bekliyor.",
                                        "A pad burnt out or you stopped the music. The crowd is still waiting."};
inline constexpr TextPair kVazgecKazanciAl{"Vazgeç, kazancı al", "Give up, take the pay"};

// The piano concert.
inline constexpr TextPair kPianoBaslik{"Piyano Konseri", "Piano Concert"};
inline constexpr TextPair kPianoHazir{"Işıklar sende!", "The spotlight is yours!"};
// The 20 seconds repeat tablo::kPianoSuresi, which is separate from the DJ set's duration although
// the two are equal now.
inline constexpr TextPair kPianoKurallar{
    "Notalar yukarıdan düşüyor. Her birine aşağı değmeden dokun. 20 saniye dayanırsan salon ayakta!",
    "Notes are falling from above. Tap each one before it reaches the bottom. Last 20 seconds and the hall is yours!"};
inline constexpr TextPair kPianoBitti{"Bir nota kaçtı!", "A note got away!"};
inline constexpr TextPair kPianoBittiMetni{"Salon yine de alkışlıyor. Kazancını al ya da kaldığın yerden devam et.",
                                           "The hall applauds anyway. Take your pay or carry on where you were."};
inline constexpr TextPair kKazanciAl{"Kazancı al", "Take the pay"};

}  // namespace ritmora::metin
