#pragma once

#include <fmt/core.h>

#include <functional>
#include <memory>
#include <source_location>
#include <string>
#include <string_view>

namespace dovra {

enum class LogType { Error, Assert, Warning, Log, Exception };

struct LogLine {
  LogType type = LogType::Log;
  std::string message;
  std::string stack_trace;  // the logging function, a line break, then the file and line
};

// Receives every line of the debug log for as long as the returned token is held. Lines that a
// listener writes itself are not delivered.
[[nodiscard]] std::shared_ptr<void> SubscribeToLog(std::function<void(const LogLine&)> listener);

// A line of the debug log with the place that wrote it.
struct LogFormat {
  LogFormat(const char* text, std::source_location where = std::source_location::current())
      : text(text), where(where) {}

  std::string_view text;
  std::source_location where;
};

void WriteLog(LogType type, const LogFormat& format, fmt::format_args args);

// The formats are fmt's: Log("{0} of {1}", done, total).
void Log(LogFormat format, const auto&... args) {
  WriteLog(LogType::Log, format, fmt::make_format_args(args...));
}
void LogWarning(LogFormat format, const auto&... args) {
  WriteLog(LogType::Warning, format, fmt::make_format_args(args...));
}
void LogError(LogFormat format, const auto&... args) {
  WriteLog(LogType::Error, format, fmt::make_format_args(args...));
}
// For an exception that nobody caught. Tests and the drive tool fail on these.
void LogException(LogFormat format, const auto&... args) {
  WriteLog(LogType::Exception, format, fmt::make_format_args(args...));
}

}  // namespace dovra
