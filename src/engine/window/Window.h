#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/window/WindowRenderer.h"

union SDL_Event;
struct SDL_KeyboardEvent;

namespace VL {

class InputField;

/// The game's window on a desktop. It shows the stage and hands the mouse, as a finger, and the keyboard to the engine.
class Window {
 public:
  /// Throws when there is no display.
  explicit Window(const std::string& title);
  ~Window();

  /// Takes in all that has happened since the last call.
  void Poll();
  void Draw();

  bool IsClosed() const { return _isClosed; }
  bool IsMinimised() const;

 private:
  struct Video {
    Video();
    ~Video();
  };

  void Handle(const SDL_Event& event);
  void HandleKey(const SDL_KeyboardEvent& event);
  void FollowFocusedField();
  Vec2 ToCanvas(int x, int y) const;

  Video _video;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
  WindowRenderer _renderer;
  Vec2 _mouse;
  Ref<InputField> _typingInto;
  bool _isClosed = false;
};

}  // namespace VL
