// The hub's small scene-side controllers, shared by its tabs and pages: the money pop-up after a
// paying press, falling snow, the wallet stepping aside, the marks on the open tab and the stored
// choice, locked deals that say what they need, the week card's words, a column of rows that
// closes up, and a one-time bonus's caption. Each one does a single visible thing; the rules
// stay in game/.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "runtime/scene/controller.h"
#include "runtime/scene/geometry.h"
#include "runtime/store/pref_store.h"

namespace ritmora {

// Shows what a press earned: `once` notes the money before the press's operations, `sonra`
// compares after them and, when money rose, lets a "+amount" pop-up rise for a moment.
class paraPopup : public rt::Controller {
 public:
  paraPopup();
  void start() override;
  void update() override;
  void once();
  void sonra();

  std::vector<rt::Object*> cikicaklar;      // the hub's `paracikicaklar`
  static constexpr float kSure = 1.4f;      // seconds a pop-up stays
  static constexpr float kYukselis = 0.6f;  // world units it rises meanwhile

 private:
  std::vector<float> kalan_;
  std::vector<rt::Vec3> taban_;
  int32_t onceki_ = 0;
  std::size_t sira_ = 0;
};

// The sign in the portrait's frame while no portrait is shown; a portrait hides it.
class bosPortre : public rt::Controller {
 public:
  explicit bosPortre(std::vector<rt::Object*> resimler) : Controller("bosPortre"), resimler_(std::move(resimler)) {}
  void update() override;

 private:
  std::vector<rt::Object*> resimler_;
};

// Moves the flakes under its object down the screen, swaying, and back to the top.
class karYagisi : public rt::Controller {
 public:
  karYagisi() : Controller("karYagisi") {}
  void start() override;
  void update() override;

 private:
  std::vector<float> x_;
};

// Keeps the wallet off screens drawn under it that cover the hub (the gambling hall fills the
// life panel, and the wallet comes after the middle panels): while one of `ortuler` is visible,
// the wallet's own figures are hidden, and shown again as they were once it goes.
class cuzdanOrtusu : public rt::Controller {
 public:
  cuzdanOrtusu();
  void update() override;
  std::vector<rt::Object*> ortuler;

 private:
  bool covered_ = false;
  std::vector<std::pair<rt::Object*, bool>> was_;
};

// Marks the tab whose middle panel is open.
class sekmeVurgusu : public rt::Controller {
 public:
  sekmeVurgusu();
  void update() override;
  std::vector<rt::Object*> sekmeler;  // the tab buttons ...
  std::vector<rt::Object*> paneller;  // ... and their panels, in the same order
};

// Marks the button of the stored choice: button i stands for value `degerler[i]` of `anahtar`.
class secimVurgusu : public rt::Controller {
 public:
  secimVurgusu(rt::IntKey anahtar, std::vector<int32_t> degerler);
  void update() override;
  std::vector<rt::Object*> dugmeler;

 private:
  rt::IntKey anahtar_;
  std::vector<int32_t> degerler_;
};

// A deal or a purchase that waits for a figure: while the stored `anahtar` is below `gerekli`,
// the button cannot be pressed, says what it needs (`kilitli(have)`) and the bar beside it fills
// with the share reached; once the figure is there the button says `acik` and takes presses.
class kilitGostergesi : public rt::Controller {
 public:
  using Metin = std::function<std::string(int32_t have)>;
  kilitGostergesi(rt::IntKey anahtar, int32_t gerekli, std::string acik, Metin kilitli);
  void update() override;
  rt::Object* dugme = nullptr;
  rt::Object* cubuk = nullptr;  // the bar's track; its first child is the fill
  // Optionally a label that reads `etiket_kilitli` while locked and `etiket_acik` after.
  rt::Object* etiket = nullptr;
  std::string etiket_acik, etiket_kilitli;

 private:
  rt::IntKey anahtar_;
  int32_t gerekli_;
  std::string acik_;
  Metin kilitli_;
  int32_t gosterilen_ = -1;
  bool ilk_ = true;
};

// The week card's words as the week's pay stands: none yet, waiting (and lost if the week is
// passed first), or collected.
class haftaKartiYazisi : public rt::Controller {
 public:
  explicit haftaKartiYazisi(int dil) : Controller("haftaKartiYazisi"), dil_(dil) {}
  void update() override;
  rt::Object* baslik = nullptr;  // the card's heading
  rt::Object* ipucu = nullptr;   // the hint under the next-week button
  rt::Object* gec = nullptr;     // the next-week button

 private:
  int dil_;
  int durum_ = -1;
};

// A column of rows that closes up: each row shown takes the next place from `ust` down, so a
// row that hides itself leaves no gap. The objects of a row move together (the first one's being
// shown decides); a row takes `once` pixels above it and `yukseklik` for itself.
class sikiListe : public rt::Controller {
 public:
  struct Satir {
    std::vector<rt::Object*> nesneler;
    float yukseklik;
    float once = 0;
  };
  explicit sikiListe(float ust) : Controller("sikiListe"), ust_(ust) {}
  void update() override;
  std::vector<Satir> satirlar;

 private:
  float ust_;
};

// A button that offers a one-time bonus: its caption names the bonus until the stored `anahtar`
// says it was paid, then only what the button does.
class bonusYazisi : public rt::Controller {
 public:
  struct Satir {
    rt::Object* dugme;
    rt::IntKey anahtar;
    bool sifirDisiOdendi;  // paid once the key is not 0; otherwise once it is 1
    std::string bonuslu, duz;
  };
  bonusYazisi() : Controller("bonusYazisi") {}
  void update() override;
  std::vector<Satir> satirlar;
};

}  // namespace ritmora
