#pragma once

#include "engine/core/Math.h"
#include "tools/drive/Target.h"

namespace VL::Drive {

class Session;

/// Touches the screen as the window would report it, running the game meanwhile. Places are on the canvas, y up.
class Finger {
 public:
  /// What must be true of a target before it is touched.
  enum class Care { Enabled, Reachable, Visible };

  explicit Finger(Session& session);

  static Target::Aim Aim(const Target& target, Care care);
  /// Waits until the target can be touched and has come to rest. Fails the journey, with the reason, if it never can.
  Vec2 Await(const Target& target, Care care);

  void Press(Vec2 point);
  void MoveTo(Vec2 point, double seconds);
  void Release();
  void Tap(Vec2 point);
  /// Rests before it lifts, unless it is a flick.
  void Drag(Vec2 from, Vec2 to, double seconds, bool isFlick = false);

 private:
  Session& _session;
};

}  // namespace VL::Drive
