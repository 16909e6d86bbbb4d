/*
 * Runs the guild's stone box from a local copy of the server's reply. Open requests the data and
 * creates the popup in the reply; Init stores it, wires the buttons, shows the notices and draws
 * page 1. Takes, withdrawals and gifts come back through OnTaken and OnGiven, which edit the copy
 * instead of asking again and then have UpdateView redraw the page from it. OnScreenReloaded
 * fetches fresh data into the same popup.
 */
#include "guild/stone/PopupGuildTopChangeMemoryStone.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/screen/MVPManager.h"
#include "base/DictionaryExtension.h"
#include "engine/Ui.h"
#include "engine/input/ScrollView.h"
#include "engine/text/Text.h"
#include "engine/tween/Tween.h"
#include "guild/GuildOpeners.h"
#include "guild/stone/PartsGuildTopChangeMemoryStone.h"
#include "guild/stone/PartsGuildTopMemoryStoneHistory.h"
#include "guild/stone/PopupGuildTopMemoryStoneHistory.h"
#include "guild/stone/PopupGuildTopSendMemoryStone.h"
#include "guild/top/GuildTopView.h"
#include "master/DBManager.h"
#include "net/APIManager.h"
#include "ui/EffectButton.h"
#include "ui/PopupHelpWindow.h"

