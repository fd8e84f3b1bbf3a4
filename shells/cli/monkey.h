// The monkey: a random player that presses, types, slides, taps, scrolls, lets time pass and
// now and then closes and reopens the game, checking after every frame and after every action
// that the game is still whole. Every action is a driver script line, run through the same runner a script uses, and
// written to a replay script as it is played, so a failure (or a crash) leaves the script that
// plays it again.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

#include "shells/cli/session.h"

namespace ritmora::cli {

// What the game must be after each of the monkey's actions, checked by the driver's `check`
// command too:
// - some visible button or text field can be pressed (no dead end);
// - no visible label's text leaves its box or is cut short;
// - every stored key the key table lists holds the kind it lists.
// Returns what is broken, or "" when all holds.
std::string broken_invariant(Session& session);

// What every frame must leave, checked after each frame while the driver's `watch` is on (cheap
// enough for that):
// - every stored key the key table lists holds the kind it lists;
// - while the hub is shown, "para" is not negative, "hafta" not below 1 and "siralama" within
//   1 to 384.
// The hub's values are judged only as a frame leaves them: a press may take the money below zero
// (the diss's court case), and the hub's next frame floors it before anything is drawn or saved.
std::string broken_frame_invariant(Session& session);

// Whether a visible button or text field can be pressed right now.
bool something_pressable(rt::App& app);

struct MonkeyOptions {
  int64_t actions = 0;
  uint64_t seed = 1;
  std::string replay;  // where the replay script goes; empty: monkey-SEED.rit in the data folder
};

// Plays `actions` random actions. 0 when every invariant held to the end; 1 when one broke
// (the seed, the action and the replay script are printed on `err`).
int run_monkey(Session& session, const MonkeyOptions& options, std::ostream& out, std::ostream& err);

}  // namespace ritmora::cli
