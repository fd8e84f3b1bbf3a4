// The headless driver: runs the game with a fixed frame time, scripted from a file or standard
// input, one command a line. See README.md ("The driver's script language").
#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "shells/cli/session.h"

namespace ritmora::cli {

// Exit codes: 0 every expectation met, 1 an expectation failed, 2 an error in the script.
int run_script(Session& session, std::istream& in, std::ostream& out, std::ostream& err);
int run_main(int argc, char** argv);

// Runs script lines one by one on a session, as run_script does. `run` returns 0, 1 for an
// expectation that failed or 2 for an error, with the message in `why`.
class LineRunner {
 public:
  LineRunner(Session& session, std::ostream& out);
  ~LineRunner();
  int run(const std::string& line, std::string* why = nullptr);
  // Frames judged so far under `watch`.
  int64_t frames_watched() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// A text as a script writes it: in double quotes, with \n, \", \\ and \xHH for other controls.
std::string quote_text(const std::string& text);

// Loads each game scene and names every action, binding or sprite that does not resolve and
// every control whose touch box is under a fingertip's size; 0 when there is none, 1 otherwise.
int check_scenes(Session& session, std::ostream& err);
// What does not resolve in the loaded scene: its own problems and the sprites it lacks.
std::vector<std::string> scene_problems(rt::App& app);
// Every control of the loaded scene, shown or not, whose touch box is under 61x61 design pixels,
// with its drawn and touched sizes.
std::vector<std::string> small_touch_boxes(rt::App& app);

// A frame time the driver can run: between a microsecond and ten seconds (throws ScriptError).
float checked_frame_time(double seconds);

}  // namespace ritmora::cli
