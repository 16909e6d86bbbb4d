/*
 * Shows a member's name, health, dynamis gauge, buffs and ailments on the battle field. Bind
 * collects the nodes and two templates, Init clones an icon and an arrow per buff status from
 * them, and DynamicUpdate refreshes everything from a MemberJson. Two tasks animate the result:
 * one swaps buff icons with arrows, the other pages through the ailments. Init must come before
 * the first update, since SetBuffIcon passes over any status that has no clone yet.
 */
#include "arena/live/widgets/PartsCharacterStatus.h"

#include <string>

#include "arena/live/records/MemberJson.h"
#include "assets/AssetPaths.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/layout/LayoutGroup.h"
#include "engine/text/Text.h"
#include "ui/ColorUtils.h"

namespace VL {
namespace {

const RegisterComponent<PartsCharacterStatus> REGISTRATION("PartsCharacterStatus");

constexpr std::string_view RIVAL_HP_BAR = "Textures/common/status/chara_model_hp_bar_2";
constexpr std::string_view ARROW_PATH = "Textures/ui/guild_battle/buff_debuff_arrow";
constexpr Vec2 UPPER_RIGHT{1, 1};

// Gathers the parts of a template or clone; the symbol is expected as the first child, over a base
// image on the node itself.
PartsCharacterStatus::BuffIconData IconDataOf(Node& obj) {
  PartsCharacterStatus::BuffIconData data;
  data.obj = &obj;
  data.objRect = &obj;
  data.buffIconBase = obj.GetComponent<Image>();
  data.buffIcon = obj.ChildCount() > 0 ? obj.Child(0).GetComponent<Image>() : nullptr;
  return data;
}

// The cast avoids integer division, so 50 of 200 gives 0.25. A maximum of 0 gives an empty bar
// instead of a division by zero.
float HpRatio(int hp, int max_hp) { return hp >= 1 && max_hp > 0 ? static_cast<float>(hp) / max_hp : 0; }

}  // namespace

// Loads the sprites into the template first, so that the clone made from it already carries them.
// The template therefore ends up with the sprites of the last status cloned.
PartsCharacterStatus::BuffIconData PartsCharacterStatus::BuffIconData::CreateIconData(std::string_view basePath,
                                                                                      std::string_view iconPath) const {
  buffIconBase->LoadSprite(basePath);
  buffIcon->LoadSprite(iconPath);
  BuffIconData copy = IconDataOf(obj->Clone(*obj->Parent()));
  // A value of 0 hides the clone until an update brings a buff.
  copy.UpdateIcon(0, false);
  return copy;
}

// The sign picks the colour and 0 hides the node. With isRotY a negative value also flips the node
// upside down, which turns the arrow for a debuff.
void PartsCharacterStatus::BuffIconData::UpdateIcon(float value, bool isRotY) const {
  obj->SetActive(value != 0);
  if (value > 0) buffIcon->SetColor(ColorUtils::BuffColor);
  if (value < 0) buffIcon->SetColor(ColorUtils::DebuffColor);
  if (isRotY) objRect->SetScale(value < 0 ? Vec2{1, -1} : Vec2{1, 1});
}

void PartsCharacterStatus::Bind(Binder& children) {
  children(_name, "name")(_hpGauge, "hpGauge")(_dynamisBar, "dynamisBar")(_dynamisGauge, "dynamisGauge");
  children(_alimentGroup, "alimentGroup")(_alimentIconBG1, "alimentIconBG1")(_alimentIcon1, "alimentIcon1");
  children(_alimentIconBG2, "alimentIconBG2")(_alimentIcon2, "alimentIcon2");
  children(_buffIcons, "buffIcons")(_buffArrows, "buffArrows");
  _buffIconBaseData = IconDataOf(children.Get<Node>("buffIcon"));
  _buffArrowBaseData = IconDataOf(children.Get<Node>("buffArrow"));
}

// Anchor and pivot both move to the corner, so the group grows from there; the layout, if it has
// one, must align its children to the same corner.
void PartsCharacterStatus::StartFromUpperRight(Node& group) {
  group.SetAnchor(UPPER_RIGHT);
  group.SetPivot(UPPER_RIGHT);
  if (LayoutGroup* layout = LayoutGroup::Of(group)) layout->SetAlignment(UPPER_RIGHT);
}

void PartsCharacterStatus::Init(bool isOwn, std::string_view name) {
  if (!isOwn) {
    _hpGauge->LoadSprite(RIVAL_HP_BAR);
    // The rival's bar is mirrored and fills from the right.
    _hpGauge->SetFillFrom(FillFrom::Right);
    for (Node* group : {_buffIcons.Get(), _buffArrows.Get(), _alimentGroup.Get()}) StartFromUpperRight(*group);
  }
  for (ECharacterStatus status : CreateBuffList) {
    // Lets Init run again, for another name, without cloning a second set of icons.
    if (_buffIconDic.contains(status)) continue;
    const std::string base = AssetPaths::GetStatusIconPath(status);
    _buffIconDic.emplace(status, _buffIconBaseData.CreateIconData(base + "_2", base + "_1"));
  }
  for (ECharacterStatus status : CreateBuffList) {
    if (_buffArrowDic.contains(status)) continue;
    const std::string base(ARROW_PATH);
    _buffArrowDic.emplace(status, _buffArrowBaseData.CreateIconData(base + "_2", base + "_1"));
  }
  // The templates are hidden only after the cloning; they serve as patterns and never show a buff
  // themselves.
  _buffIconBaseData.obj->SetActive(false);
  _buffArrowBaseData.obj->SetActive(false);
  _buffAnimCoroutine.Stop();
  _buffAnimCoroutine = {};
  _name->SetText(name);
}

void PartsCharacterStatus::DynamicUpdate(bool isOwn, const Events::MemberJson& member, float dynamis) {
  _hpGauge->SetFillAmount(HpRatio(member.hp, member.max_hp));
  // Ailments of the front are drawn on the figures themselves.
  SetAlimentIcon(nullptr);
  SetBuffIcon(member.buff_attack, member.buff_defense, member.buff_magic_attack, member.buff_magic_defense);
  // A dynamis of -1 means that there is no gauge to show; other negative values are drawn as an
  // empty gauge. The rival's gauge stays hidden whatever the value.
  const bool showsDynamis = isOwn && dynamis != -1;
  _dynamisBar->SetActive(showsDynamis);
  if (showsDynamis) _dynamisGauge->SetFillAmount(dynamis > 0 ? dynamis : 0);
}

void PartsCharacterStatus::SetBuffIcon(float buff_attack, float buff_defense, float buff_magic_attack,
                                       float buff_magic_defense) {
  // The order must match CreateBuffList, because the loop pairs the two by index.
  const std::array values = {buff_attack, buff_defense, buff_magic_attack, buff_magic_defense};
  bool anyShown = false;
  for (size_t i = 0; i < CreateBuffList.size(); ++i) {
    if (auto icon = _buffIconDic.find(CreateBuffList[i]); icon != _buffIconDic.end()) {
      icon->second.UpdateIcon(values[i], false);
      anyShown = anyShown || values[i] != 0;
    }
    if (auto arrow = _buffArrowDic.find(CreateBuffList[i]); arrow != _buffArrowDic.end()) {
      arrow->second.UpdateIcon(values[i], true);
    }
  }
  // The old cycle is stopped before both groups are hidden, so it cannot switch one back on. A new
  // one starts only if some buff is not 0, and it begins with the icons.
  _buffAnimCoroutine.Stop();
  _buffAnimCoroutine = {};
  _buffIcons->SetActive(false);
  _buffArrows->SetActive(false);
  if (anyShown) _buffAnimCoroutine = StartTask(UpdateDisplayBuff());
}

// Shows the icons and the arrows in turn, each for EffectTime, until the task is stopped. The
// handle is checked after each wait, so a cleared handle ends the loop as well.
Task PartsCharacterStatus::UpdateDisplayBuff() {
  while (true) {
    _buffIcons->SetActive(true);
    _buffArrows->SetActive(false);
    co_await Seconds(EffectTime);
    if (!_buffAnimCoroutine) co_return;
    _buffIcons->SetActive(false);
    _buffArrows->SetActive(true);
    co_await Seconds(EffectTime);
    co_await NextFrame();
    if (!_buffAnimCoroutine) co_return;
  }
}

// Keeps the ids whose effect_count is above 0 and restarts the paging at the first. Null gives an
// empty list, for which the new task just hides the icons and ends.
void PartsCharacterStatus::SetAlimentIcon(const Events::StatusAilmentsJson* ailments) {
  std::vector<int> shown;
  if (ailments) {
    for (const auto& [id, ailment] : ailments->elements) {
      if (ailment.effect_count > 0) shown.push_back(id);
    }
  }
  _alimentAnimCoroutine.Stop();
  _alimentAnimCoroutine = StartTask(UpdateDisplayAliment(std::move(shown), 0));
}

// Shows two ailments at a time and moves on by two after each EffectTime. The list is taken by
// value, so the task owns it across its waits.
Task PartsCharacterStatus::UpdateDisplayAliment(std::vector<int> ailments, int index) {
  while (true) {
    _alimentIconBG1->SetEnabled(false);
    _alimentIconBG2->SetEnabled(false);
    _alimentIcon1->SetActive(false);
    _alimentIcon2->SetActive(false);
    // With three ailments the index runs 0, 2, 4: the first page shows two, the second one, and 4
    // wraps back to 0.
    if (index >= std::ssize(ailments)) index = 0;
    if (ailments.empty()) {
      _alimentAnimCoroutine = {};
      co_return;
    }
    UpdateAlimentIcon(*_alimentIconBG2, *_alimentIcon2, ailments[index]);
    // The first ailment of a page takes the second slot; the first slot stays hidden when the page
    // holds only one.
    if (index + 1 < std::ssize(ailments)) UpdateAlimentIcon(*_alimentIconBG1, *_alimentIcon1, ailments[index + 1]);
    co_await Seconds(EffectTime);
    // One or two ailments fit on a single page, so the index stays put and the same page is drawn
    // again.
    if (ailments.size() > 2) index += 2;
    co_await NextFrame();
  }
}

void PartsCharacterStatus::UpdateAlimentIcon(Image& background, Image& icon, int ailment) {
  // The backgrounds stay off: on the battle field the symbol alone reads better over the figures.
  background.SetEnabled(false);
  icon.LoadSprite(AssetPaths::GetAliment(ailment));
  icon.SetColor(Color::WHITE);
  icon.SetActive(true);
}

}  // namespace VL
