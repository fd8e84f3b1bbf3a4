// Widgets as data: text inputs, sliders, toggles, audio sources that follow visibility.
#include <gtest/gtest.h>

#include "tests/support/test_game.h"

namespace {

using testing_support::TestGame;

TEST(TextInput, KeepsUtf8WithinItsLimitAndRefusesControlCharacters) {
  struct Case {
    std::string typed;
    int limit;
    std::string kept;
  };
  for (const Case& c : {Case{"Şebnem", 24, "Şebnem"}, Case{"a\nb\tc\x7f", 24, "abc"},
                        Case{"ĞĞĞĞĞ", 3, "ĞĞĞ"}, Case{"ab\xff\xfe", 24, "ab"}, Case{"İ\xc4", 24, "İ"}}) {
    rt::TextInput in;
    in.max_codepoints = c.limit;
    in.set_text(c.typed);
    EXPECT_EQ(in.text, c.kept) << c.typed;
  }
  rt::TextInput in;
  in.set_text("Gül");
  in.backspace();
  EXPECT_EQ(in.text, "Gü");
  in.backspace();
  EXPECT_EQ(in.text, "G");
}

TEST(Slider, NotifiesOnEveryChangeAlsoFromCode) {
  int changes = 0;
  rt::Slider s;
  s.whole_numbers = true;
  rt::Action a;
  a.run = [&] { ++changes; };
  s.on_change.push_back(a);
  s.set_value(1);
  EXPECT_EQ(changes, 1);
  s.set_value(1);  // unchanged: no notification
  EXPECT_EQ(changes, 1);
  s.set_value(0.4f);  // rounds to 0
  EXPECT_EQ(s.value(), 0);
  EXPECT_EQ(changes, 2);
  s.set_value(7);  // clamped to max
  EXPECT_EQ(s.value(), 1);
}

TEST(AudioSources, PlayWhileVisibleAndStartAgainEachTimeShown) {
  TestGame g([](rt::Scene& s) {
    rt::Object& panel = s.root().add("konser");
    panel.add("muzik").add_audio("anases", true);
  });
  g.frames(1);
  EXPECT_TRUE(g.audio.source_playing("anases"));
  g.at("konser").hide();
  g.frames(1);
  EXPECT_FALSE(g.audio.source_playing("anases"));
  g.at("konser").show();
  g.frames(1);
  EXPECT_TRUE(g.audio.source_playing("anases"));
  EXPECT_EQ(g.audio.source_starts("anases"), 2);
}

TEST(Device, OpensOnlyWebAddresses) {
  struct Case {
    const char* address;
    bool opens;
  };
  rt::RecordingDevice d("/tmp");
  for (Case c : {Case{"https://example.com/ritmora", true}, Case{"HTTP://example.com", true},
                 Case{"file:///etc/passwd", false}, Case{"javascript:alert(1)", false},
                 Case{"https://", false}, Case{"https://a.com/x y", false}, Case{"https://a.com/$(rm -rf ~)", false},
                 Case{"https://a.com/\nrm", false}, Case{"ftp://a.com", false}}) {
    EXPECT_EQ(d.open_address(c.address), c.opens) << c.address;
  }
  ASSERT_EQ(d.opened().size(), 2u);
}

}  // namespace
