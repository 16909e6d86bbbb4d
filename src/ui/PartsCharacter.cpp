/*
 * Shows an animated figure with its shadow, and handles its motions, effects, fades and touches.
 * Create builds the node, ChangeID loads the skeleton, and SetMode plays a motion with up to two
 * callbacks. The rig's "effect" event calls one of them; the motion's end calls the other and
 * returns the figure to _neutral. A SetMode that interrupts a motion calls those still waiting.
 * Callbacks are taken out of their fields before they are called, so none runs twice for one
 * motion.
 */
#include "ui/PartsCharacter.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "base/Log.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/input/Input.h"
#include "engine/input/TouchArea.h"
#include "engine/rig/Rig.h"
#include "engine/scene/Stage.h"
#include "engine/tween/Tween.h"
#include "master/Enums.h"
#include "ui/PartsSearchIcon.h"

namespace VL {
namespace {

const RegisterComponent<PartsCharacter> REGISTRATION("PartsCharacter");

constexpr float SHADOW_SIZE = 128;
constexpr float SHADOW_ALPHA = 0.64f;
constexpr float ENTRY_SLIDE = 10;
constexpr float DEATH_FADE = 1;
constexpr double LONG_TOUCH_TIME = 0.6;
constexpr Color ENEMY_AFTERIMAGE{1, 0, 0, 0.3f};
constexpr Color PARTY_AFTERIMAGE{0, 0, 1, 0.3f};

// These modes last until another is set; others give way to _neutral when they complete. DEAD is
// among them, so a fallen figure stays down, though SetNeutral does replace it.
bool IsSteady(std::string_view mode) { return mode == "WAIT" || mode == "WAIT2" || mode == "GUARD" || mode == "DEAD"; }

std::string ConvertID(PartsCharacter::SkeletonType type, int illustID, int imageVer) {
  // Only characters carry the image version, padded to two digits: illustration 12 in version 3
  // gives "1203", while an enemy 12 gives "12".
  return type == PartsCharacter::SkeletonType::Character ? fmt::format("{}{:02}", illustID, imageVer)
                                                         : std::to_string(illustID);
}

void CallCutShort(const Action<>& callback) {
  if (!callback) return;
  Log("safety call.");
  callback();
}

}  // namespace

Ref<PartsCharacter> PartsCharacter::Create(Node& parent, SkeletonType type, int illustID, int imageVer, float scale) {
  // Without a direction given, characters are mirrored and the other types are not.
  return Create(parent, type, type == SkeletonType::Character, illustID, imageVer, scale);
}

Ref<PartsCharacter> PartsCharacter::Create(Node& parent, SkeletonType type, bool direction, int illustID, int imageVer,
                                           float scale) {
  const Ref<PartsCharacter> actor = Instantiate<PartsCharacter>("PartsCharacter", parent);
  actor->_direction = direction;
  // Empty handlers switch the touch area off until someone sets real ones.
  actor->SetTouchEvent({});
  actor->ChangeID(type, illustID, imageVer, scale);
  actor->SetMode("WAIT");
  return actor;
}

void PartsCharacter::Bind(Binder& children) {
  children(_model, "model")(_touch, "model")(_shadow, "shadow");
  _model->OnComplete().Add(this, &PartsCharacter::OnMotionComplete);
  _model->OnEvent().Add(this, &PartsCharacter::OnMotionEvent);
  _touch->onDown.Add(this, &PartsCharacter::Press);
  _touch->onExit.Add(this, &PartsCharacter::EndPress);
  _touch->onUp.Add(this, [this](const PointerEvent& event) {
    // Must be read before EndPress, which clears both flags. The tap is reported last, when the
    // press is already over.
    const bool isTap = _isMouseDown && !_isLongTouch && !event.dragging;
    EndPress();
    if (isTap) _tapEvent();
  });
}

void PartsCharacter::ChangeID(SkeletonType type, int illustID, int imageVer, float scale) {
  const std::string id = ConvertID(type, illustID, imageVer);
  GetNode().SetName(fmt::format("Parts{}{}", type == SkeletonType::Enemy ? "Enemy" : "Character", id));
  RigDataPtr data = AssetManager::LoadSkeletons(type, id);
  // Missing data is replaced by character "0", but _type keeps the type that was asked for.
  if (!data) data = AssetManager::LoadSkeletons(SkeletonType::Character, "0");

  _type = type;
  // Forgets the blended names together with their tracks, so that they can be blended again on the
  // new skeleton.
  BlendOff();
  SetGhostingEnabled(false);
  _model->SetData(std::move(data), scale);
  if (_direction) GetNode().SetScale({-1, 1});
  // New data stops every track, and a frozen figure would never report the end of its motion.
  if (_model->HasMotion(_mode)) _model->Play(_mode, true);
}

void PartsCharacter::LateUpdate() {
  // The shadow follows the bone of that name: a scale of 1.5 makes it 192 wide. A skeleton without
  // the bone leaves the shadow alone, and passing this check is what allows the position below to
  // be dereferenced.
  const std::optional<Vec2> scale = _model->BoneScale("shadow");
  if (!scale) return;
  _shadow->GetNode().SetSize(*scale * SHADOW_SIZE);
  _shadow->GetNode().SetLocalPosition(*_model->BonePosition("shadow"));
}

// Motions

std::string PartsCharacter::MotionName(EPlayerMotion motion) {
  using enum EPlayerMotion;
  switch (motion) {
    case WAIT: return "WAIT";
    case WAIT2: return "WAIT2";
    case DAMAGE: return "DAMAGE";
    case DEAD: return "DEAD";
    case ATTACK: return "ATTACK";
    case ATTACK2: return "ATTACK2";
    case ATTACK3: return "ATTACK3";
    case SKILL_SUPPORT: return "SKILL_SUPPORT";
    case SKILL_UNIQUE: return "SKILL_UNIQUE";
    case GUARD: return "GUARD";
    case CHANGE: return "CHANGE";
    default: return {};
  }
}

std::string PartsCharacter::MotionName(EEnemyMotion motion) {
  using enum EEnemyMotion;
  switch (motion) {
    case WAIT: return "WAIT";
    case DAMAGE: return "DAMAGE";
    case DEAD: return "DEAD";
    case ATTACK: return "ATTACK";
    case SPECIAL: return "SPECIAL";
    default: return {};
  }
}

void PartsCharacter::SetMode(EPlayerMotion motion, Action<> onComplete, Action<> onEffect) {
  SetMode(MotionName(motion), std::move(onComplete), std::move(onEffect));
}

void PartsCharacter::SetMode(EEnemyMotion motion, Action<> onComplete, Action<> onEffect) {
  SetMode(MotionName(motion), std::move(onComplete), std::move(onEffect));
}

void PartsCharacter::SetMode(std::string mode, Action<> onComplete, Action<> onEffect) {
  // A guarding figure does not flinch. The whole call is dropped, its callbacks included, and the
  // current motion keeps its own.
  if (mode == "DAMAGE" && _neutral == "GUARD") return;
  _mode = std::move(mode);
  _isNeutral = IsSteady(_mode);
  if (_mode == "DEAD") {
    SetGhostingEnabled(false);
    BlendOff();
  }
  if (_model->HasMotion(_mode)) {
    _model->Play(_mode, true);
  } else {
    LogError("not found animation:" + _mode);
  }
  // The new callbacks are stored before the old ones run. Otherwise an old callback that calls
  // SetMode itself would have its callbacks overwritten here.
  const Action<> pendingComplete = std::exchange(_onComplete, std::move(onComplete));
  const Action<> pendingEffect = std::exchange(_onEffect, std::move(onEffect));
  CallCutShort(pendingComplete);
  CallCutShort(pendingEffect);
}

void PartsCharacter::SetNeutral(std::string mode) {
  _neutral = std::move(mode);
  // In the middle of an action the new neutral is only stored: GUARD set during ATTACK begins when
  // the attack completes.
  if (_isNeutral) SetMode(_neutral);
}

void PartsCharacter::OnMotionComplete() {
  // Emptying the fields first keeps the SetMode below from treating these callbacks as cut short
  // and calling them itself.
  const Action<> onEffect = std::exchange(_onEffect, nullptr);
  const Action<> onComplete = std::exchange(_onComplete, nullptr);
  // Before the callbacks, so that an action which they start is not cut off.
  if (!_isNeutral) SetMode(_neutral);
  // The motion had no "effect" event, so the callback is made up for here, ahead of onComplete.
  if (onEffect) LogError("_onEffect was not called");
  onEffect();
  onComplete();
}

void PartsCharacter::OnMotionEvent(const RigEvent& event) {
  if (event.name == "effect") {
    // Cleared before the call, so a second "effect" event in the same motion does not repeat it.
    std::exchange(_onEffect, nullptr)();
  } else if (event.name == "blend") {
    Blend(event.text);
  } else {
    LogError("undifined timing:" + event.name);
  }
}

void PartsCharacter::Blend(const std::string& name) {
  if (name.empty()) return LogError("blend name is null:");
  if (std::ranges::count(_blendList, name) > 0) return;
  // Each blend gets a track of its own, counted up from BlendInit: the second one plays on
  // BlendInit + 1. BlendOff relies on the list's length to find them again.
  _model->Play(name, true, BlendInit + static_cast<int>(_blendList.size()));
  _blendList.push_back(name);
}

void PartsCharacter::BlendOff() {
  for (int i = 0; i < std::ssize(_blendList); ++i) _model->ClearTrack(BlendInit + i);
  _blendList.clear();
}

// Looks

void PartsCharacter::SetGhostingEnabled(bool enabled) {
  const Rig::Afterimages afterimages{.color = _type == SkeletonType::Enemy ? ENEMY_AFTERIMAGE : PARTY_AFTERIMAGE};
  _model->SetAfterimages(enabled ? std::optional(afterimages) : std::nullopt);
}

void PartsCharacter::EnemyDeadMotion() {
  _model->SetAlpha(1);
  Tween::Fade(_model, 0, DEATH_FADE);
  _shadow->SetColor(Color::WHITE.WithAlpha(SHADOW_ALPHA));
  Tween::Fade(_shadow, 0, DEATH_FADE);
}

void PartsCharacter::EnemyReviveMotion(float fadeDuration) {
  SetActive(true);
  SetFadeEntry(true, {}, fadeDuration);
  // SetFadeEntry stops only the model's fade; one still running on the shadow would work against
  // the new one.
  Tween::Kill(_shadow);
  Tween::Fade(_shadow, SHADOW_ALPHA, fadeDuration);
}

void PartsCharacter::SetShadowDisable() { _shadow->SetAlpha(0); }

void PartsCharacter::SetFadeEntry(bool isFadeIn, Action<> onComplete, float fadeDuration) {
  Tween::KillMotion(this);
  Tween::Kill(_model);
  const Vec2 base = GetNode().LocalPosition();
  // Fading in at x 200 slides from 190 to 200. Fading out slides to 190, and the figure is put
  // back at 200 once it is invisible.
  const Vec2 aside = base - Vec2{ENTRY_SLIDE, 0};
  if (isFadeIn) {
    GetNode().SetLocalPosition(aside);
    _model->SetAlpha(0);
  }
  Tween::MoveLocalX(this, isFadeIn ? base.x : aside.x, fadeDuration);
  Tween::Fade(_model, isFadeIn ? 1 : 0, fadeDuration).OnComplete(this, [this, isFadeIn, base, onComplete] {
    // The slide is stopped before the position is restored, so that its last step cannot move the
    // figure off base again.
    Tween::KillMotion(this);
    GetNode().SetLocalPosition(base);
    if (!isFadeIn) SetActive(false);
    onComplete();
  });
}

Vec2 PartsCharacter::GetTargetPosition() const {
  const std::optional<Vec2> mark = _model->BonePosition("mark");
  if (!mark) {
    LogError("not found mark : " + GetNode().Name());
    return {};
  }
  Log(fmt::format("targetPos = {},{},0", mark->x, mark->y));
  return *mark;
}

void PartsCharacter::SetOrderInLayer(int layer) {
  _orderInLayer = layer;
  // Moved to the end first, so that this node does not shift the index of the sibling it goes
  // before. With figures on layers 1, 3, 3, a layer of 2 lands before the first 3; on an equal
  // layer the newcomer goes behind those already there. Siblings that are not figures are passed
  // over.
  GetNode().SetAsLastSibling();
  for (const Node& sibling : GetNode().Parent()->Children()) {
    const PartsCharacter* other = sibling.GetComponent<PartsCharacter>();
    // Returning at once also ends the walk over a child list that has just been reordered.
    if (other && other->_orderInLayer > layer) return GetNode().SetSiblingIndex(sibling.SiblingIndex());
  }
}

// Effects

void PartsCharacter::SetEffect(int effectID, bool isEnable, Action<> onComplete, PartsEffect::EventAction onEvent) {
  if (!isEnable) return DetachEffect(effectID, onComplete);
  // An effect that ends by itself is taken off first and reported afterwards.
  const auto finish = [this, effectID, onComplete] {
    DetachEffect(effectID, {});
    onComplete();
  };
  const Ref<PartsEffect> effect = PartsEffect::Create(effectID, {this, finish}, std::move(onEvent));
  effect->SetParent(GetNode());
  _effects[effectID].push_back(effect);
}

void PartsCharacter::DetachEffect(int effectID, const Action<>& onComplete) {
  const auto found = _effects.find(effectID);
  if (found == _effects.end()) return;
  std::vector<Ref<PartsEffect>>& attached = found->second;
  // Effects of the same number come off oldest first. An entry never stays in the map with an
  // empty list, so front() always has an element.
  if (attached.front()) attached.front()->DestroyNode();
  attached.erase(attached.begin());
  if (attached.empty()) _effects.erase(found);
  // Called after the bookkeeping, so the callback may attach the same effect again. With nothing
  // attached it is not called at all.
  onComplete();
}

// Touches

void PartsCharacter::SetTouchEvent(Action<> tapEvent, Action<> longTouchEvent) {
  _tapEvent = std::move(tapEvent);
  _longTouchEvent = std::move(longTouchEvent);
  _touch->SetEnabled(_tapEvent || _longTouchEvent);
}

void PartsCharacter::Press() {
  EndPress();
  _isMouseDown = true;
  // Without a long touch handler no timer runs, so a press of any length can still count as a tap.
  if (_longTouchEvent) _press = StartTask(AwaitLongTouch());
}

Task PartsCharacter::AwaitLongTouch() {
  co_await RealSeconds(LONG_TOUCH_TIME);
  // Set before the battle check, so a long press is no longer a tap even where no icon appears.
  _isLongTouch = true;
  const Ref<Node> battle = Stage::Inst().Root().Find("UIQuestBattle");
  if (!battle || !battle->IsActiveInHierarchy()) co_return;
  // The icon stands at the figure's middle line, at the height of the finger.
  _searchIcon = PartsSearchIcon::Create(GetNode(), {0, GetNode().ToLocal(Input::Inst().Position()).y});
  // Mirroring the icon inside a mirrored figure cancels out, so it reads the right way round.
  if (_direction) _searchIcon->GetNode().SetScale({-1, 1});
  _searchIcon->CallStartSearch(_longTouchEvent);
}

void PartsCharacter::EndPress() {
  // Stops the wait, so that a press released before 0.6 seconds never becomes a long one.
  _press.Stop();
  if (_searchIcon) _searchIcon->CallStopSearch();
  _isMouseDown = _isLongTouch = false;
}

}  // namespace VL
