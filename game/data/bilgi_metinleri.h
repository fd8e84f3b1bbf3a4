// Texts of the trivia ladder's screen. The questions themselves are in bilgi_sorulari.h.
#pragma once

#include "game/data/metin.h"

namespace ritmora::metin {

inline constexpr TextPair kBilgiBaslik{"Bilgi Yarışması", "Trivia"};
inline constexpr TextPair kSoruNo{"Soru", "Question"};
inline constexpr TextPair kBilgiIpucu{
    "Kırk soruluk merdiven. Her doğru cevap para kazandırır ve seni bir sonraki soruya taşır; yanlış cevap bir şey "
    "kaybettirmez.",
    "A ladder of forty questions. Every right answer pays and takes you to the next one; a wrong answer costs "
    "nothing."};
inline constexpr TextPair kDogruBasina{"Doğru cevap başına", "Per right answer"};
inline constexpr TextPair kSorularKonu{"Hip-hop, Türkçe rap ve Ritmora üzerine.",
                                       "On hip-hop, Turkish rap and Ritmora."};
inline constexpr TextPair kSoruyaGec{"Soruya Geç", "To the Question"};
inline constexpr TextPair kDogru{"Doğru!", "Correct!"};
inline constexpr TextPair kSonrakiSoru{"Sonraki Soru", "Next Question"};
inline constexpr TextPair kYanlis{"Yanlış cevap", "Wrong answer"};
inline constexpr TextPair kYanlisMetni{"Kaybın yok. Aynı soruyu dilediğin kadar yeniden deneyebilirsin.",
                                       "Nothing lost. You can try the same question again as often as you like."};
inline constexpr TextPair kTekrarDene{"Tekrar Dene", "Try Again"};
inline constexpr TextPair kBilgiKapat{"Kapat", "Close"};
inline constexpr TextPair kSonBaslik{"Tebrikler!", "Congratulations!"};
inline constexpr TextPair kSonMetni{"Kırk sorunun hepsini bildin. Rap bilgin tescillendi!",
                                    "You answered all forty questions. Your rap knowledge is certified!"};
inline constexpr TextPair kToplamKazanc{"Toplam kazanç", "Total won"};

}  // namespace ritmora::metin
