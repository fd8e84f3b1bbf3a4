#include "shells/cli/script_words.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace ritmora::cli::words {

namespace {

// The byte written as two hex digits at `i` (after "\\x"); `i` moves past them.
char hex_byte(const std::string& line, std::size_t& i) {
  auto digit = [](char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  int hi = i < line.size() ? digit(line[i]) : -1;
  int lo = i + 1 < line.size() ? digit(line[i + 1]) : -1;
  if (hi < 0 || lo < 0) throw ScriptError("\\x takes two hex digits");
  i += 2;
  return static_cast<char>(hi * 16 + lo);
}

}  // namespace

std::vector<Token> tokenize(const std::string& line) {
  std::vector<Token> out;
  std::size_t i = 0;
  while (i < line.size()) {
    char c = line[i];
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
      continue;
    }
    Token t;
    if (c == '"') {
      t.quoted = true;
      ++i;
      bool closed = false;
      while (i < line.size()) {
        char d = line[i++];
        if (d == '"') {
          closed = true;
          break;
        }
        if (d == '\\' && i < line.size()) {
          char e = line[i++];
          if (e == 'n')
            t.text += '\n';
          else if (e == '"')
            t.text += '"';
          else if (e == '\\')
            t.text += '\\';
          else if (e == 'x')
            t.text += hex_byte(line, i);
          else
            throw ScriptError(std::string("unknown escape \\") + e);
          continue;
        }
        t.text += d;
      }
      if (!closed) throw ScriptError("a text is not closed with \"");
      if (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
        throw ScriptError("a text must be followed by a space");
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') t.text += line[i++];
    }
    out.push_back(std::move(t));
  }
  return out;
}

int32_t parse_int(const std::string& s) {
  char* end = nullptr;
  errno = 0;
  long long v = std::strtoll(s.c_str(), &end, 10);
  if (s.empty() || *end != '\0' || errno != 0 || v < INT32_MIN || v > INT32_MAX)
    throw ScriptError("not a 32-bit integer: " + s);
  return static_cast<int32_t>(v);
}

double parse_number(const std::string& s) {
  char* end = nullptr;
  double v = std::strtod(s.c_str(), &end);
  if (s.empty() || *end != '\0' || !std::isfinite(v)) throw ScriptError("not a number: " + s);
  return v;
}

// A number that a 32-bit float holds: frame times, positions, slider values, queued draws.
float parse_float(const std::string& s) {
  double v = parse_number(s);
  if (std::abs(v) > 3.0e38) throw ScriptError("out of the range of a float: " + s);
  return static_cast<float>(v);
}

bool parse_flag(const std::string& s) {
  if (s == "true") return true;
  if (s == "false") return false;
  throw ScriptError("expected true or false, got " + s);
}

std::string quote(const std::string& s) {
  std::string q = "\"";
  for (char c : s) {
    if (c == '\n')
      q += "\\n";
    else if (c == '"')
      q += "\\\"";
    else if (c == '\\')
      q += "\\\\";
    else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
      static const char* const kHex = "0123456789abcdef";
      q += "\\x";
      q += kHex[(static_cast<unsigned char>(c) >> 4) & 0xF];
      q += kHex[static_cast<unsigned char>(c) & 0xF];
    } else
      q += c;
  }
  return q + "\"";
}

std::string format_float(double v) {
  std::ostringstream o;
  o.precision(6);
  o << v;
  return o.str();
}

}  // namespace ritmora::cli::words
