// A career on the studio tab of the real scene, in either language, with short ways to open a
// page, press its buttons and read the whole store.
#pragma once

#include <map>
#include <string>

#include "game/data/mc_listesi.h"
#include "runtime/store/pref_store.h"
#include "tests/game/game_fixture.h"

namespace music_testing {

inline constexpr const char* kStudyo = "oyunMain/studio1";

class Studio {
 public:
  explicit Studio(int dil = 1) : g(dil == 1 ? "trAndroid" : "engAndroid") {
    g.store().set_int("dil", dil);
    game_testing::start_career(g);
    g.press("oyunMain/sekmeCubugu/studio1Sekme");
    g.frames(1);
  }

  // Opens a page from the entrance and lets it run one frame; returns its controller.
  template <class C>
  C& open(const std::string& entry) {
    g.press(std::string(kStudyo) + "/studyogiris/" + entry);
    g.frames(1);
    return *g.app().first<C>();
  }
  // Back from a page to the entrance, as its back button does.
  void back(const std::string& page) { press(page + "/" + page + "Geri"); }
  // Closes the gossip panel that a release opens over the tab.
  void close_gossip() { g.press("oyunMain/magazin/magazinKart/magazinKapat"); }
  void press(const std::string& below_studio) { g.press(std::string(kStudyo) + "/" + below_studio); }
  std::string text(const std::string& below_studio) { return g.text(std::string(kStudyo) + "/" + below_studio); }
  bool shown(const std::string& path) { return g.at(path).shown(); }
  bool visible(const std::string& path) { return g.at(path).visible(); }

  // Every key with its value, to show that an operation changed nothing.
  std::map<std::string, rt::PrefValue> store() const {
    std::map<std::string, rt::PrefValue> all;
    for (const std::string& k : g_store().keys()) all.emplace(k, *g_store().find(k));
    return all;
  }

  game_testing::Game g;

 private:
  const rt::PrefStore& g_store() const { return const_cast<game_testing::Game&>(g).store(); }
};

// An MC's name as the tables write it.
inline std::string name_of(int mc) { return std::string(ritmora::mc::isim(mc)); }

}  // namespace music_testing
