/*
 * Drives the join button and the battle history shown for another guild. OfferJoining and
 * OfferCancelling each give the button a label and an action, and the callbacks of their requests
 * call the other one, so what the button currently does is kept in its listener and not in a
 * field. The history is dealt out to page parts that stay in partsGuildTopHistoryList and are
 * refilled by later calls of Init. Both Init methods use nodes that Bind has found, so Bind has to
 * come first.
 */
#include <fmt/format.h>

#include "app/popup/PopupDialogSmall.h"
#include "base/JP.h"
#include "base/Strings.h"
#include "engine/Ui.h"
#include "engine/text/Text.h"
#include "guild/GuildTopUtils.h"
#include "guild/record/PartsGuildTopHistory.h"
#include "guild/top/GuildTopView.h"
#include "net/APIManager.h"
#include "ui/EffectButton.h"
#include "ui/paging/PageScrollRect.h"

namespace VL {
namespace {

constexpr int RECORDS_PER_PAGE = 3;

enum JoinRequestStatus { NOT_OFFERED = 0, CAN_REQUEST = 1, REQUESTED = 2, INVITED = 3 };

void Relabel(const Ref<EffectButton>& button, const char* label) { button->SetLabel(label); }

/// The guild on display, as the join button needs it.
struct JoinTarget {
  Ref<EffectButton> button;
  std::string name;
  int guildID = 0;
  int autoJoin = 0;
};

// Declared ahead because the two functions refer to each other.
void OfferCancelling(const JoinTarget& target);

// Once a request has been sent the button withdraws it, and once withdrawn it asks again: its action follows its label.
void OfferJoining(const JoinTarget& target) {
  Relabel(target.button, JP::JoinRequest);
  // The target is captured by value, since the click comes after the reference passed in here has
  // ended.
  target.button->SetOnClick(target.button, [target] {
    // The first callback leads to the joined guild; the second, tied to the button, turns it into
    // the cancelling one.
    GuildTopUtils::CallUserRecruitDoJoinRequest(target.autoJoin, target.name, target.guildID,
                                                [](bool) { GuildTopUtils::ShowJoinedGuild(); },
                                                {target.button, [target](bool) { OfferCancelling(target); }});
  });
}

void OfferCancelling(const JoinTarget& target) {
  Relabel(target.button, JP::Requesting);
  target.button->SetOnClick(target.button, [target] {
    const Ref<PopupDialogSmall> dialog = PopupDialogSmall::Create();
    dialog->Init(
        "REQUEST", Strings::Format(JP::GuildTop_CancelJoinRequestText, target.name),
        {dialog,
         [dialog, target] {
           // The dialog stays open until the reply has come, and the button is switched back
           // before it closes.
           APIManager::Inst().SendUserRecruitCancelJoinRequestApi(target.guildID).Then(dialog, [dialog, target] {
             // The button can be gone by the time the reply arrives.
             if (target.button) OfferJoining(target);
             dialog->CloseAndDestroy();
           });
         }},
        {dialog, [dialog] { dialog->CloseAndDestroy(); }});
    dialog->CallOpenPopup();
  });
}

}  // namespace

void GuildTopView::OtherGuildData::Bind(Binder& children, const std::string& id) {
  GuildDataBase::Bind(children, id);
  children(joinRequestButton, id + "/joinRequestButton");
}

void GuildTopView::OtherGuildData::Init(GuildTopView& view, int joinRequestStatus) {
  GuildDataBase::Init(view);
  // Undoes an earlier Init: NOT_OFFERED may have hidden the button, and an old listener would
  // still act for the guild it captured.
  joinRequestButton->SetActive(true);
  joinRequestButton->RemoveAllListeners();
  const API::EventGuildIndex& guild = guildTopIndexParamData();
  const JoinTarget target{joinRequestButton, guild.guild.name, guild.guild.id, guild.guild_recruit.auto_join};
  switch (joinRequestStatus) {
    case NOT_OFFERED: joinRequestButton->SetActive(false); break;
    case CAN_REQUEST: OfferJoining(target); break;
    case REQUESTED: OfferCancelling(target); break;
    case INVITED:
      Relabel(joinRequestButton, JP::Join);
      joinRequestButton->SetOnClick(joinRequestButton, [target] {
        GuildTopUtils::CallUserAgreeInviteRequestButton(target.name, target.guildID);
      });
      break;
    default: break;
  }
}

void GuildTopView::OtherGuildTop::Bind(Binder& children) {
  children(obj, "otherGuildTop")(historyScrollRect, "historyScrollRect")(historyText, "historyText");
  children(historyRightArrowButton, "historyRightArrowButton")(historyLeftArrowButton, "historyLeftArrowButton");
  // Needs the scroll rect bound above; Init creates new pages under this node.
  content = &historyScrollRect->Content();
  guildData.Bind(children, "otherGuildData");
}

void GuildTopView::OtherGuildTop::Init(GuildTopView& view, bool isMyGuild,
                                       const std::vector<API::GuildBattleRecord>& guildBattleRecords) {
  historyScrollRect->ResetSiblingOrder();
  // Pages left over from a guild with a longer history stay hidden, as the loop below shows just
  // those it fills.
  for (const Ref<PartsGuildTopHistory>& page : partsGuildTopHistoryList) page->SetActive(false);
  const int count = static_cast<int>(guildBattleRecords.size());
  // Rounds up: 7 records give (7 + 2) / 3 = 3 pages. No records still give one empty page, which
  // also keeps the modulo in turn from dividing by zero.
  const int pages = std::max(1, (count + RECORDS_PER_PAGE - 1) / RECORDS_PER_PAGE);
  for (int i = 0; i < pages; ++i) {
    // The list grows by one part when it runs short, so index i exists below.
    if (i == std::ssize(partsGuildTopHistoryList)) {
      partsGuildTopHistoryList.push_back(Instantiate<PartsGuildTopHistory>("PartsGuildTopHistory", *content));
    }
    // Both ends are clamped to count: of 7 records the third page takes 6 up to 7, and an empty
    // history gives an empty range.
    const auto first = guildBattleRecords.begin() + std::min(count, i * RECORDS_PER_PAGE);
    const auto last = guildBattleRecords.begin() + std::min(count, (i + 1) * RECORDS_PER_PAGE);
    partsGuildTopHistoryList[i]->Init(*view._presenter, isMyGuild, {first, last});
    partsGuildTopHistoryList[i]->SetActive(true);
  }
  historyScrollRect->SetPageIndex(0, true);
  // Saved after the loop, so that the order includes the pages created in it.
  historyScrollRect->SaveSiblingOrderList();

  const int shownID = guildTopIndexParamData().guild.id;
  // A record counts as won when its result equals the shown guild's id.
  const auto wins = std::ranges::count(guildBattleRecords, shownID, &API::GuildBattleRecord::result);
  historyText->SetText(fmt::format("{}戦{}勝", count, wins));

  const bool paged = count > RECORDS_PER_PAGE;
  historyLeftArrowButton->SetActive(paged);
  historyRightArrowButton->SetActive(paged);
  const auto turn = [this, pages](int step) {
    const int now = historyScrollRect->GetPageNow();
    historyScrollRect->ResetSiblingOrder();
    // Adding pages keeps the sum from going negative: of 3 pages, one step left from page 0 gives
    // (0 - 1 + 3) % 3 = 2, the last page.
    historyScrollRect->SetPageIndex((now + step + pages) % pages, true);
  };
  historyLeftArrowButton->SetOnClick(&view, [turn] { turn(-1); });
  historyRightArrowButton->SetOnClick(&view, [turn] { turn(1); });
}

}  // namespace VL
