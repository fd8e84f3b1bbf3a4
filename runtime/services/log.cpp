#include "runtime/services/log.h"

#include <ctime>

#include "runtime/services/private_files.h"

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

// Closed on exec, so no program the game starts holds the log; never appended through a link.
FileLog::FileLog(const std::string& path, LogLevel echo_level) : path_(path), echo_level_(echo_level) {
  if (!path_.empty()) file_ = append_private(path_);
}

bool FileLog::flush_waiting() {
  if (!file_) file_ = append_private(path_);
  if (!file_) return false;
  if (dropped_ > 0) {
    std::fprintf(file_, "[warning] %zu earlier lines were lost while the log could not be written\n", dropped_);
  }
  for (const std::string& line : waiting_) std::fputs(line.c_str(), file_);
  if (std::fflush(file_) != 0 || std::ferror(file_)) {
    // Written in part at most; kept whole for the next try (a line may then appear twice).
    std::fclose(file_);
    file_ = nullptr;
    return false;
  }
  waiting_.clear();
  dropped_ = 0;
  return true;
}

FileLog::~FileLog() {
  if (file_) std::fclose(file_);
}

void FileLog::write(LogLevel level, std::string_view message) {
  if (level >= echo_level_) {
    // %s needs a terminated string, which holds because level_name returns whole literals; message
    // may be a slice, so its length is passed.
    std::fprintf(stderr, "[%s] %.*s\n", level_name(level).data(), static_cast<int>(message.size()), message.data());
  }
  if (path_.empty()) return;
  std::time_t now = std::time(nullptr);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", std::localtime(&now));
  std::string line = std::string(stamp) + " [" + std::string(level_name(level)) + "] " + std::string(message) + "\n";
  if (waiting_.size() >= kMaxWaiting) {
    waiting_.erase(waiting_.begin());
    ++dropped_;
  }
  waiting_.push_back(std::move(line));
  flush_waiting();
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
