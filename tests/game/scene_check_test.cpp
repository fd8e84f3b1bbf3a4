// Both game scenes are built and every controller field and every button and slider action is
// checked to resolve to a real object and a real operation taking the right kind of argument.
#include <gtest/gtest.h>

#include "game/core/basarimlar.h"
#include "game/core/hedefler.h"
#include "tests/game/game_fixture.h"

namespace {

using game_testing::Game;

TEST(EveryScreen, BothGameScenesResolveEveryBindingAndAction) {
  for (const char* name : {"trAndroid", "engAndroid"}) {
    SCOPED_TRACE(name);
    Game g(name);
    ASSERT_EQ(g.app().scene_name(), name);
    const auto& problems = g.app().scene().problems();
    for (const std::string& p : problems) ADD_FAILURE() << p;
    EXPECT_TRUE(problems.empty());
    // The lists the scene binds by hand have their full length.
    EXPECT_EQ(g.hub().senResimler.size(), 21u);
    EXPECT_EQ(g.hub().paracikicaklar.size(), 7u);
    EXPECT_EQ(g.hub().insaat.size(), 6u);
    EXPECT_EQ(g.kar().pic.size(), 21u);
    // The goal card has a button for every place a goal is reached, the achievements page a row
    // for every achievement.
    auto* card = g.app().first<ritmora::hedef::hedefKarti>();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->gitler.size(), static_cast<std::size_t>(ritmora::hedef::kYerSayisi));
    for (rt::Object* o : card->gitler) EXPECT_NE(o, nullptr);
    auto* list = g.app().first<ritmora::basarim::basarimListesi>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->ilerlemeler.size(), static_cast<std::size_t>(ritmora::basarim::kSayi));
    EXPECT_EQ(list->adlar.size(), static_cast<std::size_t>(ritmora::basarim::kSayi));
  }
}

}  // namespace
