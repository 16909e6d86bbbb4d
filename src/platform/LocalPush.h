#pragma once

#include <map>
#include <string>

namespace VL {

/// The device's local notifications. This stand-in remembers what is planned and raises nothing.
class LocalPush {
 public:
  struct Notice {
    int delaySeconds = 0;
    std::string title;
    std::string message;
    bool repeatDaily = false;
  };

  /// Replaces an earlier notice of the same id.
  void setLocalPush(int id, int seconds, std::string title, std::string message, bool repeatDaily);
  /// Returns a line for the log.
  std::string cancelLocalPush(int id);

  const std::map<int, Notice>& Scheduled() const { return _scheduled; }

 private:
  std::map<int, Notice> _scheduled;
};

}  // namespace VL
