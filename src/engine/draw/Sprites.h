#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/draw/Sprite.h"

namespace VL {

/// Loads sprites from the engine's asset sources, and shares each for as long as something holds it.
class Sprites : public Service {
 public:
  static Sprites& Inst() { return Engine::Inst().Use<Sprites>(); }

  /// `path` is like "Skin/window"; ".png" or ".jpg" may be left out. Null when there is no such picture.
  SpritePtr Find(std::string_view path);
  /// The same, but a missing picture is reported as a fault.
  SpritePtr Load(std::string_view path);
  /// Makes the next requests read their files again, as after a download.
  void Forget() { _loaded.clear(); }

 private:
  std::map<std::string, std::weak_ptr<const Sprite>, std::less<>> _loaded;
};

}  // namespace VL
