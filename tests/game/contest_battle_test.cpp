// The online rap battle, played through its screen with scripted draws: the search, the three
// rounds and their timing, the points with and without the pack bonus, the prize by outcome and
// fame band, the single collect, the packs and their prices, and the timer's own pick.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/contests/onlineGenel.h"
#include "game/data/savas_sozleri.h"
#include "runtime/render/text.h"
#include "runtime/services/ads.h"
#include "runtime/ui/theme.h"
#include "tests/game/game_fixture.h"

namespace {

using game_testing::Game;
using game_testing::start_career;

constexpr const char* kEkran = "oyunMain/onlineGenel";
constexpr const char* kRakipBul = "oyunMain/onlineGenel/lobi/rakipBul";
constexpr const char* kTopla = "oyunMain/onlineGenel/gameover/odulTopla";
constexpr const char* kYeniSavas = "oyunMain/onlineGenel/gameover/yeniSavas";

std::string sec(int n) { return "oyunMain/onlineGenel/oyunSahne/senKisim/sozSec" + std::to_string(n); }

// A career on the hub with the battle's screen open.
struct Battle {
  Game g;
  explicit Battle(const char* scene = "trAndroid") : g(scene) {
    if (std::string(scene) == "engAndroid") g.store().set_int("dil", 2);
    start_career(g);
    g.press("oyunMain/sekmeCubugu/oyunlarSekme");
    g.frames(1);
    g.press("oyunMain/oyunlar/battleKart/battleGiris");
    g.frames(1);
  }
  ritmora::onlineGenel& ctl() { return *g.app().first<ritmora::onlineGenel>(); }
  bool shown(const char* field) { return ctl().field_object(field)->visible(); }
  std::string text(const char* field) { return ctl().field_object(field)->label->text; }
  int32_t odul() { return ritmora::savas_sureci(g.app()).odul; }
  void queue(std::initializer_list<int32_t> values) {
    for (int32_t v : values) g.random.queue_int(v);
  }
  // Presses the search button with this wait and lets the search end.
  void find(int32_t wait, int32_t portrait, int32_t number, std::initializer_list<int32_t> lines = {0, 1, 2, 3}) {
    queue({wait});
    g.press(kRakipBul);
    queue({portrait, number});
    queue(lines);
    g.wait(static_cast<float>(wait) + 0.1f);
  }
  // One round: pick `pick`, the player's points, the delay of the answer, the opponent's line
  // and points; then the next four lines.
  void round(int pick, int32_t points, int32_t delay, int32_t theirs) {
    queue({points, delay, 5, 6, theirs, 0, 1, 2, 3});
    g.press(sec(pick));
    g.wait(static_cast<float>(delay) + 4.1f);
  }
};

TEST(Battle, AWholeBattleWithScriptedDrawsRunsItsSearchRoundsAndPrize) {
  Battle b;
  b.g.store().set_int("resim", 4);
  b.g.store().set_int("söhret", 300);

  // The search lasts the drawn whole seconds and ends once the counter passes them.
  b.queue({6});
  b.g.press(kRakipBul);
  b.queue({7, 1234, 0, 41, 5, 5});
  b.g.wait(6.0f - 0.05f);
  EXPECT_TRUE(b.shown("oyunAramaSahne"));
  EXPECT_EQ(b.text("rakipbuluyortext"), "5");
  b.g.wait(0.1f);
  EXPECT_FALSE(b.shown("oyunAramaSahne"));
  EXPECT_TRUE(b.shown("oyunSahne"));
  EXPECT_TRUE(b.shown("senKisim"));
  EXPECT_EQ(b.text("rakipIsim"), "Player1234");
  EXPECT_EQ(b.text("kalanraunttext"), "3");
  // Opponent portrait 7 alone; the player's own (portrait 4) is back on the next frame.
  for (int i = 0; i < 21; ++i) EXPECT_EQ(b.ctl().rakipResimler[i]->shown(), i == 7) << i;
  b.g.frames(1);
  for (int i = 0; i < 21; ++i) EXPECT_EQ(b.ctl().senResimler[i]->shown(), i == 3) << i;
  const std::string lines[4] = {std::string(ritmora::metin::kPunchlar[0]), std::string(ritmora::metin::kPunchlar[41]),
                                std::string(ritmora::metin::kPunchlar[5]), std::string(ritmora::metin::kPunchlar[5])};
  EXPECT_EQ(b.text("soz1"), lines[0]);
  EXPECT_EQ(b.text("soz2"), lines[1]);
  EXPECT_EQ(b.text("soz4"), lines[3]);  // the same line may come twice

  // Round 1: the pick, 3 s of its points, the answer 7 s after the pick, 4 s of its points.
  b.queue({22, 7, 9, 12, 15, 0, 1, 2, 3});
  b.g.press(sec(2));
  EXPECT_EQ(b.text("buyukPunch"), lines[1]);
  EXPECT_EQ(b.ctl().puan1, 22);
  EXPECT_EQ(b.ctl().punchPuanInt, 22);
  b.g.frames(1);
  EXPECT_TRUE(b.shown("araKisim"));
  EXPECT_EQ(b.text("punchPuan"), "22");
  const char* whose = "oyunMain/onlineGenel/oyunSahne/freeAraKisim/punchSahibi";
  EXPECT_EQ(b.g.text(whose), "Senin punch'ın");
  EXPECT_EQ(b.text("puan1text"), "22");
  b.g.wait(2.9f);
  EXPECT_TRUE(b.shown("araKisim"));
  b.g.wait(0.2f);
  EXPECT_FALSE(b.shown("araKisim"));
  EXPECT_TRUE(b.shown("rakipKisim"));
  EXPECT_EQ(b.text("buyukPunch"), ritmora::metin::kPunchlar[9]);
  b.g.wait(3.7f);  // 6.8 s after the pick
  EXPECT_TRUE(b.shown("rakipKisim"));
  EXPECT_EQ(b.ctl().puan2, 0);
  b.g.wait(0.3f);
  EXPECT_FALSE(b.shown("rakipKisim"));
  EXPECT_TRUE(b.shown("araKisim"));
  EXPECT_EQ(b.text("buyukPunch"), ritmora::metin::kPunchlar[12]);
  EXPECT_EQ(b.ctl().puan2, 15);
  EXPECT_EQ(b.g.text(whose), "Rakibin punch'ı");
  b.g.wait(3.8f);
  EXPECT_FALSE(b.shown("senKisim"));
  b.g.wait(0.3f);
  EXPECT_TRUE(b.shown("senKisim"));
  EXPECT_EQ(b.ctl().kalanraunt, 2);
  EXPECT_EQ(b.text("kalanraunttext"), "2");

  // Rounds 2 and 3, then the result: 22 + 20 + 25 = 67 against 15 + 29 + 10 = 54, a win in the
  // second fame band.
  b.round(1, 20, 6, 29);
  // The last round's draws and then the prize's.
  b.queue({25, 8, 5, 6, 10, 0, 1, 2, 3, 2499});
  b.g.press(sec(4));
  b.g.wait(12.1f);
  EXPECT_TRUE(b.shown("gameover"));
  EXPECT_FALSE(b.ctl().oyunSahne->shown());
  EXPECT_TRUE(b.shown("win"));
  EXPECT_FALSE(b.shown("lose"));
  EXPECT_EQ(b.ctl().puan1, 67);
  EXPECT_EQ(b.ctl().puan2, 54);
  EXPECT_EQ(b.odul(), 2499);
  EXPECT_EQ(b.text("odultext"), "2.499");
  EXPECT_EQ(b.g.text("oyunMain/onlineGenel/gameover/skor"), "67  –  54");

  // The way on waits for the prize, and the note under the video says so.
  EXPECT_FALSE(b.g.pressable(kYeniSavas));
  EXPECT_FALSE(b.g.pressable("oyunMain/onlineGenel/gameover/lobiyeDon"));
  EXPECT_TRUE(b.g.at("oyunMain/onlineGenel/gameover/videoYok").visible());

  // A video watched to its end triples the prize, once a battle.
  ASSERT_TRUE(b.g.pressable("oyunMain/onlineGenel/gameover/odulVideo"));
  b.g.press("oyunMain/onlineGenel/gameover/odulVideo");
  ASSERT_TRUE(dynamic_cast<rt::SimulatedAds&>(b.g.app().ads()).finish());
  b.g.frames(1);
  EXPECT_EQ(b.odul(), 7497);
  EXPECT_FALSE(b.g.at("oyunMain/onlineGenel/gameover/odulVideo").shown());

  // Collecting pays once; the button is gone until a new battle brings it back.
  const int32_t para = b.g.store().get_int("para");
  b.g.press(kTopla);
  EXPECT_EQ(b.g.store().get_int("para"), para + 7497);
  EXPECT_FALSE(b.g.pressable(kTopla));
  EXPECT_TRUE(b.g.at("oyunMain/onlineGenel/gameover/odulToplandi").visible());
  b.g.frames(1);
  EXPECT_EQ(b.g.store().get_int("para"), para + 7497);
  EXPECT_FALSE(b.g.at("oyunMain/onlineGenel/gameover/videoYok").visible());
  EXPECT_TRUE(b.g.pressable("oyunMain/onlineGenel/gameover/lobiyeDon"));
  b.queue({4});
  b.g.press(kYeniSavas);
  EXPECT_FALSE(b.shown("gameover"));
  EXPECT_TRUE(b.shown("oyunAramaSahne"));
  EXPECT_TRUE(b.g.at(kTopla).shown());
  // The battle stored nothing but the collected prize.
  EXPECT_FALSE(b.g.store().has("bonus"));
  EXPECT_EQ(b.g.store().get_int("söhret"), 300);
}

TEST(Battle, ThePrizeComesFromTheOutcomeColumnOfTheFameBand) {
  struct Case {
    int32_t fame;
    int32_t puan1, puan2;
    int32_t lo, hi;
  } cases[] = {
      {-40, 50, 40, 750, 999},   {100, 50, 40, 750, 999},     {100, 40, 50, 500, 749}, {101, 50, 40, 1500, 2499},
      {101, 45, 45, 750, 999},   {500, 50, 40, 1500, 2499},   {500, 40, 50, 750, 999}, {501, 50, 40, 2500, 3999},
      {501, 45, 45, 1250, 1499}, {30000, 10, 90, 1250, 1499},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("fame " + std::to_string(c.fame) + ", " + std::to_string(c.puan1) + ":" + std::to_string(c.puan2));
    for (int32_t bad : {c.lo - 1, c.hi + 1}) {
      Battle b;
      b.g.store().set_int("söhret", c.fame);
      b.ctl().puan1 = c.puan1;
      b.ctl().puan2 = c.puan2;
      b.g.frames(1);
      EXPECT_EQ(b.ctl().lose->shown(), c.puan1 <= c.puan2);  // a tie loses
      EXPECT_EQ(b.ctl().win->shown(), c.puan1 > c.puan2);
      // Both bounds are drawable, one step outside is not.
      b.ctl().kalanraunt = 0;
      b.queue({c.lo});
      b.g.frames(1);
      EXPECT_EQ(b.odul(), c.lo);
      EXPECT_TRUE(b.shown("gameover"));
      EXPECT_EQ(b.ctl().kalanraunt, 3);
      // The note that a tie goes to the opponent comes with a tie only.
      b.g.frames(1);
      EXPECT_EQ(b.g.at("oyunMain/onlineGenel/gameover/lose/beraberlik").visible(), c.puan1 == c.puan2);
      b.queue({c.hi});
      b.ctl().odulver();
      EXPECT_EQ(b.odul(), c.hi);
      b.queue({bad});
      EXPECT_THROW(b.ctl().odulver(), rt::ScriptedValueError);
    }
  }
}

TEST(Battle, ThePackBonusRaisesOnlyThePlayersPunch) {
  for (int32_t bonus : {0, 20}) {
    SCOPED_TRACE(bonus);
    Battle b;
    if (bonus) b.g.store().set_int("bonus", bonus);
    b.find(4, 0, 1000);
    b.queue({10, 6, 0, 1, 29, 0, 1, 2, 3});
    b.g.press(sec(1));
    EXPECT_EQ(b.ctl().puan1, 10 + bonus);
    b.g.wait(10.1f);
    EXPECT_EQ(b.ctl().puan2, 29);
    b.queue({29, 6});
    b.g.press(sec(3));
    EXPECT_EQ(b.ctl().puan1, 39 + 2 * bonus);
    EXPECT_EQ(b.ctl().punchPuanInt, 29 + bonus);
  }
}

TEST(Battle, TheFirstOwnedPackInPackOrderGivesThePlayersLines) {
  struct Case {
    bool p1, p2, p3;
    int32_t size;  // lines of the source
    int source;    // 0: the general lines
  } cases[] = {{false, false, false, 42, 0}, {true, true, true, 13, 1},  {true, false, false, 13, 1},
               {false, true, true, 8, 2},    {false, true, false, 8, 2}, {false, false, true, 10, 3},
               {true, false, true, 13, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.p1) + std::to_string(c.p2) + std::to_string(c.p3));
    Battle b;
    if (c.p1) b.g.store().set_int("freepaket1", 1);
    if (c.p2) b.g.store().set_int("freepaket2", 1);
    if (c.p3) b.g.store().set_int("freepaket3", 1);
    const auto source = c.source == 0 ? std::span<const std::string_view>(ritmora::metin::kPunchlar)
                                      : ritmora::metin::paket_sozleri(c.source);
    ASSERT_EQ(static_cast<int32_t>(source.size()), c.size);
    b.find(4, 0, 1000, {0, c.size - 1, 1, c.size - 1});
    EXPECT_EQ(b.text("soz1"), source[0]);
    EXPECT_EQ(b.text("soz2"), source[static_cast<std::size_t>(c.size - 1)]);
    EXPECT_EQ(b.text("soz3"), source[1]);
    // The draw spans exactly the source's lines.
    b.queue({c.size});
    EXPECT_THROW(b.ctl().sozleriDegistir(), rt::ScriptedValueError);
  }
}