namespace VL {
namespace {

const RegisterComponent<PopupGuildTopChangeMemoryStone> REGISTRATION("PopupGuildTopChangeMemoryStone");

using HelpPage = PopupHelpWindow::TUTORIAL_PAGE;
using ListData = API::EventGuildMemoryStoneBoxTop::ListData;
using ReceivedListData = API::EventGuildMemoryStoneBoxTop::ReceivedListData;

constexpr char HELP_TITLE[] = "カケラについて";
constexpr float NOTICE_STAY = 10;
constexpr float NOTICE_FADE = 0.2f;

const GuildOpeners::Register BOX(GuildOpener::MemoryStoneBox,
                                 [](const GuildOpeners::Request&) { PopupGuildTopChangeMemoryStone::Open(); });

}  // namespace

void PopupGuildTopChangeMemoryStone::Open() {
  // No popup exists yet to own the request, so it is tied to MVPManager.
  APIManager::Inst().SendGuildMemoryStoneBoxTopApi().Then(&MVPManager::Inst(), [](const Json& reply) {
    const Ref<PopupGuildTopChangeMemoryStone> box = Create();
    box->Init(API::EventGuildMemoryStoneBoxTop(reply));
    box->CallOpenPopup();
  });
}

void PopupGuildTopChangeMemoryStone::Bind(Binder& children) {
  children(_memoryStoneRect, "stoneScroll")(_memoryStoneConent, "stoneScroll/content")(_receiveNumText,
                                                                                       "receiveNumText");
  children(_noEntryText, "noEntryText")(_helpButton, "helpButton")(_historyButton, "historyButton");
  children(_sendButton, "sendButton")(_backButton, "backButton")(_prevButton, "prevButton")(_nextButton, "nextButton");
  std::vector<Ref<Node>> notices;
  children(notices, "unreadMessage");
  // The layout decides how many notices there can be; clearing first keeps a second Bind from
  // doubling them.
  _unreadMessageBase.clear();
  for (const Ref<Node>& notice : notices) {
    _unreadMessageBase.push_back(
        {notice, notice->GetComponent<EffectButton>(), notice->Find("text")->GetComponent<Text>()});
  }
}

int PopupGuildTopChangeMemoryStone::GetMaxPageNum(int maxCount) {
  // Rounds up: 10 entries give 19 / 10 = 1 page, 11 give 20 / 10 = 2. An empty box still has one
  // page.
  return std::max(1, (maxCount + MaxDisplayNumber - 1) / MaxDisplayNumber);
}

void PopupGuildTopChangeMemoryStone::Init(API::EventGuildMemoryStoneBoxTop eventGuildMemoryStoneBoxTop) {
  PopupBaseFullScreen::Init(WINDOW_TYPE::Normal);
  _helpButton->SetOnClick(this, [] { PopupHelpWindow::Open(HelpPage::MEMORY_PIECE, HELP_TITLE, true); });
  // Init also runs after a screen reload, so the page goes back to 1. The data and page count must
  // be in place before ShowNotices and UpdateView, which read them.
  _currentPage = 1;
  _eventGuildMemoryStoneBoxTop = std::move(eventGuildMemoryStoneBoxTop);
  _maxPage = GetMaxPageNum(static_cast<int>(_eventGuildMemoryStoneBoxTop.list.size()));
  _backButton->SetOnClick(this, [this] { CloseAndDestroy(); });
  _historyButton->SetOnClick(this, &PopupGuildTopChangeMemoryStone::OpenHistory);
  _sendButton->SetOnClick(this, &PopupGuildTopChangeMemoryStone::OpenSend);
  ShowNotices();
  _prevButton->SetOnClick(this, [this] {
    const int page = std::max(1, _currentPage - 1);
    if (page != _currentPage) {
      _currentPage = page;
      UpdateView();
    }
  });
  _nextButton->SetOnClick(this, [this] {
    const int page = std::min(_currentPage + 1, _maxPage);
    if (page != _currentPage) {
      _currentPage = page;
      UpdateView();
    }
  });
  UpdateView();
}

void PopupGuildTopChangeMemoryStone::CallOpenPopup(Action<> openCompleteAction) {
  // The base opens first, so the help window comes up after the box.
  PopupBaseFullScreen::CallOpenPopup(std::move(openCompleteAction));
  if (!PopupHelpWindow::IsAlreadyRead(HelpPage::MEMORY_PIECE))
    PopupHelpWindow::Open(HelpPage::MEMORY_PIECE, HELP_TITLE, false);
}

void PopupGuildTopChangeMemoryStone::ShowNotices() {
  const std::vector<ReceivedListData>& received = _eventGuildMemoryStoneBoxTop.received_list;
  for (size_t i = 0; i < _unreadMessageBase.size(); ++i) {
    const Notice& notice = _unreadMessageBase[i];
    // Init can run again while a fade is still waiting; left alive, it would fade the renewed
    // notice too early.
    Tween::KillFade(notice.obj);
    if (i >= received.size()) {
      notice.obj->SetActive(false);
      continue;
    }
    notice.obj->SetActive(true);
    notice.obj->SetAlpha(1);
    notice.text->SetText(PartsGuildTopMemoryStoneHistory::HandOverText(received[i]));
    Tween::Fade(notice.obj, 0, NOTICE_FADE).SetDelay(NOTICE_STAY);
    const Ref<Node> obj = notice.obj;
    // A tap cancels the ten-second wait, so that only one fade runs, and then hides the notice
    // once it is gone.
    notice.button->SetOnClick(this, [obj] {
      Tween::KillFade(obj);
      Tween::Fade(obj, 0, NOTICE_FADE).OnComplete(obj, [obj] { obj->SetActive(false); });
    });
  }
}

void PopupGuildTopChangeMemoryStone::UpdateView() {
  for (const Ref<PartsGuildTopChangeMemoryStone>& part : partsList) part->SetActive(false);
  const std::vector<ListData>& list = _eventGuildMemoryStoneBoxTop.list;
  const int pages = GetMaxPageNum(static_cast<int>(list.size()));
  // Taking the only entry on the last page removes that page: with 11 entries on page 2, one fewer
  // gives 1 page, and page 2 becomes 1.
  if (pages < _maxPage) _currentPage = std::max(1, std::min(_currentPage, pages));
  _maxPage = pages;
  _receiveNumText->SetText(
      fmt::format("{} / {}", _eventGuildMemoryStoneBoxTop.give, _eventGuildMemoryStoneBoxTop.take));
  _prevButton->SetInteractable(_currentPage > 1);
  _nextButton->SetInteractable(_currentPage < _maxPage);

  // Both ends are held within the list: with 23 entries, page 3 starts at 20 and stops at 23,
  // leaving seven parts hidden below.
  const size_t first = std::min(list.size(), static_cast<size_t>(MaxDisplayNumber * (_currentPage - 1)));
  memoryStoneRangeList.assign(list.begin() + first, list.begin() + std::min(list.size(), first + MaxDisplayNumber));
  // `give` counts what the player has taken and `take` how many they may: 2 / 3 allows one more, 3
  // / 3 disables the take buttons.
  const bool isTake = _eventGuildMemoryStoneBoxTop.give < _eventGuildMemoryStoneBoxTop.take;
  for (int i = 0; i < MaxDisplayNumber; ++i) {
    // Parts are created once and then reused; moving each one to the end in turn keeps the display
    // order equal to the index.
    if (i == std::ssize(partsList)) {
      partsList.push_back(
          Instantiate<PartsGuildTopChangeMemoryStone>("PartsGuildTopChangeMemoryStone", *_memoryStoneConent));
      partsList.back()->GetNode().SetName("entry" + std::to_string(i + 1));
    }
    const Ref<PartsGuildTopChangeMemoryStone>& part = partsList[i];
    part->SetActive(true);
    part->GetNode().SetAsLastSibling();
    if (i < std::ssize(memoryStoneRangeList)) {
      part->Init(GuildTopView::guildTopIndexParamData().guild_members, isTake, memoryStoneRangeList[i],
                 {this, [this, i](int takeNum) { OnTaken(i, takeNum); }});
    } else {
      part->SetActive(false);
    }
  }
  _noEntryText->SetActive(list.empty());
  _memoryStoneRect->ScrollToTop();
}

void PopupGuildTopChangeMemoryStone::OnTaken(int position, int takeNum) {
  _eventGuildMemoryStoneBoxTop.give += takeNum;
  std::vector<ListData>& list = _eventGuildMemoryStoneBoxTop.list;
  // Found before UpdateView, which may change the page: position 3 on page 2 is index 10 * 1 + 3 =
  // 13 of the whole list.
  const size_t index = static_cast<size_t>(MaxDisplayNumber * (_currentPage - 1) + position);
  if (index < list.size()) list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
  UpdateView();
}

void PopupGuildTopChangeMemoryStone::OpenHistory() {
  APIManager::Inst().SendGuildMemoryStoneBoxHistoryApi().Then(this, [](const Json& reply) {
    std::vector<ReceivedListData> entries;
    for (const Json& entry : SafeLoad<JsonList>(reply, "list")) entries.emplace_back(entry);
    const Ref<PopupGuildTopMemoryStoneHistory> history = PopupGuildTopMemoryStoneHistory::Create();
    history->Init(std::move(entries));
    history->CallOpenPopup();
  });
}

void PopupGuildTopChangeMemoryStone::OpenSend() {
  _sendPopup = PopupGuildTopSendMemoryStone::Create();
  // The counts come from the local copy, so a piece given earlier no longer has a card.
  _sendPopup->Init(_eventGuildMemoryStoneBoxTop.user_memory_stone, {this, &PopupGuildTopChangeMemoryStone::OnGiven},
                   {this, [this] { _sendPopup->CloseAndDestroy(); }});
  _sendPopup->CallOpenPopup();
}

void PopupGuildTopChangeMemoryStone::OnGiven(const ListData& addData) {
  auto& stones = _eventGuildMemoryStoneBoxTop.user_memory_stone;
  const auto stone = std::ranges::find(stones, addData.quest_chapter_id, &API::user_memory_stone::quest_chapter_id);
  if (stone != stones.end()) stone->amount_fragment_give -= 1;
  _eventGuildMemoryStoneBoxTop.list.push_back(addData);
  // Giving a piece earns one more take up to the limit: with `max_take` 5, 4 becomes 5 and 5 stays
  // 5.
  _eventGuildMemoryStoneBoxTop.take =
      std::min(_eventGuildMemoryStoneBoxTop.take + 1, _eventGuildMemoryStoneBoxTop.max_take);
  UpdateView();
  _sendPopup->CloseAndDestroy();
}

void PopupGuildTopChangeMemoryStone::OnScreenReloaded() {
  APIManager::Inst().SendGuildMemoryStoneBoxTopApi().Then(this, [this](const Json& reply) {
    Init(API::EventGuildMemoryStoneBoxTop(reply));
    CallOpenPopup();
  });
}

}  // namespace VL
