/*
 * The free functions find a tag, either given or cut from the caller's signature, and pass it on
 * to the logger, which filters by its switch and level and sends one line to the sink or to
 * standard error.
 */
#include "base/Log.h"

#include <fmt/format.h>

namespace VL {
namespace {

// "void VL::Foo::Bar(int)" gives "VL::Foo".
std::string_view ClassOf(const std::source_location& caller) {
  std::string_view name = caller.function_name();
  // The parameters go first, since they may hold spaces and "::" of their own.
  name = name.substr(0, name.find('('));
  // Drops the return type. With no such character, npos + 1 wraps to 0 and the whole name stays.
  name = name.substr(name.find_last_of(" *&") + 1);
  return name.substr(0, name.rfind("::"));
}

void Write(LogLevel level, std::string_view tag, std::string_view message) {
  // Without a logger the message is dropped.
  if (Logger::Exists()) Logger::Inst().Write(level, tag, message);
}

}  // namespace

void Logger::Write(LogLevel level, std::string_view tag, std::string_view message) const {
  if (!enabled || level < lowestLevel) return;
  const std::string line = fmt::format("{}: {}", tag, message);
  if (_sink) {
    _sink(level, line);
  } else {
    fmt::print(stderr, "{}\n", line);
  }
}

void Log(std::string_view message, std::source_location caller) { Log(ClassOf(caller), message); }
void LogWarning(std::string_view message, std::source_location caller) { LogWarning(ClassOf(caller), message); }
void LogError(std::string_view message, std::source_location caller) { LogError(ClassOf(caller), message); }

void Log(std::string_view tag, std::string_view message) { Write(LogLevel::PLAIN, tag, message); }
void LogWarning(std::string_view tag, std::string_view message) { Write(LogLevel::WARNING, tag, message); }
void LogError(std::string_view tag, std::string_view message) { Write(LogLevel::ERROR, tag, message); }

}  // namespace VL
