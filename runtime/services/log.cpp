#include "runtime/services/log.h"

#include <ctime>

namespace rt {

std::string_view level_name(LogLevel level) {
  switch (level) {
    case LogLevel::debug: return "debug";
    case LogLevel::info: return "info";
    case LogLevel::warning: return "warning";
    case LogLevel::error: return "error";
  }
  return "?";
}

FileLog::FileLog(const std::string& path, LogLevel echo_level) : echo_level_(echo_level) {
  if (!path.empty()) file_ = std::fopen(path.c_str(), "ae");  // "e": close on exec, so no program the game starts holds the log
}

FileLog::~FileLog() {
  if (file_) std::fclose(file_);
}

void FileLog::write(LogLevel level, std::string_view message) {
  if (level >= echo_level_) {
    std::fprintf(stderr, "[%s] %.*s\n", level_name(level).data(), static_cast<int>(message.size()), message.data());
  }
  if (file_) {
    std::time_t now = std::time(nullptr);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", std::localtime(&now));
    std::fprintf(file_, "%s [%s] %.*s\n", stamp, level_name(level).data(), static_cast<int>(message.size()),
                 message.data());
    std::fflush(file_);
  }
}

void RecordingLog::write(LogLevel level, std::string_view message) {
  lines_.push_back({level, std::string(message)});
  if (next_) next_->write(level, message);
}

bool RecordingLog::contains(std::string_view text) const {
  for (const auto& line : lines_) {
    if (line.text.find(text) != std::string::npos) return true;
  }
  return false;
}

}  // namespace rt
