// Texts of the screens before a career: language choice, start screen, character creation,
// settings and the two confirmations.
#pragma once

#include "game/data/metin.h"

namespace ritmora::metin {

// Language choice: shown before any language is known, so it speaks both.
inline constexpr const char* kDilBaslik = "Dilini seç · Choose your language";
inline constexpr const char* kDilAciklama =
    "Dili sonra Ayarlar'dan değiştirebilirsin.\nYou can change it later in Settings.";
// Each language is named in itself, so these two captions never need translating and a player can
// recognise their own.
inline constexpr const char* kTurkce = "Türkçe";
inline constexpr const char* kEnglish = "English";

// Start screen.
inline constexpr TextPair kSlogan{"Sokaktan sahneye: kendi rap kariyerini yaz.",
                                  "From the streets to the stage: write your own rap career."};
inline constexpr TextPair kVitrin{"Adını duyur, listeleri fethet, sahnenin yıldızı ol.",
                                  "Make your name, rule the charts, own the stage."};
inline constexpr TextPair kOyna{"OYNA", "PLAY"};
inline constexpr TextPair kDevam{"Kariyere Devam Et", "Continue Career"};
inline constexpr TextPair kPuanla{"Değerlendir", "Rate Us"};
inline constexpr TextPair kAyarlar{"Ayarlar", "Settings"};
// The sound captions are whole phrases, not a prefix plus kAcik or kKapali. The state is shown by
// choosing between this constant and the next.
inline constexpr TextPair kSesAcik{"Ses: Açık", "Sound: On"};
inline constexpr TextPair kSesKapali{"Ses: Kapalı", "Sound: Off"};
inline constexpr TextPair kKayitliKariyer{"Kayıtlı kariyer: ", "Saved career: "};
// Quotes the button caption kOyna in each language. If that caption changes, this sentence must
// change too, or it will point to a button that isn't there.
inline constexpr TextPair kKariyerYok{"Henüz bir kariyerin yok. OYNA'ya bas ve başla!",
                                      "No career yet. Press PLAY to begin!"};

// Character creation.
inline constexpr TextPair kOlusturBaslik{"Karakterini Oluştur", "Create Your Character"};
inline constexpr TextPair kGorunum{"Görünümünü seç", "Pick your look"};
inline constexpr TextPair kCinsiyetDegistir{"Cinsiyet Değiştir", "Switch"};
inline constexpr TextPair kSahneAdi{"Sahne adın", "Your stage name"};
inline constexpr TextPair kAdYaz{"Adını yaz…", "Type your name…"};
inline constexpr TextPair kYasin{"Yaşın (15-25)", "Your age (15-25)"};
inline constexpr TextPair kKariyereBasla{"Kariyere Başla", "Start Career"};
inline constexpr TextPair kOnceAdYaz{"Önce sahne adını yaz", "Type a stage name first"};
inline constexpr TextPair kGeri{"Geri", "Back"};

// Settings.
inline constexpr TextPair kDil{"Dil · Language", "Language · Dil"};
inline constexpr TextPair kAnaMenu{"Ana Menüye Dön", "Back to Main Menu"};
inline constexpr TextPair kSifirla{"Kariyeri Sıfırla", "Reset Career"};
inline constexpr TextPair kHepsiniSil{"Tüm Verileri Sil", "Delete All Data"};
inline constexpr TextPair kKapat{"Kapat", "Close"};

// Confirmations.
inline constexpr TextPair kSifirlaSoru{"Kariyer sıfırlansın mı?", "Reset your career?"};
// Adjacent literals join into one string, so this holds two strings and not four. The comma after
// the second literal is what separates Turkish from English. The text lists exactly what a reset
// erases and what it keeps: money, diamonds, buildings and belongings survive. The reset code must
// match this list.
inline constexpr TextPair kSifirlaAciklama{
    "Adın, yaşın, şöhretin, haftaların, şarkıların ve ilişkin silinir. Paran, elmasların, binaların ve "
    "eşyaların yeni kariyerine kalır.",
    "Your name, age, fame, weeks, songs and relationship are erased. Your money, diamonds, buildings and "
    "belongings carry over to your new career."};
inline constexpr TextPair kSifirlaEvet{"Evet, sıfırla", "Yes, reset"};
inline constexpr TextPair kSilSoru{"Tüm veriler silinsin mi?", "Delete all data?"};
// Goes further than the reset: money, diamonds, the language choice and the settings go as well,
// and nothing carries over. Anything newly saved must be erased by this action too for the promise
// to hold.
inline constexpr TextPair kSilAciklama{
    "Kariyerin, paran, elmasların, dil seçimin ve ayarların tamamen silinir. Oyun ilk kez açılıyormuş gibi "
    "baştan başlar. Bu işlem geri alınamaz.",
    "Your career, money, diamonds, language choice and settings are erased for good. The game starts over "
    "as if opened for the first time. This cannot be undone."};
inline constexpr TextPair kSilEvet{"Evet, hepsini sil", "Yes, delete all"};
// Names neither action, so it fits both questions, while each has a "yes" caption that says what
// will happen.
inline constexpr TextPair kVazgec{"Vazgeç", "Cancel"};

}  // namespace ritmora::metin
