// Both game scenes are built and every controller field and every button and slider action is
// checked to resolve to a real object and a real operation taking the right kind of argument.
#include <gtest/gtest.h>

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
  }
}

}  // namespace