TEST(Battle, PacksCostTheirPriceExactlyAndSetTheBonus) {
  struct Case {
    const char* op;
    int32_t x;
    int32_t para, diamond;
    bool bought;
    int32_t para_after, diamond_after;
  } cases[] = {
      {"mcPaketPara", 2, 4999999, 500, false, 4999999, 500},
      {"mcPaketPara", 2, 5000000, 500, true, 0, 500},
      {"mcPaketPara", 1, 7000000, 0, true, 2000000, 0},
      {"mcPaketPara", 0, 9000000, 0, false, 9000000, 0},
      {"mcPaketPara", 4, 9000000, 0, false, 9000000, 0},
      {"mcPaketelmas", 3, 0, 98, false, 0, 98},
      {"mcPaketelmas", 3, 0, 99, true, 0, 0},
      {"mcPaketelmas", 1, 10, 250, true, 10, 151},
      {"mcPaketelmas", -1, 0, 500, false, 0, 500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.op) + "(" + std::to_string(c.x) + ") " + std::to_string(c.para) + "/" +
                 std::to_string(c.diamond));
    Battle b;
    b.g.store().set_int("pasifgelir", 0);
    b.g.store().set_int("para", c.para);
    b.g.store().set_int("diamond", c.diamond);
    b.ctl().call(c.op, c.x);
    EXPECT_EQ(b.g.store().get_int("para"), c.para_after);
    EXPECT_EQ(b.g.store().get_int("diamond"), c.diamond_after);
    EXPECT_EQ(b.g.store().get_int("bonus"), c.bought ? 20 : 0);
    for (int n = 1; n <= 3; ++n) {
      EXPECT_EQ(b.g.store().get_int("freepaket" + std::to_string(n)), c.bought && n == c.x ? 1 : 0) << n;
    }
  }
}

