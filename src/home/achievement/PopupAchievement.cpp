/*
 * Shows the achievements of one tab page by page and has their rewards received. Init builds the
 * lists and opens the quest tab; a change of tab or page ends in SetItem, which recreates the
 * cells from the lists. A click on a cell or on the common button goes through ReceiveItem to the
 * server, and OnReceived brings lists, tab counts and cells up to date from the reply.
 */
#include "home/achievement/PopupAchievement.h"

#include "app/popup/PopupCommonSlide.h"
#include "app/screen/MVPManager.h"
#include "base/DictionaryExtension.h"
#include "engine/Ui.h"
#include "engine/input/ScrollView.h"
#include "home/achievement/PartsAchievement.h"
#include "master/DBManager.h"
#include "net/APIManager.h"
#include "ui/EffectButton.h"
#include "ui/paging/PageTurner.h"
#include "ui/tabs/TabData.h"

namespace VL {
namespace {
const RegisterComponent<PopupAchievement> REGISTRATION("PopupAchievement");
}  // namespace

void PopupAchievement::Bind(Binder& children) {
  using enum EAchievementTab;
  children(_tabs[QUEST], "questTab")(_tabs[CHARACTER], "charaTab")(_tabs[GUILD], "guildTab");
  children(_tabs[TOWN], "townTab")(_tabs[ETC], "etcTab");
  children(_list, "list")(_noData, "noData")(_pages, "pages")(_receiveButton, "receiveAllButton");
  _pages->turned.Add(this, &PopupAchievement::ShowPage);
  _receiveButton->OnClick(this, [this] { ReceiveItem(_lists.ReceivableIDs()); });
  children.Get<EffectButton>("backButton").OnClick(this, [this] { CloseAndDestroy(); });
}

void PopupAchievement::Init(const API::EventAchievementTop& eventAchievementTop) {
  PopupBaseFullScreen::Init();
  _lists = AchievementLists(eventAchievementTop);
  for (const auto& [tab, button] : _tabs) {
    button->Init(_lists.ReceivableCount(tab), {this, [this, tab] { SwitchTab(tab); }}, false);
  }
  // SwitchTab ignores the tab that is already current, so without this a repeated Init could leave
  // the old cells standing.
  _currentTab = EAchievementTab::INVALID;
  SwitchTab(EAchievementTab::QUEST);
}

void PopupAchievement::SwitchTab(EAchievementTab tab) {
  if (std::exchange(_currentTab, tab) == tab) return;
  for (const auto& [each, button] : _tabs) button->SetRaised(each == tab);
  _pages->Rewind();
  ShowPage();
}

// Scrolling is kept apart from SetItem because OnReceived calls SetItem alone, without sending the
// player back to the top.
void PopupAchievement::ShowPage() {
  SetItem();
  _list->ScrollToTop();
}

void PopupAchievement::SetItem() {
  const std::vector<AchievementLists::Entry> page = _pages->PageOf(_lists.Of(_currentTab));
  // This looks at all tabs, so the button can be active while the current tab has nothing to
  // receive.
  _receiveButton->SetInteractable(!_lists.ReceivableIDs().empty());
  _noData->SetActive(page.empty());
  _list->Content().DestroyChildren();
  for (const AchievementLists::Entry& entry : page) {
    Instantiate<PartsAchievement>("PartsAchievement", _list->Content())
        ->Init(entry, *DBManager::Inst().GetAchievement_ID(entry.id),
               {this, [this, id = entry.id] { ReceiveItem({id}); }});
  }
}

void PopupAchievement::ReceiveItem(const std::vector<int>& achievementIDs) {
  // The ids are copied into the callback, since the caller's vector may be gone when the reply
  // arrives.
  APIManager::Inst().SendAchievementReceiveApi(achievementIDs).Then(this, [this, achievementIDs](const Json& reply) {
    OnReceived(achievementIDs, reply);
  });
}

void PopupAchievement::OnReceived(std::vector<int> achievementIDs, const Json& reply) {
  // Refused ids stay receivable: for 3, 5 and 8 with 5 in `errors`, only 3 and 8 are marked.
  for (const Json& refused : SafeLoad<JsonList>(reply, "errors")) std::erase(achievementIDs, refused.get<int>());
  MVPManager::Inst().IsUpdateAP = true;
  _lists.MarkReceived(achievementIDs);
  for (const auto& [tab, button] : _tabs) button->SetNewCount(_lists.ReceivableCount(tab));
  SetItem();
  PopupCommonSlide::Show("報酬を受け取りました。");
}

}  // namespace VL
