// The words of the driver's script language: a line cut into tokens, numbers, flags and texts
// read from them, and the two ways a line fails. Shared by the runner (script.cpp).
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace ritmora::cli::words {

// An error in the script itself: exit 2.
struct ScriptError : std::runtime_error {
  using std::runtime_error::runtime_error;
};
// An expectation not met: exit 1.
struct ExpectationFailed : std::runtime_error {
  std::string expected, found;
  ExpectationFailed(std::string e, std::string f)
      : std::runtime_error("expectation failed"), expected(std::move(e)), found(std::move(f)) {}
};

struct Token {
  std::string text;
  bool quoted = false;
};

// A line cut at spaces, texts in double quotes with their escapes undone (throws ScriptError).
std::vector<Token> tokenize(const std::string& line);
int32_t parse_int(const std::string& s);
double parse_number(const std::string& s);
// A number that a 32-bit float holds: frame times, positions, slider values, queued draws.
float parse_float(const std::string& s);
bool parse_flag(const std::string& s);
// A text as a script writes it (see quote_text in driver.h).
std::string quote(const std::string& s);
std::string format_float(double v);

}  // namespace ritmora::cli::words
