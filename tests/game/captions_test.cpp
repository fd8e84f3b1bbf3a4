// The captions of the hub's tab bar and the more tab's page switches: one type size for a row,
// each caption on one line within its button, in both languages.
#include <gtest/gtest.h>

#include "runtime/render/text.h"
#include "runtime/ui/theme.h"
#include "tests/game/game_fixture.h"

namespace {

using game_testing::Game;

TEST(TabCaptions, ARowSharesOneSizeAndEveryCaptionFitsOnOneLine) {
  rt::TextEngine fonts;
  ASSERT_TRUE(fonts.ok()) << fonts.error();
  for (const char* scene : {"trAndroid", "engAndroid"}) {
    Game g(scene);
    for (const char* row : {"oyunMain/sekmeCubugu", "oyunMain/dahasekme"}) {
      SCOPED_TRACE(std::string(scene) + " " + row);
      int buttons = 0;
      std::optional<rt::TextStyle> style;
      for (const auto& child : g.at(row).children()) {
        if (!child->button || child->name().size() < 5 || !child->name().ends_with("Sekme")) continue;
        ++buttons;
        EXPECT_TRUE(child->button->caption.empty()) << child->name();
        rt::Object* label = child->child(child->name() + "Yazi");
        ASSERT_NE(label, nullptr) << child->name();
        if (!style) style = label->label->style;
        EXPECT_EQ(label->label->style, *style) << child->name();
        const int size = rt::default_theme().type_size(label->label->style).size;
        EXPECT_LE(fonts.measure(label->label->text, size, true), label->pixel_rect().w)
            << child->name() << " \"" << label->label->text << "\"";
        EXPECT_LE(label->pixel_rect().w, child->pixel_rect().w);
      }
      EXPECT_GE(buttons, 5);
    }
  }
}

// A caption on the same line as its figure leaves a space before it, in both languages.
TEST(HeaderCaptions, LeaveASpaceBeforeTheirFigure) {
  rt::TextEngine fonts;
  ASSERT_TRUE(fonts.ok()) << fonts.error();
  for (const char* scene : {"trAndroid", "engAndroid"}) {
    Game g(scene);
    for (const char* field : {"age", "hafta", "para"}) {
      SCOPED_TRACE(std::string(scene) + " " + field);
      const rt::Object& caption = g.at(std::string("oyunMain/ustBilgi/") + field + "Baslik");
      const rt::Object& figure = g.at(std::string("oyunMain/ustBilgi/") + field);
      const rt::TypeSize& ts = rt::default_theme().type_size(caption.label->style);
      const float end = caption.pixel_rect().x + fonts.measure(caption.label->text, ts.size, ts.bold);
      EXPECT_GE(figure.pixel_rect().x - end, 4.0f) << "\"" << caption.label->text << "\"";
    }
  }
}

}  // namespace
