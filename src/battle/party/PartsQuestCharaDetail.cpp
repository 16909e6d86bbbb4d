/*
 * Builds a member's detail window from hidden template rows and turns its pages by simulated
 * drags. Init fills in the name, skills, elements and statuses by cloning templates, and
 * CallOpenAction then counts the rows to decide whether the skill list scrolls, so it has to come
 * after Init. Rows are added and not cleared, which makes Init a call for a fresh window.
 * CallCloseAction reports the closing and destroys the node.
 */
#include "battle/party/PartsQuestCharaDetail.h"

#include <fmt/format.h>

#include "assets/AssetManager.h"
#include "assets/AssetPaths.h"
#include "battle/party/StatusEntry.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/input/Button.h"
#include "engine/text/Text.h"
#include "master/DBManager.h"
#include "player/RequiredRow.h"
#include "player/combat/QuestCharacterParam.h"
#include "ui/ColorUtils.h"
#include "ui/paging/PageScrollRect.h"

namespace VL {
namespace {

const RegisterComponent<PartsQuestCharaDetail> REGISTRATION("PartsQuestCharaDetail");

constexpr size_t SKILL_ROWS = 2;
constexpr int ROWS_PER_PAGE = 4;
constexpr int DYNAMIS_SKILL_ICON = 3;
constexpr float PAGE_TURN_TIME = 0.5f;

// The copy goes under the template's own parent and has to be switched on, as it is cloned from an
// inactive node.
Node& AddCopyOf(const Node& hiddenTemplate) {
  Node& copy = hiddenTemplate.Clone(*hiddenTemplate.Parent());
  copy.SetActive(true);
  return copy;
}

template <class T>
T& PartOf(const Node& row, std::string_view id) {
  // Neither the node nor its component is checked, so the template must contain a child of this id
  // with a T on it.
  return *row.Find(id)->GetComponent<T>();
}

}  // namespace

void PartsQuestCharaDetail::Bind(Binder& children) {
  children(_nameText, "nameText")(_detailRect, "detailRect")(_charaImage, "charaImage");
  children(_skillItemRect, "skillItemRect")(_skillItem, "skillItem")(_dynamisSkillItem, "dynamisSkillItem");
  children(_elementBase, "elementBase")(_elementObj, "element")(_effectStatus, "effectStatus")(_noStatus, "noStatus");
  children.Get<Button>("leftArrowButton").OnClick(this, [this] { ScrollDetailRect(true); });
  children.Get<Button>("rightArrowButton").OnClick(this, [this] { ScrollDetailRect(false); });
  children.Get<Button>("closeButton").OnClick(this, [this] { CallCloseAction(); });
}

void PartsQuestCharaDetail::Init(const QuestCharacterParam& param, Action<> closeCallback) {
  _closeCompleteAction = std::move(closeCallback);
  _nameText->SetText(RequiredRow(DBManager::Inst().GetIllust_ID(param.MODEL_ID), "m_illust", param.MODEL_ID).full_name);
  ShowSkills(param);
  ShowStatuses(param);
}

void PartsQuestCharaDetail::ShowSkills(const QuestCharacterParam& param) {
  _charaImage->SetSprite(AssetManager::LoadCharacterIconBreast(param.MODEL_ID, 1));
  // Throws for a character without player data, so the window is for the player's members.
  const QuestPlayerParam& player = param._player.value();
  for (const auto& skill : player.SKILL_PARAM_LIST) AddSkillRow(&skill, false);
  // Fills up to two normal rows: one skill leaves one blank row, none leaves two, and more than
  // two need no filling.
  for (size_t row = player.SKILL_PARAM_LIST.size(); row < SKILL_ROWS; ++row) AddSkillRow(nullptr, false);
  for (const auto& skill : player.DYNAMIS_SKILL_PARAM_LIST) AddSkillRow(&skill, true);
  if (player.DYNAMIS_SKILL_PARAM_LIST.empty()) AddSkillRow(nullptr, true);

  // Done after the skill rows, as a row added later to the same parent would stand behind it
  // again.
  _elementBase->SetAsLastSibling();
  AddElement(ToInt(EEffectElement::FIRE), param.FIRE);
  AddElement(ToInt(EEffectElement::THUNDER), param.THUNDER);
  AddElement(ToInt(EEffectElement::WATER), param.WATER);
  AddElement(ToInt(EEffectElement::EARTH), param.EARTH);
}

// A null skill gives a blank row: the copy stays visible to hold the place, but its icon base is
// off and no skill is looked up.
void PartsQuestCharaDetail::AddSkillRow(const QuestCharacterSkillParam* skill, bool isDynamis) {
  const Node& row = AddCopyOf(isDynamis ? *_dynamisSkillItem : *_skillItem);
  row.Find("SkillIconBase")->SetActive(skill != nullptr);
  if (!skill) return;
  const auto& master = RequiredRow(DBManager::Inst().GetSkillQuest_skillID(skill->ID), "m_skill_quest", skill->ID);
  // Dynamis skills share one icon, while a normal skill takes that of its first effect type. With
  // type 0 the template's own sprite stays.
  const int icon = isDynamis ? DYNAMIS_SKILL_ICON : master.effect_type_1;
  if (icon != 0) PartOf<Image>(row, "SkillIcon").SetSprite(AssetManager::LoadSprite(AssetPaths::GetSkillType(icon)));
  PartOf<Text>(row, "SkillText").SetText(master.name);
  PartOf<Text>(row, "LvText").SetText(fmt::format("Lv{}", skill->SKILL_LV));
}

void PartsQuestCharaDetail::AddElement(int element, int value) {
  const Node& entry = AddCopyOf(*_elementObj);
  PartOf<Image>(entry, "Icon").LoadSprite(AssetPaths::GetElement(element, 0));
  PartOf<Image>(entry, "Base").SetColor(ColorUtils::GetElementColor(static_cast<EEffectElement>(element)));
  Text& text = PartOf<Text>(entry, "Value");
  // The plus is added by hand because formatting gives a sign to negative numbers alone: 5 becomes
  // +5, while -5 and 0 stay as they are.
  text.SetText(fmt::format("{}{}", value > 0 ? "+" : "", value));
  text.SetColor(ColorUtils::GetNumberColor(value));
}

void PartsQuestCharaDetail::ShowStatuses(const QuestCharacterParam& param) {
  const std::vector<StatusEntry> entries = StatusEntry::AllOf(param);
  _noStatus->SetActive(entries.empty());
  for (const StatusEntry& entry : entries) {
    const Node& row = AddCopyOf(*_effectStatus);
    PartOf<Image>(row, "StatusIcon").SetColor(entry.GroundColor());
    PartOf<Image>(row, "Icon").SetSprite(AssetManager::LoadSprite(entry.iconPath));
    PartOf<Text>(row, "StatusNameText").SetText(entry.name);
    PartOf<Text>(row, "StatusDetailText").SetText(entry.description);
    PartOf<Text>(row, "StatusTurnText").SetText(fmt::format("ターン{}", entry.turn));
  }
}

void PartsQuestCharaDetail::CallOpenAction() {
  // Inactive children such as hidden templates take up no row. Four visible rows stay fixed, and a
  // fifth makes the list scroll.
  const auto rows = std::ranges::count_if(_skillItemRect->Content().Children(), &Node::IsActive);
  _skillItemRect->SetCanScroll(Axis::Y, rows > ROWS_PER_PAGE);
}

void PartsQuestCharaDetail::CallCloseAction(const Action<>& completeAction) {
  // The stored action is taken out before it runs, so it cannot run a second time. The node is
  // destroyed last, after both actions have finished.
  std::exchange(_closeCompleteAction, nullptr)();
  completeAction();
  DestroyNode();
}

// The arrows drag the pager as a finger would, so that it wraps round and snaps in the same way.
void PartsQuestCharaDetail::ScrollDetailRect(bool isLeft) {
  // Two page turns at once would feed the pager conflicting drags.
  _pageTurn.Kill();
  // Shared by the two callbacks below, which go on using it after this method has returned.
  const auto drag = std::make_shared<PointerEvent>();
  // The left arrow drags to the right by one page width, and the right arrow to the left.
  const float step = _detailRect->GetNode().Width() * (isLeft ? 1 : -1);
  _detailRect->OnBeginDrag(*drag);
  _pageTurn = Tween::Number(0, step, PAGE_TURN_TIME, {this, [this, drag](float x) {
                                                        // The tween gives the total distance but the pager
                                                        // also needs the step since the last frame. If x
                                                        // goes from 100 to 250, the delta is 150; the
                                                        // position must be updated after it, as it still
                                                        // holds the previous x.
                                                        drag->delta.x = x - drag->position.x;
                                                        drag->position.x = x;
                                                        _detailRect->OnDrag(*drag);
                                                      }});
  _pageTurn.OnComplete(this, [this, drag] {
    // The finger is at rest when it lifts, so the last frame's step is not passed on as movement
    // at the release.
    drag->delta = {};
    _detailRect->OnEndDrag(*drag);
  });
}

}  // namespace VL
