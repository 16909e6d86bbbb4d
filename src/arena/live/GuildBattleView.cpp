/*
 * Connects the battle screen's controls to the scene template, sets them up on each entry, and
 * turns taps into requests to the battle server or into local changes of tab, page and panel size.
 * SetData renews the player's state and runs InitUI, which loads the pictures and wires the
 * controls, so Bind must have run first. The skill pages are built from the chosen category, the
 * selected party and the latest battle field. ChangeTab saves the page, switches the category and
 * rebuilds through UpdatePartyStatus, which ends by restoring the remembered page. A tap that
 * sends a request changes neither party nor dynamis mode itself.
 */
#include "arena/live/GuildBattleView.h"

#include "app/screen/BPresenter.h"
#include "app/screen/MVPManager.h"
#include "arena/guardian/PopupGuildGuardian.h"
#include "arena/live/GuildBattleModel.h"
#include "arena/live/GuildBattlePresenter.h"
#include "arena/live/widgets/PartsGvgCountDown.h"
#include "arena/live/widgets/PopupGuildInfo.h"
#include "arena/live/widgets/PopupGuildUnit.h"
#include "arena/skill/PartsGvgSkillSlots.h"
#include "assets/AssetManager.h"
#include "base/Log.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "engine/tween/Tween.h"
#include "player/UserDataManager.h"
#include "ui/ColorUtils.h"
#include "ui/EffectButton.h"
#include "ui/input/PartsInput.h"
#include "ui/input/PartsInputSet.h"
#include "ui/paging/PageScrollRect.h"

