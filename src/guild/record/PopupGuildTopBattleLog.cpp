/*
 * Shows the action log of one round in pages of lines, and keeps the window transparent until the
 * lines are laid out. `_data` holds the reply as it came, `actionLogList` the same lines in the
 * order shown, and pages are cut from the latter. A change of round, order or page goes through
 * SetPartsBattleLog, which refills pooled lines and starts the task that waits for them. Init has
 * to come before CallOpenPopup with a log, because it creates the page index used there.
 */
#include "guild/record/PopupGuildTopBattleLog.h"

#include <algorithm>

#include "base/Log.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/layout/Layout.h"
#include "engine/text/Text.h"
#include "engine/tween/Tween.h"
#include "net/APIManager.h"
#include "ui/ColorUtils.h"
#include "ui/EffectButton.h"
#include "ui/paging/PartsPageIndex.h"

namespace VL {
namespace {

const RegisterComponent<PartsGuildTopBattleLog> LINE_REGISTRATION("PartsGuildTopBattleLog");
const RegisterComponent<PopupGuildTopBattleLog> REGISTRATION("PopupGuildTopBattleLog");

constexpr float LINE_FADE = 0.1f;
// The round tabs, as the theme draws a tab and a lit one.
constexpr Color TAB_OFF_LABEL = ColorUtils::ToRGB(0x4e4343);
constexpr Color TAB_ON_OUTLINE = ColorUtils::ToRGB(0x0b1836);

}  // namespace

void PartsGuildTopBattleLog::Bind(Binder& children) {
  children(_objImage, "objImage")(_userName, "userName")(_dateText, "dateText")(_commentText, "commentText");
}

void PartsGuildTopBattleLog::Init(int myGuildID, const API::guild_battle_action_log::ActionLog& logData) {
  _objImage->LoadSprite(logData.guild_id == myGuildID ? "Textures/common/bg/record_bg_1"
                                                      : "Textures/common/bg/record_bg_2");
  _userName->SetText(logData.name);
  _dateText->SetText(logData.timestamp);
  _commentText->SetText(logData.message);
  // Lines are reused, so the flag from the last fill has to be cleared before the popup starts
  // waiting, or the old layout would count as ready.
  _isUpdate = false;
  GetNode().SetAlpha(0);
  StartTask(LayOut());
}

Task PartsGuildTopBattleLog::LayOut() {
  // The layout is rebuilt two frames after the texts were set. The line's alpha is still 0 then,
  // so its change of size is not seen.
  co_await EndOfFrame();
  co_await EndOfFrame();
  Layout::Rebuild(GetNode());
  Tween::Fade(GetNode(), 1, LINE_FADE);
  // Set when the fade starts, not when it ends: the popup waits for the layout only.
  _isUpdate = true;
}

void PopupGuildTopBattleLog::Bind(Binder& children) {
  children(_battleLogContent, "battleLogContent")(_pageParent, "pageParent")(_orderText, "orderText");
  children(_pageIndexButton1st, "pageIndexButton1st")(_pageIndexButton2nd, "pageIndexButton2nd");
  children(_pageIndexButton3rd, "pageIndexButton3rd")(_orderButton, "orderButton");
  _windowContent = &FramePart("windowItem");
  children.Get<EffectButton>("backButton").SetOnClick(this, [this] { CloseAndDestroy(); });
}

void PopupGuildTopBattleLog::Init() {
  PopupBaseFullScreen::Init();
  // RevealWhenLaidOut sets this back to 1 once the lines have their size.
  _windowContent->SetAlpha(0);
  if (!_pageBase) {
    _pageBase = Instantiate<PartsPageIndex>("PartsPageIndex", *_pageParent);
    _pageBase->Init(true);
  }
  _pageBase->SetPageActive(false, false);
}

void PopupGuildTopBattleLog::CallOpenPopup(int matchID, int myGuildID,
                                           const API::guild_battle_action_log& actionLogData) {
  PopupBaseFullScreen::CallOpenPopup();
  // Both ids are kept for later: the round tabs send the match id with their requests, and each
  // refill compares guild ids to choose a line's background.
  _matchID = matchID;
  _myGuildID = myGuildID;
  _data = actionLogData;
  actionLogList = _data.action_logs;
  // Caps the slice at one page without running past a short log: 45 lines give 20, and 7 give 7.
  const auto first = std::min<size_t>(PAGE_MAX_INDEX, actionLogList.size());
  SetPartsBattleLog(myGuildID, {actionLogList.begin(), actionLogList.begin() + first});
  _pageBase->SetPageActive(true, false);
  // RebuildPageIndex passes this position on to the page index, so it is read before that call.
  balloonPosX = _pageIndexButton1st->GetNode().WorldPosition().x;
  RebuildPageIndex();
  MarkRound(SET_ROUND_1ST);
  _pageIndexButton1st->SetOnClick(this, [this] { ShowRound(SET_ROUND_1ST, _pageIndexButton1st); });
  _pageIndexButton2nd->SetOnClick(this, [this] { ShowRound(SET_ROUND_2ND, _pageIndexButton2nd); });
  _pageIndexButton3rd->SetOnClick(this, [this] { ShowRound(SET_ROUND_3RD, _pageIndexButton3rd); });
  _orderButton->SetOnClick(this, &PopupGuildTopBattleLog::FlipOrder);
}

void PopupGuildTopBattleLog::ShowRound(int round, const Ref<EffectButton>& button) {
  // Only the position is taken at the tap. Lines, page index and lit tab wait for the reply, so
  // after a failed request they still show the earlier round.
  balloonPosX = button->GetNode().WorldPosition().x;
  APIManager::Inst()
      .SendGuildBattleActionLogApi(_matchID, round, 1)
      .Then(this,
            [this, round](const Json& reply) {
              _data = API::guild_battle_action_log(reply);
              actionLogList = _data.action_logs;
              SetPartsBattleLog(_myGuildID, actionLogList);
              RebuildPageIndex();
              MarkRound(round);
            })
      .OnFailure(this, [](const std::string& failure) { LogError("PopupGuildTopBattleLog", failure); });
}

void PopupGuildTopBattleLog::MarkRound(int round) {
  const std::pair<int, Ref<EffectButton>> tabs[] = {
      {SET_ROUND_1ST, _pageIndexButton1st}, {SET_ROUND_2ND, _pageIndexButton2nd}, {SET_ROUND_3RD, _pageIndexButton3rd}};
  for (const auto& [number, tab] : tabs) {
    const bool on = number == round;
    tab->MainTex()->LoadSprite(on ? "Skin/tab_on" : "Skin/tab");
    tab->InitTextColor(on ? Color::WHITE : TAB_OFF_LABEL);
    // Unlit tabs get the outline too, but disabled, which takes it off the tab that was lit
    // before.
    tab->ButtonText()->SetOutlines({TextOutline{.color = TAB_ON_OUTLINE, .width = 2, .enabled = on}});
  }
}

void PopupGuildTopBattleLog::FlipOrder() {
  isNormalOrder = !isNormalOrder;
  _orderText->SetText(isNormalOrder ? "最初から" : "最後から");
  _orderButton->SetLabel(isNormalOrder ? "▼" : "▲");
  // Starts again from the reply instead of reversing the shown list in place, so the order depends
  // on the flag alone, however often it is flipped.
  actionLogList = _data.action_logs;
  if (!isNormalOrder) std::ranges::reverse(actionLogList);
  SetPartsBattleLog(_myGuildID, actionLogList);
  RebuildPageIndex();
}

void PopupGuildTopBattleLog::RebuildPageIndex() {
  const int count = static_cast<int>(actionLogList.size());
  // Rounds up: 41 lines give (41 + 19) / 20 = 3 pages and 20 lines give 1. An empty log gives 0,
  // which is raised to 1.
  const int pages = std::max(1, (count + PAGE_MAX_INDEX - 1) / PAGE_MAX_INDEX);
  _pageBase->UpdatePage(balloonPosX, pages, {this, &PopupGuildTopBattleLog::ShowPage});
}

void PopupGuildTopBattleLog::ShowPage(int page) {
  // Pages count from 1. Page 3 of 45 lines runs from 40 to min(45, 60) = 45, and a page past the
  // end gives an empty slice, as both ends are clamped.
  const size_t first = std::min(actionLogList.size(), static_cast<size_t>(PAGE_MAX_INDEX * (page - 1)));
  const size_t last = std::min(actionLogList.size(), first + PAGE_MAX_INDEX);
  SetPartsBattleLog(_myGuildID, {actionLogList.begin() + first, actionLogList.begin() + last});
}

void PopupGuildTopBattleLog::SetPartsBattleLog(int myGuildID,
                                               const std::vector<API::guild_battle_action_log::ActionLog>& entries) {
  // Hiding every line first leaves those beyond the new entries inactive, and RevealWhenLaidOut
  // does not wait for inactive ones.
  for (const Ref<PartsGuildTopBattleLog>& part : partsBattleLogList) part->SetActive(false);
  for (size_t i = 0; i < entries.size(); ++i) {
    if (i == partsBattleLogList.size()) {
      partsBattleLogList.push_back(Instantiate<PartsGuildTopBattleLog>("PartsGuildTopBattleLog", *_battleLogContent));
    }
    const Ref<PartsGuildTopBattleLog>& part = partsBattleLogList[i];
    part->SetActive(true);
    part->Init(myGuildID, entries[i]);
    // Moving each line to the end in turn makes the order of the nodes match the order of the
    // entries.
    part->GetNode().SetAsLastSibling();
  }
  // Started after the loop, when the lines in use have cleared their flags; before it, the wait
  // could end on flags from the last fill.
  StartTask(RevealWhenLaidOut());
}

Task PopupGuildTopBattleLog::RevealWhenLaidOut() {
  // With no active line the condition holds at once, so an empty log still reveals the window.
  co_await Until{[this] {
    return std::ranges::none_of(partsBattleLogList, [](const Ref<PartsGuildTopBattleLog>& part) {
      return part->IsActive() && !part->IsUpdate();
    });
  }};
  // The container is rebuilt only now, because its size depends on lines that have just got
  // theirs.
  Layout::Rebuild(*_battleLogContent);
  _windowContent->SetAlpha(1);
}

}  // namespace VL
