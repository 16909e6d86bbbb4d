#pragma once

#include <functional>
#include <source_location>
#include <string>
#include <string_view>

#include "base/Singleton.h"

namespace VL {

enum class LogLevel { PLAIN, WARNING, ERROR };

// The game's log. Without a living logger, lines go nowhere.
class Logger : public Singleton<Logger> {
 public:
  using Sink = std::function<void(LogLevel, const std::string& line)>;
  // Writes to the standard error unless it is given a sink.
  explicit Logger(Sink sink = {}) : _sink(std::move(sink)) {}

  void Write(LogLevel level, std::string_view tag, std::string_view message) const;

  bool enabled = true;
  LogLevel lowestLevel = LogLevel::PLAIN;

 private:
  Sink _sink;
};

// Tagged with the calling class.
void Log(std::string_view message, std::source_location caller = std::source_location::current());
void LogWarning(std::string_view message, std::source_location caller = std::source_location::current());
void LogError(std::string_view message, std::source_location caller = std::source_location::current());

void Log(std::string_view tag, std::string_view message);
void LogWarning(std::string_view tag, std::string_view message);
void LogError(std::string_view tag, std::string_view message);

}  // namespace VL
