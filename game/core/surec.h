// Values that live for one run of the application: they survive scene loads (a language switch)
// and are never stored, so the next launch starts from these initial values.
#pragma once

#include <cstdint>
#include <string>

#include "runtime/app/context.h"

namespace ritmora {

struct Surec {
  // The portrait shown on the creation screen; 0 until one has been seen shown.
  int32_t picNum = 0;
  // The pay frozen by the hub's last week advance; collecting does not clear it.
  int32_t haftaparasi = 0;
  // Whether the pay of the last advance may still be collected: set by the next-week button's
  // wiring, cleared by the collect button's. Keeps one advance from being collected twice, also
  // across a language switch. Nothing is pending at launch.
  bool haftaToplanabilir = false;
  // Whether a video has already quadrupled the pay that waits: one week's pay grows once.
  bool haftaCarpildi = false;
  // The reward the next rewarded video of the first ad service grants ("hafta", "borc", ...).
  std::string rewardNe;
  // 2500 money armed for the next finished video of the second ad service.
  bool odulPara = false;
  // The mute button's state: the sound stays off across a language switch until it is pressed again.
  bool sesKapali = false;
  // The stored sound and music switches are applied once per run, at the first scene's start; a
  // later scene start must not undo a mute.
  bool sesAyarlariUygulandi = false;

  // A new career (a reset or a wipe) starts with no week's pay of the old one.
  void yeniKariyer() {
    haftaparasi = 0;
    haftaToplanabilir = false;
    haftaCarpildi = false;
  }

  void expose(rt::ValueTable& t) {
    t.emplace_back("picNum", &picNum);
    t.emplace_back("haftaparasi", &haftaparasi);
    t.emplace_back("haftaToplanabilir", &haftaToplanabilir);
    t.emplace_back("haftaCarpildi", &haftaCarpildi);
    t.emplace_back("rewardNe", &rewardNe);
    t.emplace_back("odulPara", &odulPara);
    t.emplace_back("sesKapali", &sesKapali);
  }
};

// The run's values of the app the controller belongs to.
inline Surec& surec(rt::Context& app) { return app.process<Surec>(); }

}  // namespace ritmora
