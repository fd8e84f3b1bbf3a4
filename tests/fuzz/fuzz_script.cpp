// Any bytes as a driver script, run line by line on a game in a folder of its own: the script
// language may refuse a line, an expectation may fail, but nothing may crash. Lines that write
// files where the script says (screenshot) are left out, as are frame-time changes and waits long
// enough to make one input take seconds.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>

#include "scenes/registry.h"
#include "shells/cli/driver.h"
#include "shells/cli/session.h"

namespace fs = std::filesystem;

namespace {

struct NullBuffer : std::streambuf {
  int overflow(int c) override { return c; }
};

ritmora::cli::Session& session() {
  static ritmora::cli::Session* s = [] {
    ritmora::cli::Options o;
    o.data_dir = (fs::temp_directory_path() / ("ritmora-fuzz-script-" + std::to_string(::getpid()))).string();
    std::error_code ec;
    fs::remove_all(o.data_dir, ec);
    return new ritmora::cli::Session(o);
  }();
  return *s;
}

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Whether the harness runs this line. The driver splits words at spaces, tabs and carriage
// returns, and a command that comes in quotes is still that command, so only lines that begin
// with an unquoted word are run, and that word decides.
bool runnable(std::string_view line) {
  std::size_t i = 0;
  while (i < line.size() && is_space(line[i])) ++i;
  std::size_t start = i;
  if (i >= line.size() || line[i] < 'a' || line[i] > 'z') return false;
  while (i < line.size() && !is_space(line[i])) ++i;
  std::string_view word = line.substr(start, i - start);
  if (word == "screenshot" || word == "dt") return false;
  if (word == "frames" || word == "wait") {
    // Only plain small numbers: at most 120 frames, or 2 seconds (and any fraction).
    const long cap = word == "frames" ? 120 : 2;
    long value = 0;
    bool fraction = false;
    for (; i < line.size(); ++i) {
      const char c = line[i];
      if (c >= '0' && c <= '9') {
        if (fraction) continue;
        value = value * 10 + (c - '0');
        if (value > cap) return false;
      } else if (c == '.') {
        fraction = true;
      } else if (is_space(c) || c == '"' || c == '-') {
        value = 0;
        fraction = false;
      } else {
        return false;
      }
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  ritmora::cli::Session& s = session();
  // Each input plays from the first scene on an empty save. A restart of the whole game costs
  // a tenth of a second here, so it comes once every 64 inputs.
  static int since_restart = 0;
  s.store().remove_all();
  s.options().dt = 1.0f / 60.0f;
  if (++since_restart >= 64) {
    since_restart = 0;
    s.restart();
  } else {
    s.app().load_scene_now(ritmora::first_scene());
  }
  NullBuffer null;
  std::ostream out(&null);
  ritmora::cli::LineRunner runner(s, out);
  std::string_view script(reinterpret_cast<const char*>(data), size);
  std::size_t lines = 0;
  while (!script.empty() && lines < 64) {
    std::size_t end = script.find('\n');
    std::string_view line = script.substr(0, end);
    script = end == std::string_view::npos ? std::string_view() : script.substr(end + 1);
    ++lines;
    if (!runnable(line)) continue;
    std::string why;
    const int code = runner.run(std::string(line), &why);
    if (code != 0 && code != 1 && code != 2) std::abort();
  }
  return 0;
}