TEST(Battle, ThePackButtonsSayWhatTheyNeedAndAnOwnedPackShowsItsBadge) {
  Battle b;
  const std::string row = "oyunMain/onlineGenel/lobi/";
  b.g.store().set_int("pasifgelir", 0);
  b.g.store().set_int("para", 4999999);
  b.g.store().set_int("diamond", 99);
  b.g.frames(1);
  EXPECT_FALSE(b.g.pressable(row + "paketPara2"));
  EXPECT_EQ(b.g.at(row + "paketPara2").button->caption, "5.000.000");
  EXPECT_TRUE(b.g.pressable(row + "paketElmas2"));
  EXPECT_EQ(b.g.text(row + "bonusDegeri"), "+0");
  b.g.press(row + "paketElmas2");
  b.g.frames(1);
  EXPECT_EQ(b.g.store().get_int("diamond"), 0);
  EXPECT_TRUE(b.g.at(row + "paketSende2").visible());
  EXPECT_FALSE(b.g.at(row + "paketElmas2").visible());
  EXPECT_FALSE(b.g.at(row + "paketSende1").visible());
  EXPECT_EQ(b.g.text(row + "bonusDegeri"), "+20");
  // Packs and the bonus outlast a restart.
  b.g.restart();
  EXPECT_EQ(b.g.store().get_int("freepaket2"), 1);
  EXPECT_EQ(b.g.store().get_int("bonus"), 20);
}

