#include "engine/window/Window.h"

#include <SDL.h>
#include <malloc.h>

#include <stdexcept>

#include "engine/core/Guarded.h"
#include "engine/input/Input.h"
#include "engine/scene/Stage.h"
#include "engine/text/InputField.h"

namespace VL {
namespace {

// Of the desktop's height, to leave room for the title bar.
constexpr float HEIGHT_SHARE = 0.92f;
constexpr float SMALLEST_SCALE = 0.25f;
// The allocator's own first choice.
constexpr int BLOCK_FROM_SYSTEM = 128 * 1024;

constexpr std::pair<SDL_Keycode, Key> KEYS[] = {
    {SDLK_RETURN, Key::Enter},   {SDLK_KP_ENTER, Key::Enter},      {SDLK_ESCAPE, Key::Escape},
    {SDLK_AC_BACK, Key::Escape}, {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},
    {SDLK_LEFT, Key::Left},      {SDLK_RIGHT, Key::Right},         {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},      {SDLK_HOME, Key::Home},           {SDLK_END, Key::End},
};

[[noreturn]] void FailToOpen() { throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError()); }

SDL_Point CanvasSizeAt(float scale) {
  return {static_cast<int>(Engine::CANVAS_SIZE.x * scale + 0.5f),
          static_cast<int>(Engine::CANVAS_SIZE.y * scale + 0.5f)};
}

SDL_Window* OpenWindow(const std::string& title) {
  SDL_Rect desktop{};
  SDL_GetDisplayUsableBounds(0, &desktop);
  const SDL_Point size =
      CanvasSizeAt(std::clamp(desktop.h * HEIGHT_SHARE / Engine::CANVAS_SIZE.y, SMALLEST_SCALE, 1.0f));
  SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) FailToOpen();
  const SDL_Point smallest = CanvasSizeAt(SMALLEST_SCALE);
  SDL_SetWindowMinimumSize(window, smallest.x, smallest.y);
  return window;
}

void TypeAndFree(void (Keyboard::*send)(std::string_view), char* text) {
  const std::unique_ptr<char, decltype(&SDL_free)> owned(text, SDL_free);
  (Keyboard::Inst().*send)(text);
}

}  // namespace

Window::Video::Video() {
#ifdef M_MMAP_THRESHOLD
  // A window's pictures come and go in blocks of megabytes, in the graphics driver and in the decoder. Left to itself,
  // the allocator raises the size that it takes straight from the system to that of the largest block freed, and keeps
  // smaller ones in its heaps, where a free block between two in use is never given back.
  mallopt(M_MMAP_THRESHOLD, BLOCK_FROM_SYSTEM);
#endif
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) FailToOpen();
  // Left to itself, SDL falls back on a driver that shows nothing, and the game would run unseen.
  if (SDL_GetCurrentVideoDriver() == std::string_view("offscreen") && !SDL_getenv("SDL_VIDEODRIVER")) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("cannot open a window: there is no display");
  }
  SDL_StopTextInput();
}

Window::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

Window::Window(const std::string& title) : _window(OpenWindow(title), SDL_DestroyWindow), _renderer(_window.get()) {}

Window::~Window() = default;

void Window::Poll() {
  FollowFocusedField();
  for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

void Window::Draw() {
  Guarded([this] { _renderer.Draw(Stage::Inst().Root()); });
}

bool Window::IsMinimised() const { return SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_MINIMIZED; }

void Window::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: _isClosed = true; break;
    // Uncovered, resized or shown again: what the window showed may be gone.
    case SDL_WINDOWEVENT: _renderer.Invalidate(); break;
    case SDL_MOUSEMOTION:
      _mouse = ToCanvas(event.motion.x, event.motion.y);
      if (event.motion.state & SDL_BUTTON_LMASK) Input::Inst().Move(_mouse);
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) Input::Inst().Press(ToCanvas(event.button.x, event.button.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) Input::Inst().Release(ToCanvas(event.button.x, event.button.y));
      break;
    case SDL_MOUSEWHEEL: Input::Inst().Wheel(_mouse, {event.wheel.preciseX, event.wheel.preciseY}); break;
    case SDL_KEYDOWN: HandleKey(event.key); break;
    case SDL_TEXTINPUT: Keyboard::Inst().Type(event.text.text); break;
    case SDL_TEXTEDITING: Keyboard::Inst().Compose(event.edit.text); break;
    case SDL_TEXTEDITING_EXT: TypeAndFree(&Keyboard::Compose, event.editExt.text); break;
  }
}

void Window::HandleKey(const SDL_KeyboardEvent& event) {
  const bool withControl = event.keysym.mod & KMOD_CTRL;
  if (withControl && event.keysym.sym == SDLK_v) return TypeAndFree(&Keyboard::Type, SDL_GetClipboardText());
  for (const auto& [code, key] : KEYS) {
    if (code == event.keysym.sym) Keyboard::Inst().Press(withControl && key == Key::Enter ? Key::Submit : key);
  }
}

void Window::FollowFocusedField() {
  const InputField* field = Keyboard::Inst().Focused();
  // Stopping also makes the input method forget what it was converting for another field.
  if (SDL_IsTextInputActive() && (!field || _typingInto != field)) SDL_StopTextInput();
  _typingInto = Keyboard::Inst().Focused();
  if (!field) return;
  const Rect caret = _renderer.CanvasToWindow().Bounds(field->CaretBox());
  const SDL_Rect area{static_cast<int>(caret.x), static_cast<int>(caret.y), 1, static_cast<int>(caret.height)};
  if (!SDL_IsTextInputActive()) SDL_StartTextInput();
  SDL_SetTextInputRect(&area);
}

Vec2 Window::ToCanvas(int x, int y) const { return _renderer.CanvasToWindow().Inverse().Apply({x + 0.5f, y + 0.5f}); }

}  // namespace VL
