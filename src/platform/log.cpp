/*
 * Turns a log call into one finished line and hands it to the current listeners in turn. The list
 * holds only weak pointers, so the token that a subscriber gets is what keeps its listener alive,
 * and dropping it ends the delivery.
 */
#include "platform/log.h"

#include <fmt/format.h>

#include <vector>

namespace dovra {
namespace {

using Listener = std::function<void(const LogLine&)>;

std::vector<std::weak_ptr<Listener>>& Listeners() {
  static std::vector<std::weak_ptr<Listener>> listeners;
  return listeners;
}

std::string Message(const LogFormat& format, fmt::format_args args) {
  try {
    return fmt::vformat(format.text, args);
  } catch (const fmt::format_error&) {
    return std::string(format.text);
  }
}

std::string Trace(const std::source_location& where) {
  const std::string_view path = where.file_name();
  // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path stays.
  return fmt::format("{}\n{}:{}", where.function_name(), path.substr(path.rfind('/') + 1),
                     where.line());
}

}  // namespace

std::shared_ptr<void> SubscribeToLog(Listener listener) {
  auto token = std::make_shared<Listener>(std::move(listener));
  std::erase_if(Listeners(), [](const auto& entry) { return entry.expired(); });
  Listeners().push_back(token);
  return token;
}

void WriteLog(LogType type, const LogFormat& format, fmt::format_args args) {
  static bool delivering = false;
  if (delivering) return;
  struct Guard {
    Guard() { delivering = true; }
    ~Guard() { delivering = false; }
  } guard;

  const LogLine line{type, Message(format, args), Trace(format.where)};
  // Walking a copy lets a listener subscribe another one meanwhile without upsetting the loop.
  for (const auto& entry : std::vector(Listeners())) {
    if (const auto listener = entry.lock()) (*listener)(line);
  }
}

}  // namespace dovra