TEST(Battle, WhenTheTenSecondsRunOutARandomLineIsPerformed) {
  Battle b;
  b.find(4, 0, 1000, {0, 1, 2, 3});
  b.ctl().kalansurefloat = 10;  // the clock is not reset by a new battle
  b.g.wait(9.9f);
  EXPECT_TRUE(b.shown("senKisim"));
  EXPECT_EQ(b.text("kalansuretext"), "0");
  b.queue({3, 17, 6});
  b.g.wait(0.2f);
  EXPECT_FALSE(b.shown("senKisim"));
  EXPECT_EQ(b.text("buyukPunch"), ritmora::metin::kPunchlar[2]);
  EXPECT_EQ(b.ctl().puan1, 17);
  EXPECT_FLOAT_EQ(b.ctl().kalansurefloat, 10.0f);
  // The clock stands still while the player's part is hidden.
  b.g.wait(5.0f);
  EXPECT_FLOAT_EQ(b.ctl().kalansurefloat, 10.0f);
}

TEST(Battle, TheSearchCanBeCancelledAndTheInterludeCheers) {
  Battle b;
  b.queue({11});
  b.g.press(kRakipBul);
  b.g.wait(3.0f);
  b.g.press("oyunMain/onlineGenel/oyunAramaSahne/aramaVazgec");
  b.g.frames(2);
  EXPECT_FLOAT_EQ(b.ctl().rakipbuluyorsayi, 0.0f);
  EXPECT_EQ(b.text("rakipbuluyortext"), "0");
  EXPECT_TRUE(b.g.pressable(kRakipBul));

  EXPECT_EQ(b.g.audio.source_starts("alkis"), 0);
  b.find(4, 0, 1000);
  b.queue({12, 6});
  b.g.press(sec(1));
  b.g.frames(2);
  EXPECT_TRUE(b.g.at("oyunMain/onlineGenel/freeSes").shown());
  EXPECT_EQ(b.g.audio.source_starts("alkis"), 1);
  b.g.wait(3.1f);
  EXPECT_FALSE(b.g.at("oyunMain/onlineGenel/freeSes").shown());
}

