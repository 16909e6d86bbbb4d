#pragma once

#include <cstdint>
#include <memory>

#include "base/Settings.h"

namespace VL {

class AudioOutput;
class HttpTransport;
class WebSocketTransport;

/// One run of the client. It owns the engine and every manager, so destroying it is exactly a kill, and making another
/// on the same data folder is a relaunch. A `Clock` and a `Device` must be alive for as long as it is.
class Game {
 public:
  struct Setup {
    Settings settings;
    HttpTransport& transport;
    WebSocketTransport& sockets;
    std::uint64_t seed = 1;
    /// Null plays nothing.
    AudioOutput* audio = nullptr;
    /// False starts with empty canvases instead of the title screen.
    bool entersTitle = true;
  };

  explicit Game(Setup setup);
  ~Game();

  /// Runs one sixtieth of a second.
  void Step();
  /// The application has gone to the background, or has come back from it.
  void SetPaused(bool paused);

 private:
  struct Managers;
  std::unique_ptr<Managers> _managers;
};

}  // namespace VL
