/*
 * Plays a skeletal animation chosen by effect number and turns its rig callbacks into one event
 * report and one completion call. Create puts the node under the persistent stage node and Init
 * starts playback there; SetParent then moves it and restarts the animation for the new facing.
 * When a non-looping animation ends, the node is destroyed before the completion action runs.
 */
#include "ui/PartsEffect.h"

#include <fmt/format.h>

#include <algorithm>

#include "assets/AssetManager.h"
#include "base/Log.h"
#include "engine/Ui.h"
#include "engine/rig/Rig.h"
#include "engine/scene/Stage.h"
#include "master/DBManager.h"

namespace VL {
namespace {

const RegisterComponent<PartsEffect> REGISTRATION("PartsEffect");

constexpr int LOOPING_EFFECTS[] = {101, 102, 103, 104, 111};

bool IsFullScreen(int effectID) { return effectID >= 2001 && effectID <= 49999; }

}  // namespace

Ref<PartsEffect> PartsEffect::Create(int effectID, Action<> onComplete, EventAction onEvent) {
  const Ref<PartsEffect> effect = Instantiate<PartsEffect>("PartsEffect", Stage::Inst().Persistent());
  effect->Init(effectID, std::move(onComplete), std::move(onEvent));
  return effect;
}

bool PartsEffect::IsArea(int effectID) {
  // Above 99999 the last digit decides: 100012 counts as an area effect and 100011 does not.
  return (effectID >= 30 && effectID <= 49) || (effectID > 99999 && effectID % 10 == 2);
}

bool PartsEffect::IsLooping(int effectID) { return std::ranges::count(LOOPING_EFFECTS, effectID) > 0; }

void PartsEffect::Bind(Binder& children) {
  children(_skeltonAnim, ".");
  _skeltonAnim->OnEvent().Add(this, &PartsEffect::Report);
  _skeltonAnim->OnComplete().Add(this, &PartsEffect::Complete);
}

void PartsEffect::Init(int effectID, Action<> onComplete, EventAction onEvent) {
  _effectID = effectID;
  _onComplete = std::move(onComplete);
  _onEvent = std::move(onEvent);
  _skeltonAnim->SetData(AssetManager::LoadEffect(effectID));
  SetMode();
  const StructEffect* effect = DBManager::Inst().GetEffect_ID(effectID);
  // An effect without a table row, or with `se` 0, plays silently.
  if (effect && effect->se != 0) AssetManager::Inst().LoadPlaySE(effect->se);
}

void PartsEffect::SetParent(Node& parent) {
  _isDirection = GetNode().Scale().x > 0;
  GetNode().SetParent(parent);
  SetMode();
}

void PartsEffect::SetSort(int sortID) { GetNode().SetSortingOrder(sortID); }

Vec2 PartsEffect::GetBonePosition(std::string_view boneName) const {
  const std::optional<Vec2> position = _skeltonAnim->BonePosition(boneName);
  if (!position) LogError(fmt::format("not found mark : {}", _effectID));
  return position.value_or(Vec2());
}

void PartsEffect::SetMode() {
  // Numbers 2001 to 49999 have one animation for both directions. The others begin with "ANIMEL",
  // because `_isDirection` starts false, until SetParent finds a positive x scale.
  _skeltonAnim->Play(IsFullScreen(_effectID) ? "ANIME" : _isDirection ? "ANIMER" : "ANIMEL", IsLooping(_effectID));
}

// Emptying the member before the call makes the report happen once, so the "Dummy" from Complete
// has no receiver if a real event came first.
void PartsEffect::Report(const RigEvent& event) { std::exchange(_onEvent, nullptr)(event); }

void PartsEffect::Complete() {
  Report({.name = "Dummy"});
  if (IsLooping(_effectID)) return;
  DestroyNode();
  _onComplete();
}

}  // namespace VL
