#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "scenario/ScenarioTalkData.h"

namespace VL {

/// A scene effect. Each kind is one component in the screen's template, and serves the ids that it names.
class EffectBase : public Component {
 public:
  /// When it runs: before the row, at its start, or after its tap.
  enum class Phase { FadeIn, Fastest, TalkEnd, Slowest };

  /// A colour's name, RRGGBB or RRGGBBAA. Anything else is white.
  static Color CastColor(std::string_view param);
  /// The seconds of a shake; 0 for one without an end.
  static float GetEffectTime(std::string_view param);

  const std::vector<EEffect>& IDs() const { return _ids; }
  bool IsJust(Phase phase) const { return phase == _phase; }
  /// False while it holds up the scene.
  bool IsNext() const { return _isNext; }

  /// Makes it idle for a new scene.
  virtual void Init() { Stop(); }
  /// `param` is the row's value for it.
  virtual void Exec(EEffect id, const std::string& param, const ScenarioTalkData& talkData) = 0;
  /// Ends it at once, and lets the scene go on.
  virtual void Stop();
  /// Ends what would outlast the scene.
  virtual void Clear() {}

 protected:
  EffectBase(Phase phase, std::vector<EEffect> ids) : _phase(phase), _ids(std::move(ids)) {}

  /// Runs `routine` in place of the last one, and calls `Stop` at its end.
  void Run(Task routine);

  bool _isNext = true;

 private:
  Task RunAndStop(Task routine);

  Phase _phase;
  std::vector<EEffect> _ids;
  TaskHandle _coEffect;
};

}  // namespace VL