TEST(Battle, LeavingTheGamesTabClosesTheBattleScreen) {
  Battle b;
  EXPECT_TRUE(b.g.at(kEkran).visible());
  b.g.press("oyunMain/sekmeCubugu/kariyersekmeSekme");
  b.g.frames(1);
  EXPECT_FALSE(b.g.at(kEkran).shown());
  EXPECT_TRUE(b.g.at("oyunMain/kariyersekme").visible());
}

TEST(Battle, TheEnglishSceneShowsTheSameBattleInEnglish) {
  Battle b("engAndroid");
  ASSERT_EQ(b.g.app().scene_name(), "engAndroid");
  EXPECT_EQ(b.g.at(kRakipBul).button->caption, "Find an Opponent");
  b.find(4, 2, 1998);
  EXPECT_EQ(b.text("rakipIsim"), "Player1998");
  EXPECT_EQ(b.text("soz1"), ritmora::metin::kPunchlarEn[0]);
}

// Every line the battle can put on a pick button or on the big line fits there at full size, in
// both scenes.
TEST(Battle, EveryPunchLineFitsTheLabelsThatShowItAtFullSize) {
  rt::TextEngine engine;
  ASSERT_TRUE(engine.ok()) << engine.error();
  const rt::Theme& theme = rt::default_theme();
  std::vector<std::string_view> turkish(ritmora::metin::kPunchlar.begin(), ritmora::metin::kPunchlar.end());
  for (int n = 1; n <= 3; ++n) {
    for (std::string_view line : ritmora::metin::paket_sozleri(n)) turkish.push_back(line);
  }
  std::vector<std::string_view> english(ritmora::metin::kPunchlarEn.begin(), ritmora::metin::kPunchlarEn.end());
  english.insert(english.end(), ritmora::metin::kPaket1En.begin(), ritmora::metin::kPaket1En.end());
  english.insert(english.end(), ritmora::metin::kPaket2En.begin(), ritmora::metin::kPaket2En.end());
  english.insert(english.end(), ritmora::metin::kPaket3En.begin(), ritmora::metin::kPaket3En.end());
  ASSERT_EQ(turkish.size(), 42u + 13u + 8u + 10u);
  ASSERT_EQ(english.size(), turkish.size());
  for (const char* scene : {"trAndroid", "engAndroid"}) {
    SCOPED_TRACE(scene);
    const std::vector<std::string_view>& all = std::string_view(scene) == "trAndroid" ? turkish : english;
    Battle b(scene);
    b.find(4, 0, 1000);
    for (const char* field : {"soz1", "buyukPunch"}) {
      const rt::Object& o = *b.ctl().field_object(field);
      const rt::PixelRect r = b.g.app().screen_rect(o);
      ASSERT_FALSE(r.empty()) << field;
      const rt::TypeSize& ts = theme.type_size(o.label->style);
      rt::TextSpec spec;
      spec.size = ts.size;
      spec.min_size = ts.min_size;
      spec.bold = ts.bold || o.label->bold;
      spec.wrap = o.label->wrap;
      spec.fit = o.label->fit;
      // At the style's own size: a line shrunk to fit would be hard to read in the ten seconds.
      for (std::string_view line : all) {
        const rt::TextLayout lay = engine.layout(std::string(line), spec, r.w, r.h);
        EXPECT_FALSE(lay.cut) << field << ": " << line;
        EXPECT_EQ(lay.size, ts.size) << field << ": " << line;
      }
    }
  }
}

}  // namespace
