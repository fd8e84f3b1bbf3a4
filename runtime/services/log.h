// The platform log: developer messages with a level. Never shown to the player.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

enum class LogLevel { debug, info, warning, error };

std::string_view level_name(LogLevel level);

class Log {
 public:
  virtual ~Log() = default;
  virtual void write(LogLevel level, std::string_view message) = 0;
  void debug(std::string_view m) { write(LogLevel::debug, m); }
  void info(std::string_view m) { write(LogLevel::info, m); }
  void warning(std::string_view m) { write(LogLevel::warning, m); }
  void error(std::string_view m) { write(LogLevel::error, m); }
};

// Writes to standard error (from `echo_level` up) and appends every line to a file. While the file
// cannot be opened or written (a full disk, a read-only folder), lines wait in memory (the latest
// kMaxWaiting of them) and go to the file, in order, at the first write that works.
class FileLog : public Log {
 public:
  explicit FileLog(const std::string& path, LogLevel echo_level = LogLevel::warning);
  ~FileLog() override;
  void write(LogLevel level, std::string_view message) override;
  static constexpr std::size_t kMaxWaiting = 2000;
  std::size_t waiting() const { return waiting_.size(); }

 private:
  bool flush_waiting();

  std::string path_;
  std::FILE* file_ = nullptr;
  LogLevel echo_level_;
  std::vector<std::string> waiting_;
  std::size_t dropped_ = 0;
};

// Keeps every line; tests and the driver's `expect log` read them.
class RecordingLog : public Log {
 public:
  struct Line {
    LogLevel level;
    std::string text;
  };
  void write(LogLevel level, std::string_view message) override;
  const std::vector<Line>& lines() const { return lines_; }
  bool contains(std::string_view text) const;
  // Also passes every line on to another log (the driver records and still writes its file).
  void forward_to(Log* next) { next_ = next; }

 private:
  std::vector<Line> lines_;
  Log* next_ = nullptr;
};

}  // namespace rt
