#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace VL {

// The engine's own reports: an escaped exception, a missing template, picture or glyph. They do not go through the
// game's log, which the game switches off. They are printed to the standard error unless a `Faults::Watcher` lives.
class Faults {
 public:
  static void Report(std::string_view message);

  // Receives every report for as long as it lives; the newest watcher wins.
  class Watcher {
   public:
    explicit Watcher(std::function<void(const std::string&)> onFault);
    ~Watcher();
    Watcher(const Watcher&) = delete;
    Watcher& operator=(const Watcher&) = delete;

   private:
    friend class Faults;
    std::function<void(const std::string&)> _onFault;
  };
};

}  // namespace VL
