#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/PartsBase.h"
#include "assets/AssetManager.h"
#include "engine/core/Math.h"
#include "ui/PartsEffect.h"

namespace VL {

class Image;
class PartsSearchIcon;
class Rig;
class TouchArea;
enum class EEnemyMotion;
enum class EPlayerMotion;

/// An animated character or enemy that stands on its node's origin, with a shadow. A steady pose ("WAIT", "WAIT2",
/// "GUARD", "DEAD") loops; any other motion plays once and gives way to the neutral pose.
///
///     _hero = PartsCharacter::Create(*_field, PartsCharacter::SkeletonType::Character, 102);
///     _hero->SetMode("ATTACK", {this, &Stage::Next}, {this, &Stage::ShowHit});
class PartsCharacter : public PartsBase {
 public:
  using SkeletonType = AssetManager::SkeletonType;

  /// Characters face right and enemies left.
  static Ref<PartsCharacter> Create(Node& parent, SkeletonType type, int illustID, int imageVer = 1, float scale = 1);
  /// With `direction` the figure is mirrored, and faces right.
  static Ref<PartsCharacter> Create(Node& parent, SkeletonType type, bool direction, int illustID, int imageVer,
                                    float scale);

  /// Puts another figure in this one's place.
  void ChangeID(SkeletonType type, int illustID, int imageVer, float scale);

  /// `onEffect` runs at the moment of the hit and `onComplete` at the end; both run at once if another motion cuts in.
  /// A figure whose neutral pose is "GUARD" ignores "DAMAGE", callbacks and all.
  void SetMode(std::string mode, Action<> onComplete = {}, Action<> onEffect = {});
  void SetMode(EPlayerMotion motion, Action<> onComplete = {}, Action<> onEffect = {});
  void SetMode(EEnemyMotion motion, Action<> onComplete = {}, Action<> onEffect = {});
  const std::string& GetMode() const { return _mode; }
  /// Takes effect at once in a steady pose, and otherwise when the action ends.
  void SetNeutral(std::string mode);
  /// Empty for a number that names no motion.
  static std::string MotionName(EPlayerMotion motion);
  static std::string MotionName(EEnemyMotion motion);

  void SetGhostingEnabled(bool enabled);
  void BlendOff();
  void EnemyDeadMotion();
  /// Brings the figure and its shadow back after `EnemyDeadMotion`.
  void EnemyReviveMotion(float fadeDuration);
  void SetShadowDisable();
  /// Slides in to, or out from, the present position. Fading out hides the figure; fading in does not show it.
  void SetFadeEntry(bool isFadeIn, Action<> onComplete, float fadeDuration);

  /// Where effects are aimed, from the figure's origin.
  Vec2 GetTargetPosition() const;
  /// Orders the figures that share a parent; higher is drawn later.
  int GetOrderInLayer() const { return _orderInLayer; }
  void SetOrderInLayer(int layer);
  void SetSort(int sortID) { SetOrderInLayer(sortID); }

  /// Attaches one more instance of an effect, or detaches the oldest.
  void SetEffect(int effectID, bool isEnable, Action<> onComplete = {}, PartsEffect::EventAction onEvent = {});
  bool HasEffect(int effectID) const { return _effects.contains(effectID); }

  /// Without either the figure lets touches through. A long touch works only in the quest battle.
  void SetTouchEvent(Action<> tapEvent, Action<> longTouchEvent = {});

  /// The pose to return to after an action.
  std::string _neutral = "WAIT";

 private:
  void Bind(Binder& children) override;
  void LateUpdate() override;

  void OnMotionComplete();
  void OnMotionEvent(const RigEvent& event);
  void Blend(const std::string& name);
  void DetachEffect(int effectID, const Action<>& onComplete);

  void Press();
  Task AwaitLongTouch();
  void EndPress();

  static constexpr int BlendInit = 100;

  Ref<Rig> _model;
  Ref<Image> _shadow;
  Ref<TouchArea> _touch;
  SkeletonType _type = SkeletonType::Character;
  bool _direction = false;
  int _orderInLayer = 0;

  std::string _mode;
  bool _isNeutral = true;
  Action<> _onComplete;
  Action<> _onEffect;
  /// The overlays that are playing, on the tracks from `BlendInit` up.
  std::vector<std::string> _blendList;
  std::map<int, std::vector<Ref<PartsEffect>>> _effects;

  Action<> _tapEvent;
  Action<> _longTouchEvent;
  TaskHandle _press;
  Ref<PartsSearchIcon> _searchIcon;
  bool _isMouseDown = false;
  bool _isLongTouch = false;
};

}  // namespace VL
