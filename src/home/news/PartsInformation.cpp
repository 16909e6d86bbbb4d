/*
 * Fills one news row from an entry or a feed and carries out what a click on it leads to. Both
 * `Init` overloads go through `InitInner` and then attach their own click handler. An entry runs
 * `OpenEntry`, which reports the reading to the server and opens the detail popup from the reply.
 * A feed runs `OpenFeed`, which looks up its destination in the master data and either offers the
 * mastership or asks before changing the page. The popup that holds the row learns of the results
 * through the stored callbacks.
 */
#include "home/news/PartsInformation.h"

#include "app/popup/PopupDialogSmall.h"
#include "app/screen/MVPManager.h"
#include "base/DictionaryExtension.h"
#include "base/JP.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "engine/Ui.h"
#include "home/HomeLinks.h"
#include "home/gift/PopupPresentBox.h"
#include "home/menu/PopupMenu.h"
#include "home/news/PartsInfoHeading.h"
#include "home/news/PopupInformation.h"
#include "home/news/PopupInformationDetail.h"
#include "master/DBManager.h"
#include "net/APIManager.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

const RegisterComponent<PartsInformation> REGISTRATION("PartsInformation");

constexpr const char* DELEGATION_TITLE = "MASTER CHANGE";

struct Delegation {
  int kind;
  const char* question;
  const char* declined;
};

// `OfferMastership` searches this table by `kind`: 2 selects the second pair of texts, and a kind
// without an element here is refused.
constexpr Delegation DELEGATIONS[] = {
    {1, JP::GuildTop_PostMasterAcceptText, JP::GuildTop_PostMasterRejectText},
    {2, JP::GuildTop_PostMasterAcceptNoLoginText, JP::GuildTop_PostMasterRejectNoLoginText}};

}  // namespace

void PartsInformation::Bind(Binder& children) { children(_objButton, ".")(_newIcon, "new")(_heading, "heading"); }

void PartsInformation::InitInner(int id, std::string_view title, const std::optional<DateTime>& date, bool isRead,
                                 EInfomationCategory infoCategory) {
  _informationID = id;
  _ribbon = InfoRibbon::Of(infoCategory);
  _heading->Set(_ribbon, date, title);
  _newIcon->SetActive(!isRead);
  // Old handlers are dropped here, so `InitInner` has to run before `OnClick`; the other way round
  // the row would lose its click.
  _objButton->RemoveAllListeners();
}

void PartsInformation::Init(std::shared_ptr<const News> news, const News::Information& entry, Action<int> openCB) {
  _news = std::move(news);
  _openCB = std::move(openCB);
  InitInner(entry.id, entry.title, entry.begin_at, entry.is_read, static_cast<EInfomationCategory>(entry.category));
  // An entry of type 9 (`Feeds`) still shows its heading, but returns before a click handler is
  // attached.
  if (entry.type == static_cast<int>(PopupInformation::TabType::Feeds)) return LogWarning("feeds type");
  _objButton->OnClick(this, &PartsInformation::CallOpenInformationDetail);
}

void PartsInformation::Init(const News::Feed& feedData, Action<> deleteFeedsAction, Action<> closeInfoPopup) {
  _deleteFeedsAction = std::move(deleteFeedsAction);
  _closeInfoPopup = std::move(closeInfoPopup);
  InitInner(feedData.id, feedData.message, feedData.created_at, false, EInfomationCategory::Other);
  _objButton->OnClick(this, &PartsInformation::OpenFeed);
}

void PartsInformation::UpdateNewIcon(int updateID, bool isRead) {
  if (updateID == _informationID) _newIcon->SetActive(!isRead);
}

void PartsInformation::OpenEntry(int id) {
  APIManager::Inst().SendInformationReadApi(id).Then(this, [this, id](const Json& reply) {
    // Searches for the `id` passed in rather than `_informationID`, because links in the detail
    // popup come back here with other ids. An id that the list lacks opens nothing and is not
    // reported to `_openCB`.
    const auto entry = std::ranges::find(_news->information_list, id, &News::Information::id);
    if (entry == _news->information_list.end()) return;
    const Ref<PopupInformationDetail> detail = PopupInformationDetail::Create();
    // An entry reached by a link wears its own label, not that of the row it was reached from.
    const InfoRibbon ribbon = InfoRibbon::Of(static_cast<EInfomationCategory>(entry->category));
    // Handing over `OpenEntry` itself lets links chain from entry to entry, with a read request
    // for each.
    detail->Init(*entry, SafeLoad<std::string>(reply, "text"), ribbon, {this, &PartsInformation::OpenEntry});
    detail->CallOpenPopup();
    _openCB(id);
  });
}

void PartsInformation::OpenFeed() {
  const StructInformationFeed* feed = DBManager::Inst().GetInformationFeed_ID(_informationID);
  if (!feed) return;
  // A destination that parses as a number is a kind of mastership offer; other text needs the
  // player's consent to change the page.
  if (const std::optional<int> kind = Strings::TryParseInt(feed->destination)) {
    if (!OfferMastership(*kind)) return;
  } else {
    PopupDialogSmall::Ask("PAGE TRANSITION", "選択した画面に移動します。\nよろしいですか？",
                          {this, [this, feed] { GoToDestination(*feed); }});
  }
  // Reached once a dialog is up, whatever the player answers later; an unknown kind has returned
  // above and keeps its icon. The count on the tab does not depend on this icon.
  _newIcon->SetActive(false);
}

void PartsInformation::GoToDestination(const StructInformationFeed& feed) {
  using enum EInformationDestinationDetail;
  switch (static_cast<EInformationDestinationDetail>(feed.detail)) {
    case PresentBox: PopupPresentBox::Open(); break;
    case Achievement: PopupMenu::CallOpenAchievement(); break;
    case GuildInvitation:
    case GuildPost:
    case GuildRecord:
    case GuildApproval: MVPManager::Inst().CallGuildDestination(feed.detail); break;
    // Returns past `_closeInfoPopup`, which the other cases run after opening their target.
    default: return HomeLinks::OpenScreen(feed.destination);
  }
  _closeInfoPopup();
}

bool PartsInformation::OfferMastership(int kind) {
  const Delegation* offer = std::ranges::find(DELEGATIONS, kind, &Delegation::kind);
  if (offer == std::end(DELEGATIONS)) return false;

  // The question stays open until the server has taken the answer, so that a failure can be answered again.
  const Ref<PopupDialogSmall> dialog = PopupDialogSmall::Create();
  // Builds one button's action as a chain: the click sends the request, the reply closes the
  // question, and closing it destroys the dialog and shows the outcome, which is given
  // `_deleteFeedsAction`.
  const auto answer = [this, dialog](APIRequest& (APIManager::*send)(), const char* outcome) {
    const Action<> tell(this, [this, dialog, outcome] {
      dialog->GetNode().DestroyNow();
      PopupDialogSmall::Tell(DELEGATION_TITLE, outcome, _deleteFeedsAction);
    });
    const Action<> close(dialog, [dialog, tell] { dialog->CallClosePopup(tell); });
    return Action<>(this, [send, close] { (APIManager::Inst().*send)().Then(close); });
  };
  dialog->Init(DELEGATION_TITLE, offer->question,
               answer(&APIManager::SendGuildPostAcceptMasterDelegation, JP::GuildTop_PostMasterText),
               answer(&APIManager::SendGuildPostRejectMasterDelegationApi, offer->declined));
  dialog->CallOpenPopup();
  return true;
}

}  // namespace VL
