// The headless driver: runs the game with a fixed frame time, scripted from a file or standard
// input, one command a line. See README.md ("The driver's script language").
#pragma once

#include <iosfwd>
#include <string>

#include "shells/cli/session.h"

namespace ritmora::cli {

// Exit codes: 0 every expectation met, 1 an expectation failed, 2 an error in the script.
int run_script(Session& session, std::istream& in, std::ostream& out, std::ostream& err);
int run_main(int argc, char** argv);

// A frame time the driver can run: between a microsecond and ten seconds (throws ScriptError).
float checked_frame_time(double seconds);

}  // namespace ritmora::cli
