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
  for (const Case& c : {Case{"Şebnem", 24, "Şebnem"}, Case{"a\nb\tc\x7f", 24, "abc"}, Case{"ĞĞĞĞĞ", 3, "ĞĞĞ"},
                        Case{"ab\xff\xfe", 24, "ab"}, Case{"İ\xc4", 24, "İ"}}) {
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

TEST(TextInput, RefusesWhatIsNoNameAndSaysWhy) {
  using R = rt::TextInput::Refusal;
  struct Case {
    const char* what;
    std::string typed;
    std::string kept;
    R why;
  };
  // No letter above U+00FF draws in this small font: it stands for the game's real cover.
  auto latin1 = [](char32_t cp) { return cp <= 0xFF || cp == 0x0130 || cp == 0x015E; };
  for (const Case& c : {
           Case{"plain", "Şeker", "Şeker", R::none},
           Case{"overlong slash",
                "a\xC0\xAF"
                "b",
                "ab", R::broken},
           Case{"overlong three bytes",
                "a\xE0\x80\xAF"
                "b",
                "ab", R::broken},
           Case{"surrogate half",
                "a\xED\xA0\x80"
                "b",
                "ab", R::broken},
           Case{"past U+10FFFF",
                "a\xF4\x90\x80\x80"
                "b",
                "ab", R::broken},
           Case{"cut at the end", "İ\xC4", "İ", R::broken},
           Case{"C0 line feed", "a\nb", "ab", R::control},
           Case{"C1 next line",
                "a\xC2\x85"
                "b",
                "ab", R::control},
           Case{"line separator", "a\u2028b", "ab", R::control},
           Case{"right-to-left override", "a\u202Eb", "ab", R::direction},
           Case{"isolate", "a\u2067b\u2069", "ab", R::direction},
           Case{"emoji", "a\U0001F525b", "ab", R::undrawable},
           Case{"too long", "ŞŞŞŞŞŞ", "ŞŞŞŞŞ", R::too_long},
       }) {
    rt::TextInput in;
    in.max_codepoints = 5;
    in.drawable = latin1;
    in.set_text(c.typed);
    EXPECT_EQ(in.text, c.kept) << c.what;
    EXPECT_EQ(in.refused, c.why) << c.what;
  }
  // The refusal stays until the next change, which clears it when it takes everything.
  rt::TextInput in;
  in.drawable = latin1;
  in.append("x\U0001F600");
  EXPECT_EQ(in.refused, R::undrawable);
  in.append("y");
  EXPECT_EQ(in.text, "xy");
  EXPECT_EQ(in.refused, R::none);
}

TEST(Slider, NotifiesOnEveryChangeAlsoFromCode) {
  int changes = 0;
  rt::Slider s;
  s.whole_numbers = true;
  rt::Action a;
  a.run = [&] { ++changes; };
  // The action is copied into the list, so its `run` has to be set before this line.
  s.on_change.push_back(a);
  s.set_value(1);
  EXPECT_EQ(changes, 1);
  s.set_value(1);  // unchanged: no notification
  EXPECT_EQ(changes, 1);
  // The value was 1, so rounding down to 0 is a real change and raises the count to 2.
  s.set_value(0.4f);  // rounds to 0
  EXPECT_EQ(s.value(), 0);
  EXPECT_EQ(changes, 2);
  s.set_value(7);  // clamped to max
  EXPECT_EQ(s.value(), 1);
}

TEST(AudioSources, PlayWhileVisibleAndStartAgainEachTimeShown) {
  TestGame g([](rt::Scene& s) {
    // The sound sits on a child of the panel, so hiding and showing the panel tests visibility
    // inherited from a parent.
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
  // Showing the panel again counts as a second start, not as a continuation of the first.
  EXPECT_EQ(g.audio.source_starts("anases"), 2);
}

TEST(Device, OpensOnlyWebAddresses) {
  struct Case {
    const char* address;
    bool opens;
  };
  rt::RecordingDevice d("/tmp");
  for (Case c :
       {Case{"https://example.com/ritmora", true}, Case{"HTTP://example.com", true}, Case{"file:///etc/passwd", false},
        Case{"javascript:alert(1)", false}, Case{"https://", false}, Case{"https://a.com/x y", false},
        Case{"https://a.com/$(rm -rf ~)", false}, Case{"https://a.com/\nrm", false}, Case{"ftp://a.com", false}}) {
    EXPECT_EQ(d.open_address(c.address), c.opens) << c.address;
  }
  ASSERT_EQ(d.opened().size(), 2u);
}

}  // namespace
