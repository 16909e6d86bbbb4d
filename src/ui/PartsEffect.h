#pragma once

#include <string_view>

#include "app/PartsBase.h"

namespace VL {

class Rig;
struct RigEvent;

/// Plays one battle effect with its sound, and destroys itself at the end unless it is one that loops. Needs
/// `m_effect`.
class PartsEffect : public PartsBase {
 public:
  using EventAction = Action<const RigEvent&>;

  /// The effect starts at once, in the middle of the screen; the caller places it. `onEvent` runs exactly once: for the
  /// first event, or for one named "Dummy" at the end. An effect whose data is missing ends in the next frame.
  static Ref<PartsEffect> Create(int effectID, Action<> onComplete = {}, EventAction onEvent = {});
  /// Whether it covers a whole side instead of one combatant.
  static bool IsArea(int effectID);
  /// Such an effect never completes.
  static bool IsLooping(int effectID);

  void Init(int effectID, Action<> onComplete, EventAction onEvent);
  /// Moves it under `parent` with its local values, and starts it again facing right, unless it had been mirrored.
  void SetParent(Node& parent);
  /// Until this is called it is drawn in its parent's layer.
  void SetSort(int sortID);
  /// From the effect's origin; zero for a bone that it lacks.
  Vec2 GetBonePosition(std::string_view boneName) const;

  void Bind(Binder& children) override;

 private:
  void SetMode();
  void Report(const RigEvent& event);
  void Complete();

  Ref<Rig> _skeltonAnim;
  int _effectID = 0;
  Action<> _onComplete;
  EventAction _onEvent;
  bool _isDirection = false;
};

}  // namespace VL