namespace VL {
namespace {

/// Height and toggle picture of each size step of a panel.
struct PanelSize {
  float height;
  // Picks OpenButton when true and CloseButton when false. In both tables it is true exactly where
  // the next step is taller: chat goes 214 to 642 to 1012 with the open picture, then shows the
  // close picture before dropping back to 214.
  bool isOpenPicture;
};
constexpr std::array<PanelSize, 3> CHAT_SIZES = {{{214, true}, {642, true}, {1012, false}}};
// Ends on its smallest step, unlike the chat sizes: 214 grows to 240, 240 shrinks to 100, and 100
// grows back to 214. Step 0 has to match the panel's initial state, because the counter starts at
// 0.
constexpr std::array<PanelSize, 3> SKILL_INFO_SIZES = {{{214, true}, {240, false}, {100, true}}};

constexpr int MAX_CHAT_LENGTH = 36;
constexpr int SLOTS_PER_PAGE = PartsGvgSkillSlots::MAX_SLOTS;

}  // namespace

// The layout for n members is at index n - 1, so a front may have one to five members and an empty
// one has no layout. Three members use index 2: two at x -106 with y 196 and -86, and one at x
// -266 with y 62. The mirrored rival points have x 106 and 266.
const std::array<std::vector<Vec2>, 5> GuildBattleView::PosList = {{
    {{XL, Y3}},
    {{XL, Y2}, {XL, Y4}},
    {{XL, Y2}, {XL, Y4}, {XR, Y3}},
    {{XL, Y1}, {XL, Y3}, {XR, Y2}, {XR, Y4}},
    {{XL, Y1}, {XL, Y3}, {XL, Y5}, {XR, Y2}, {XR, Y4}},
}};

// Ailments without an entry are possible, so look keys up with find. The map is const, which rules
// out operator[].
const std::map<int, int> GuildBattleView::EffectList = {{11, 101}, {12, 102}, {13, 103}, {14, 104}, {101, 111}};

void GuildBattleView::Interval::Bind(Binder& children) {
  children(obj, "interval")(title, "intervalTitle")(bgSpanText, "intervalSpan");
  children(frontScrollContent, "frontScrollContent")(backScrollContent, "backScrollContent");
}

void GuildBattleView::IntervalTimer::Bind(Binder& children) {
  children(obj, "intervalTimer")(timerText, "intervalTimerText");
}

// Both banners share one layout, so the prefix alone tells them apart. Most parts are children,
// such as "own/btn", but the chain parts have names of their own without a slash, such as
// "ownChain" and "ownChainRect".
void GuildBattleView::GuildInfo::Bind(Binder& children, const std::string& prefix) {
  const std::string at = prefix + "/";
  children(btn, at + "btn")(hp, at + "hp")(nameText, at + "nameText")(score, at + "score");
  children(chainGroup, prefix + "Chain")(chainRect, prefix + "ChainRect")(chainNumberText, prefix + "ChainNumber");
  children(dangerBG, at + "dangerBG")(guardian, at + "guardian")(guardianDamage, at + "guardianDamage");
  children(pinch, at + "pinch")(pinchBlur, at + "pinchBlur")(skillName, at + "skillName");
  children(skillNameText, at + "skillNameText");
}

// The button and its image are bound to the same id because they are two components of one object,
// while text, outline and icon are its children.
void GuildBattleView::BottomButton::Bind(Binder& children, const std::string& id) {
  children(button, id)(buttonImage, id)(text, id + "/text")(outline, id + "/outline")(icon, id + "/icon");
}

// Nothing here ties the sprite to isSelect, so the caller has to pass a matching pair:
// UpdatePartyStatus gives WhiteBtn to the selected tab and BlackBtn to the others.
void GuildBattleView::BottomButton::SetButtonSelect(bool isSelect, const SpritePtr& buttonSprite) {
  buttonImage->SetSprite(buttonSprite);
  const Color color = isSelect ? Color::WHITE : ColorUtils::TextDarkBrownColor;
  text->SetColor(color);
  icon->SetColor(color);
  outline->SetActive(isSelect);
}

void GuildBattleView::Bottom::Bind(Binder& children) {
  children(obj, "bottom")(homeButton, "homeButton")(chatRect, "chatRect")(phraseButton, "phraseButton");
  children(stampButton, "stampButton")(inputButton, "inputButton")(chatScrollContent, "chatScrollContent");
  children(sizeButton, "sizeButton")(toggleButtonImage, "toggleButtonImage")(chatPos1, "chatPos1");
  children(chatPos2, "chatPos2")(battleObj, "battleObj")(skillInfoRect, "skillInfoRect")(skillName, "skillName");
  children(skillTypeIcon1, "skillTypeIcon1")(skillTypeIcon2, "skillTypeIcon2")(skillDesc, "skillDesc");
  children(stPrev, "stPrev")(stNext, "stNext")(stValueText, "stValue")(stValueOutline, "stValue");
  children(skillInfoSizeButton, "skillInfoSizeButton")(toggleButtonSkillInfoImage, "toggleButtonSkillInfoImage");
  children(skillScroll, "skillScroll")(skillScrollContent, "skillScroll/content")(leftButton, "leftButton");
  children(noSkillText, "noSkillText")(skillHint, "skillHint");
  children(rightButton, "rightButton")(skillCicle, "skillCicle")(dynamisButton, "dynamisButton");
  children(dynamisButtonGauge, "dynamisButtonGauge")(intervalObj, "intervalObj");
  children(selectGuardianButton, "selectGuardianButton")(selectPartyButton, "selectPartyButton");
  children(changeRequestButton, "changeRequestButton");
  attackButton.Bind(children, "attackButton");
  supportButton.Bind(children, "supportButton");
  guardianButton.Bind(children, "guardianButton");
}

void GuildBattleView::Bind(Binder& children) {
  children(_battleField, "battleField")(_main, "main")(_timerText, "timerText");
  children(_ownSkillArea, "ownSkillArea")(_rivalSkillArea, "rivalSkillArea");
  children(_battleEndBase, "battleEndBase")(_battleEndImage, "battleEndImage");
  _interval.Bind(children);
  _intervalTimer.Bind(children);
  _ownGuild.Bind(children, "own");
  _rivalGuild.Bind(children, "rival");
  _bottom.Bind(children);
}

void GuildBattleView::Init(BPresenter& presenter) { BView::Init(presenter); }

// The cast is unchecked, so this view may only be run by a GuildBattlePresenter. The button
// actions call this when pressed instead of keeping the connection, which lets InitUI wire them
// before the connection is made.
GuildBattleNetwork& GuildBattleView::GVGNet() const { return static_cast<GuildBattlePresenter&>(*_presenter).GVGNet(); }

void GuildBattleView::SetData(GuildBattleModel& model) {
  _model = &model;
  // Replaces the whole record, so ids, gauges, cooldowns and the count of shown round results
  // return to their defaults. UserID is 0 until an answer fills it in.
  _selfInfo = SelfInfo(UserDataManager::Inst().GetSystemTime());
  InitUI();
}

void GuildBattleView::InitUI() {
  // SetButtonSelect and StepPanel are handed these sprites, so they must be loaded before a tab is
  // drawn or a panel resized.
  BlackBtn = AssetManager::LoadSprite("Textures/common/button/square_btn_1");
  WhiteBtn = AssetManager::LoadSprite("Textures/common/button/square_btn_3");
  OpenButton = AssetManager::LoadSprite("Textures/common/button/open_btn");
  CloseButton = AssetManager::LoadSprite("Textures/common/button/close_btn_1");
  ScoreIconBasic = AssetManager::LoadSprite("Textures/common/result/score_icon");
  ScoreIconDraw = AssetManager::LoadSprite("Textures/common/result/score_icon_draw");
  ScoreIconWin = AssetManager::LoadSprite("Textures/common/result/score_icon_win");

  // Entering the screen again sets everything up again: each control keeps exactly one action.
  for (const Ref<EffectButton>& button :
       {_ownGuild.btn, _rivalGuild.btn, _bottom.homeButton, _bottom.attackButton.button, _bottom.supportButton.button,
        _bottom.guardianButton.button, _bottom.dynamisButton, _bottom.phraseButton, _bottom.stampButton,
        _bottom.inputButton, _bottom.sizeButton, _bottom.leftButton, _bottom.rightButton, _bottom.skillInfoSizeButton,
        _bottom.selectGuardianButton, _bottom.selectPartyButton, _bottom.changeRequestButton, _battleEndBase}) {
    // Any button given an OnClick further down must also be in this list. Otherwise a second entry
    // would add a second action, and one press would send its request twice.
    button->RemoveAllListeners();
  }

  if (!_popupOwnGuildInfo) _popupOwnGuildInfo = PopupGuildInfo::Create();
  if (!_popupRivalGuildInfo) _popupRivalGuildInfo = PopupGuildInfo::Create();

  for (GuildInfo* info : {&_ownGuild, &_rivalGuild}) info->chainGroup->SetAlpha(0);
  // Whatever x the chain rects have at this moment becomes the stored base position.
  _ownChainPosX = _ownGuild.chainRect->LocalPosition().x;
  _rivalChainPosX = _rivalGuild.chainRect->LocalPosition().x;

  _bottom.skillScroll->SetEndressScroll(false);

  _popupGuildGuardian = PopupGuildGuardian::Create();
  _popupGuildGuardian->Init(0);
  _popupGuildUnit = PopupGuildUnit::Create();
  _popupGuildUnit->Init("PARTY変更");

  _skillCategory = SkillCategory::Regular;
  // Each entry starts on the regular tab with all three remembered pages at the first one.
  _regularSkillPage = _supportSkillPage = _guardianSkillPage = 0;

  if (!_partsInput) {
    _partsInput = PartsInput::Create(*_bottom.obj);
    _partsInput->SetActive(true);
  }
  // Typed text is posted as type 1, whereas the picker below passes on the type of what was
  // picked. The input is created once but initialised again on every entry.
  _partsInput->Init(PartsInput::ContentType::Autocorrected, MAX_CHAT_LENGTH, false,
                    {this, [this](const std::string& text) { GVGNet().SendChatPost(1, text); }});
  // Created and initialised only once, and it is given _partsInput at that time. _partsInput must
  // therefore remain the same object across entries, which its own null check ensures.
  if (!_partsInputSet) {
    _partsInputSet = PartsInputSet::Create(*_bottom.obj);
    _partsInputSet->Init(false, _partsInput,
                         {this, [this](int type, const std::string& text) { GVGNet().SendChatPost(type, text); }},
                         {this,
                          [this] {
                            // Both phase panels are hidden whichever is showing, so closing the
                            // picker has to choose which one returns.
                            _isPickerOpen = true;
                            _bottom.chatRect->SetActive(false);
                            _bottom.battleObj->SetActive(false);
                            _bottom.intervalObj->SetActive(false);
                          }},
                         {this, &GuildBattleView::ShowPickerClosed});
  }

  // Before the first battle field there is no guild to show.
  _ownGuild.btn->OnClick(this, [this] {
    if (!_battleFieldJson) return;
    // The popup is filled at the moment of the tap, so it opens with the latest battle field and
    // not the one known at set-up.
    _popupOwnGuildInfo->DynamicUpdate(true, _battleFieldJson->ownGuild, false);
    _popupOwnGuildInfo->CallOpenPopup();
  });
  _rivalGuild.btn->OnClick(this, [this] {
    if (!_battleFieldJson) return;
    _popupRivalGuildInfo->DynamicUpdate(false, _battleFieldJson->rivalGuild, false);
    _popupRivalGuildInfo->CallOpenPopup();
  });
  _bottom.homeButton->OnClick(this,
                              [] { MVPManager::Inst().ChangeView(TransitionType::FadeMask, EUINames::UIMypage); });
  _bottom.attackButton.button->OnClick(this, [this] { ChangeTab(SkillCategory::Regular); });
  _bottom.supportButton.button->OnClick(this, [this] { ChangeTab(SkillCategory::Support); });
  _bottom.guardianButton.button->OnClick(this, [this] { ChangeTab(SkillCategory::Guardian); });
  _bottom.dynamisButton->OnClick(this, &GuildBattleView::PressDynamis);
  _bottom.leftButton->OnClick(this, [this] { TurnSkillPage(-1); });
  _bottom.rightButton->OnClick(this, [this] { TurnSkillPage(1); });
  _bottom.phraseButton->OnClick(this, [this] { _partsInputSet->Open(PartsInputSet::InputType::Phrase); });
  _bottom.stampButton->OnClick(this, [this] { _partsInputSet->Open(PartsInputSet::InputType::Stamp); });
  _bottom.inputButton->OnClick(this, [this] { _partsInput->Open(""); });
  _bottom.sizeButton->OnClick(this, &GuildBattleView::ChangeChatSize);
  _bottom.skillInfoSizeButton->OnClick(this, &GuildBattleView::ChangeSkillInfoSize);
  _bottom.selectGuardianButton->OnClick(this, &GuildBattleView::OpenGuardianPopup);
  _bottom.selectPartyButton->OnClick(this, &GuildBattleView::OpenPartyPopup);
  _bottom.changeRequestButton->OnClick(this, [this] { GVGNet().SendRoleChangeRequest(); });
  HideSkill();

  _bottom.changeRequestButton->MainTex()->LoadSprite("Textures/common/button/btn_blue");

  // The countdown is kept between entries and only initialised again, so entering repeatedly does
  // not pile up copies under the presenter's node.
  if (!_partsGvgCountDown) _partsGvgCountDown = PartsGvgCountDown::Create(_presenter->GetNode());
  _partsGvgCountDown->Init();

  _battleEndBase->SetActive(false);
  _battleEndBase->OnClick(
      this, [] { MVPManager::Inst().ChangeView(TransitionType::FadeMask, EUINames::UIGuildPreparation); });
}

// The panel to restore is chosen by _isBattle as it is now, not as it was when the picker opened,
// because the phase may have changed in between.
void GuildBattleView::ShowPickerClosed() {
  _isPickerOpen = false;
  _bottom.chatRect->SetActive(true);
  (_isBattle ? _bottom.battleObj : _bottom.intervalObj)->SetActive(true);
}

void GuildBattleView::ChangeTab(SkillCategory category) {
  // Has to come before the category changes, since SavePage stores the page under the current
  // category. Swapped, the old tab's page would be recorded for the new tab.
  SavePage();
  _skillCategory = category;
  UpdatePartyStatus();
  UpdateSkillActive();
}

void GuildBattleView::TurnSkillPage(int step) {
  PageScrollRect& scroll = *_bottom.skillScroll;
  const int count = scroll.GetPageMax();
  int page = scroll.GetPageNow() + step;
  // The pager takes the index round its pages, so the last page is followed by the first.
  if (page < 0) page = count - 1;
  if (page > count) page = 0;
  scroll.SetPageIndex(page, false);
  UpdateSkillActive();
}

void GuildBattleView::PressDynamis() {
  // Without a battle field, or when the player is not in it, self is null and dynamis counts as
  // off, leaving only the gauge check below.
  const MemberJson* self = _battleFieldJson ? _battleFieldJson->GetUser(_selfInfo.UserID) : nullptr;
  if (self && self->is_dynamis_mode != 0) return GVGNet().SendDynamisOff();
  // The gauge must be exactly full. The test for a maximum above 0 matters before any gauge is
  // known, when 0 of 0 would otherwise pass as full.
  if (_selfInfo.maxDynamisGauge > 0 && _selfInfo.realDynamisGauge == _selfInfo.maxDynamisGauge)
    GVGNet().SendDynamisOn();
}

void GuildBattleView::OpenGuardianPopup() {
  // Initialised on every opening because postID may have changed since InitUI, which passes 0. The
  // guardian list is added only once a battle field exists.
  _popupGuildGuardian->Init(_selfInfo.postID);
  if (_battleFieldJson) SetGuardianPopup(_battleFieldJson->ownGuild.guardian_list);
  _popupGuildGuardian->CallOpenPopup();
}

void GuildBattleView::OpenPartyPopup() {
  // Without a party list the popup still opens, with an empty one. Choosing a party only sends the
  // request; _selectedParty is not touched here.
  _popupGuildUnit->SetUnits(_unitName, _unitJsons.value_or(std::vector<UnitJson>{}), _selectedParty,
                            {this, [this](int party_no) { GVGNet().SendPartyChange(party_no); }});
  _popupGuildUnit->CallOpenPopup();
}

namespace {

/// Steps a panel to its next size, and gives its toggle the picture of that size.
int StepPanel(Node& panel, Image& toggle, int step, const std::array<PanelSize, 3>& sizes, const SpritePtr& open,
              const SpritePtr& close) {
  // The modulo leads from the last size back to the first, as from step 2 to (2 + 1) % 3 = 0.
  step = (step + 1) % static_cast<int>(sizes.size());
  // Stops a resize still under way, so that two quick taps do not leave two tweens pulling at the
  // same panel. The new step is returned at once, so each tap counts even if the motion never
  // finished.
  Tween::KillMotion(&panel);
  Tween::Resize(&panel, {panel.Size().x, sizes[step].height}, 0.1f);
  toggle.SetSprite(sizes[step].isOpenPicture ? open : close);
  return step;
}

}  // namespace

void GuildBattleView::ChangeChatSize() {
  _chatSize = StepPanel(*_bottom.chatRect, *_bottom.toggleButtonImage, _chatSize, CHAT_SIZES, OpenButton, CloseButton);
}

void GuildBattleView::ChangeSkillInfoSize() {
  _skillInfoSize = StepPanel(*_bottom.skillInfoRect, *_bottom.toggleButtonSkillInfoImage, _skillInfoSize,
                             SKILL_INFO_SIZES, OpenButton, CloseButton);
}

// The pointer leads into _unitJsons, so it must not be kept past a change of that list. If a party
// number occurs twice, the first entry wins.
GuildBattleView::UnitJson* GuildBattleView::GetActiveParty() {
  if (!_unitJsons) return nullptr;
  for (UnitJson& unit : *_unitJsons) {
    if (unit.party_no == _selectedParty) return &unit;
  }
  return nullptr;
}

void GuildBattleView::UpdatePartyStatus() {
  const UnitJson* party = GetActiveParty();
  // Without a party nothing is redrawn, not even the guardian tab, although its skills come from
  // the battle field. Tabs, slots and page stay as they were.
  if (!party) return;
  for (BottomButton* tab : {&_bottom.attackButton, &_bottom.supportButton, &_bottom.guardianButton})
    tab->SetButtonSelect(false, BlackBtn);

  static const std::vector<Events::ActiveSkillJson> NONE;
  // Stays on the empty list when the guardian tab finds no battle field, no guardian in use or no
  // matching entry, which leads to the branch without skills below.
  const std::vector<Events::ActiveSkillJson>* skills = &NONE;
  switch (_skillCategory) {
    case SkillCategory::Guardian: {
      _bottom.guardianButton.SetButtonSelect(true, WhiteBtn);
      if (!_battleFieldJson) break;
      const GuildJson& own = _battleFieldJson->ownGuild;
      // The guardian in use is matched by id to its entry in the guild's list, because the skills
      // are read from that entry.
      for (const GuardianListJson& entry : own.guardian_list) {
        if (own.guardian && entry.guardian_id == own.guardian->guardian_id) {
          skills = &entry.active_skills;
          break;
        }
      }
      break;
    }
    case SkillCategory::Support:
      _bottom.supportButton.SetButtonSelect(true, WhiteBtn);
      skills = &party->support_skills;
      break;
    case SkillCategory::Regular:
      _bottom.attackButton.SetButtonSelect(true, WhiteBtn);
      skills = &party->regular_skills;
      break;
  }
  // Runs only when the tab has really changed, so a redraw of the same tab does not hide the skill
  // being looked at.
  if (_skillCategory != _prevSkillCategory) {
    _prevSkillCategory = _skillCategory;
    HideSkill();
  }

  _bottom.noSkillText->SetActive(skills->empty());
  if (!skills->empty()) {
    // A list that exactly fills one page still has no second page to turn to, hence the strict
    // comparison.
    const bool hasPages = skills->size() > SLOTS_PER_PAGE;
    _bottom.leftButton->SetInteractable(hasPages);
    _bottom.rightButton->SetInteractable(hasPages);
    const bool isGuardian = _skillCategory == SkillCategory::Guardian;
    int pages = 0;
    for (int i = 0; i < static_cast<int>(skills->size()); ++i) {
      // With 5 slots to a page, for example, skill 7 would go to page 1, slot 2.
      const int page = i / SLOTS_PER_PAGE;
      const int slot = i % SLOTS_PER_PAGE;
      // The first skill of each page prepares that page. Pages are met in order, so a missing one
      // is always the next index and push_back puts it at exactly that position.
      if (slot == 0) {
        if (page < static_cast<int>(_partsGvgSkillSlots.size())) {
          _partsGvgSkillSlots[page]->SetActive(true);
        } else {
          Node& content = *_bottom.skillScrollContent;
          // A page object already under the content is taken over before a new one is created,
          // provided it has the component.
          Ref<PartsGvgSkillSlots> made =
              page < content.ChildCount() ? content.Child(page).GetComponent<PartsGvgSkillSlots>() : nullptr;
          if (!made) made = PartsGvgSkillSlots::Create(content);
          _partsGvgSkillSlots.push_back(made);
        }
        // A reused page may get fewer skills than it held before, and the loop touches only the
        // slots it fills.
        _partsGvgSkillSlots[page]->Reset();
        pages = page + 1;
      }
      const Events::ActiveSkillJson& skill = (*skills)[i];
      PartsGvgSkillSlots& row = *_partsGvgSkillSlots[page];
      if (isGuardian) {
        // The action captures its own copy of the skill, since the list it came from may be
        // replaced while the slot is still on screen. The index i counts through the whole list,
        // not the page, so it is unique within the tab. A guardian skill's cost is supplied by the
        // slot on tapping, while the other tabs use the skill's use_st.
        row.UpdateSkill(ESkillUseful::GUARDIAN, slot, skill, {this, [this, i, skill](GvgSkillSlot& tapped, int cost) {
                                                                SelectSkill(tapped, i, skill.characterID, skill.skillID,
                                                                            cost);
                                                              }});
      } else {
        row.UpdateGvGActiveSkill(ESkillUseful::GVG, slot, skill, {this, [this, i, skill](GvgSkillSlot& tapped) {
                                                                    SelectSkill(tapped, i, skill.characterID,
                                                                                skill.skillID, skill.use_st);
                                                                  }});
      }
    }
    // Removes pages left over from a longer list. At least one page remains, because this branch
    // runs only with skills.
    while (static_cast<int>(_partsGvgSkillSlots.size()) > pages) {
      if (_partsGvgSkillSlots.back()) _partsGvgSkillSlots.back()->GetNode().DestroyNow();
      _partsGvgSkillSlots.pop_back();
    }
    StandbySkill();
  } else {
    // A tab without skills shows none, rather than the slots of the tab before it.
    for (const Ref<PartsGvgSkillSlots>& page : _partsGvgSkillSlots)
      if (page) page->SetActive(false);
    _bottom.leftButton->SetInteractable(false);
    _bottom.rightButton->SetInteractable(false);
  }
  // Comes last because the page count must already reflect the rebuilt list.
  LoadPage();
}

// Returns a reference so that SavePage can write through it and LoadPage read from it, with one
// mapping from category to page for both.
int& GuildBattleView::RememberedPage() {
  switch (_skillCategory) {
    case SkillCategory::Support: return _supportSkillPage;
    case SkillCategory::Guardian: return _guardianSkillPage;
    case SkillCategory::Regular: break;
  }
  return _regularSkillPage;
}

void GuildBattleView::SavePage() { RememberedPage() = _bottom.skillScroll->GetPageNow(); }

void GuildBattleView::LoadPage() {
  const int page = RememberedPage();
  PageScrollRect& scroll = *_bottom.skillScroll;
  // The list may have become shorter since the page was saved. A remembered page 2 with only 2
  // pages left, 0 and 1, falls back to page 0, as does a pager without pages.
  scroll.TurnTo(page < scroll.GetPageMax() ? page : 0);
}

}  // namespace VL
