#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/draw/Painter.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;
struct SDL_Window;

namespace VL {

/// Draws the canvas in the middle of a window, as large as it fits.
class WindowRenderer {
 public:
  explicit WindowRenderer(SDL_Window* window);
  ~WindowRenderer();

  void Draw(Node& root);

  /// Between the canvas and the window's own coordinates, in which the mouse is reported.
  Affine CanvasToWindow() const;

 private:
  struct Upload {
    std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> texture{nullptr, nullptr};
    unsigned revision = 0;
  };

  Affine CanvasToPixels() const;
  void DrawSection(const Mesh& frame, const Mesh::Section& section, const Affine& toPixels);
  SDL_Texture* Uploaded(const std::shared_ptr<Texture>& texture);

  SDL_Window* _window;
  std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> _renderer;
  std::map<std::weak_ptr<Texture>, Upload, std::owner_less<>> _uploads;
  Painter _painter;
  std::vector<SDL_Vertex> _vertices;
};

}  // namespace VL
