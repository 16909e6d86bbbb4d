/*
 * Runs the unit organiser from the player data store: UpdateUnit redraws the title, buttons and
 * party cards of one page, and the choose, copy and disband calls run it again once they succeed.
 * Pages count from 0 but units and parties from 1, so page 0 is unit 1 and card 0 is party 1.
 * SetData wires the buttons and draws the first page. SetSelect turns the same cards into choices
 * for the arena and back.
 */
#include "arena/organize/OrganizeGuildView.h"

#include <fmt/format.h>

#include "app/popup/PopupDialogSmall.h"
#include "app/screen/MVPManager.h"
#include "arena/organize/ArenaUnits.h"
#include "arena/organize/OrganizeGuildModel.h"
#include "arena/organize/PartsGuildPartyLight.h"
#include "arena/organize/PopupOrganizeGuildCopyParty.h"
#include "arena/organize/PopupOrganizeGuildDisbandParty.h"
#include "assets/AssetManager.h"
#include "base/Log.h"
#include "boot/PopupNameEdit.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "net/APIManager.h"
#include "player/UserDataManager.h"
#include "ui/EffectButton.h"
#include "ui/paging/PageScrollRectReuse.h"
#include "ui/paging/PageScrollTipsReuse.h"

namespace VL {
namespace {

constexpr Color SELECTING_TINT{0.5f, 0.5f, 0.5f};
constexpr const char* SELECT_LABEL = "出撃PARTYを選ぶ";
constexpr const char* SELECTING_LABEL = "選ぶのをやめる";

}  // namespace

void OrganizeGuildView::Bind(Binder& children) {
  children(_selectButton, "selectButton")(_disbandButton, "disbandButton")(_copyButton, "copyButton");
  children(_scrollRect, "scrollRect")(_scrollTips, "scrollTips")(_returnButton, "returnButton")(_black, "black");
  children(_unitBG, "unitBG")(_unitTitleText, "unitTitleText")(_selectUnit, "selectUnit");
  children(_unitTitleEditButton, "unitTitleEditButton")(_unitBaseTrans, "unitBaseTrans");
}

void OrganizeGuildView::SetData(const OrganizeGuildModel&) {
  _disbandButton->SetOnClick(this, &OrganizeGuildView::Disband);
  _copyButton->SetOnClick(this, &OrganizeGuildView::Copy);
  _returnButton->SetOnClick(this, [] { MVPManager::Inst().ChangeView(TransitionType::Fade, EUINames::UIMypage); });
  _selectButton->SetOnClick(this, [this] { SetSelect(!_isSelect); });
  _unitTitleEditButton->SetOnClick(this, &OrganizeGuildView::Rename);

  // The pages and the tips share UpdateUnit as their callback, so a page is drawn the same way
  // whichever of them led to it.
  _scrollRect->Init(0, MaxUnitNum, {this, &OrganizeGuildView::UpdateUnit});
  _scrollTips->AddTipsButton({this, &OrganizeGuildView::UpdateUnit});
  _scrollTips->SetChangeSpriteCondition({this, &OrganizeGuildView::ChangeTipsSprite},
                                        AssetManager::LoadSprite("Textures/ui/organize/guild/selected_mark_2"));
  // Drawing page 0 here also takes `_unitPageNum` off its initial -1, from which the button
  // handlers would work out unit 0.
  UpdateUnit(0);
}

bool OrganizeGuildView::ChangeTipsSprite(int index) const {
  const auto unit = ArenaUnits::FindUnit(index + 1);
  return unit && unit->is_select == 1;
}

void OrganizeGuildView::UpdateUnit(int num) {
  _unitPageNum = num;
  const int unitId = num + 1;
  const auto unit = ArenaUnits::FindUnit(unitId);
  _unitTitleText->SetText(ArenaUnits::UnitName(unitId));
  _selectUnit->SetActive(unit && unit->is_select == 1);

  UserDataManager& player = UserDataManager::Inst();
  const auto parties = player.GetGVGParty(unitId);
  // A party record whose leader id is 0 does not count as led, so a unit holding only such records
  // can be neither chosen from nor disbanded.
  const auto led = std::ranges::count_if(parties, [](const auto& party) { return party->dynamis_character_id != 0; });
  _selectButton->SetInteractable(led >= 1);
  _disbandButton->SetInteractable(led >= 1);
  const auto leaders = std::ssize(player.GetCharacters(UserDataManager::DYNAMIS_CHARACTERS));

  for (int i = 0; i < MaxPartyNum; ++i) {
    // The three cards are made on the first update and refilled for whichever page comes next.
    if (std::ssize(_partsGuildPartyLight) <= i)
      _partsGuildPartyLight.push_back(PartsGuildPartyLight::Create(*_unitBaseTrans));
    PartsGuildPartyLight& card = *_partsGuildPartyLight[i];
    // The page number is read when the refresh runs, so it redraws the page shown then, not the
    // one for which the card was filled.
    const Action<> refresh{this, [this] { UpdateUnit(_unitPageNum); }};
    if (const auto party = player.GetGVGParty(unitId, i + 1)) {
      card.Init(unitId, i + 1, party, refresh);
      card.SetEnable(true);
    } else {
      // Owning 2 leaders who both lead here locks the third slot, while owning 3 or more keeps an
      // empty slot open. Owning none locks the empty slots too when no party is led, as 0 equals
      // 0.
      card.Init(unitId, i + 1, refresh);
      // Every character who can lead leads a party of this unit already.
      card.SetEnable(!(led == leaders && leaders < MaxPartyNum));
    }
  }
  _scrollTips->SetTips(_scrollRect->GetPageNow(), _scrollRect->GetPageMax());
}

void OrganizeGuildView::SetSelect(bool isSelect) {
  _isSelect = isSelect;
  _black->SetActive(isSelect);
  _unitBG->SetColor(isSelect ? SELECTING_TINT : Color::WHITE);
  _scrollRect->SetEnabled(!isSelect);
  _selectButton->SetLabel(isSelect ? SELECTING_LABEL : SELECT_LABEL);
  const int unitId = _unitPageNum + 1;
  for (int i = 0; i < std::ssize(_partsGuildPartyLight); ++i) {
    PartsGuildPartyLight& card = *_partsGuildPartyLight[i];
    if (!isSelect) {
      card.SetEnable(true);
      // An empty callback gives the tap back to the card's own flow.
      card.SetSelect({});
      continue;
    }
    const auto party = UserDataManager::Inst().GetGVGParty(unitId, i + 1);
    // A slot without a party, or with a leader id of 0, cannot go to the arena: its card is
    // disabled and gets no callback.
    const bool canChoose = party && party->dynamis_character_id != 0;
    card.SetEnable(canChoose);
    card.SetSelect(canChoose ? Action<>{this, [this, i] { ChooseParty(i + 1); }} : Action<>{});
  }
}

// On failure the message is only logged and the choosing mode stays on, so the player can tap
// again or leave it with the button.
void OrganizeGuildView::ChooseParty(int partyId) {
  APIManager::Inst()
      .SendGuildBattleUnitSelectApi(_unitPageNum + 1, partyId)
      .Then(this,
            [this] {
              // The sender's merge has moved the choice to this unit.
              SetSelect(false);
              // This comes after SetSelect(false), which enables every card; the redraw then
              // applies each slot's own lock again and moves the chosen mark.
              UpdateUnit(_unitPageNum);
            })
      .OnFailure(this, [](const std::string& message) { LogError(message); });
}

void OrganizeGuildView::Rename() {
  const Ref<PopupNameEdit> popup = PopupNameEdit::Create();
  // The popup hands back the new name, which goes straight into the title without a redraw of the
  // page.
  popup->InitGuildUnitName(_unitPageNum + 1,
                           {this, [this](const std::string& name) { _unitTitleText->SetText(name); }});
  popup->CallOpenPopup();
}

void OrganizeGuildView::Copy() {
  const auto unit = ArenaUnits::FindUnit(_unitPageNum + 1);
  // The unit that holds the party chosen for the arena may not be overwritten, so the copy ends
  // here with a message.
  if (unit && unit->is_select == 1) {
    PopupDialogSmall::Tell("WARNING", "選択中PARTYがある場合コピー出来ません。");
    return;
  }
  const Ref<PopupOrganizeGuildCopyParty> popup = PopupOrganizeGuildCopyParty::Create();
  popup->Init(_unitPageNum + 1,
              {this, [this, popup](int baseUnitID, int sourceUnitID) {
                 // The popup gives the target first, but the call takes the source first. Copying
                 // unit 3 over unit 1 arrives as (1, 3) and is sent as (3, 1).
                 APIManager::Inst().SendGuildBattleUnitCopyApi(sourceUnitID, baseUnitID).Then(this, [this, popup] {
                   // The sender's merge has replaced the unit's parties.
                   UpdateUnit(_unitPageNum);
                   // The player may have cancelled the popup before the answer came, hence the
                   // test.
                   if (popup) popup->CloseAndDestroy();
                 });
               }});
  popup->CallOpenPopup();
}

void OrganizeGuildView::Disband() {
  if (!ArenaUnits::FindUnit(_unitPageNum + 1)) {
    PopupDialogSmall::Tell("WARNING", "解散するUNITがありません。");
    return;
  }
  const Ref<PopupOrganizeGuildDisbandParty> popup = PopupOrganizeGuildDisbandParty::Create();
  popup->Init(_unitPageNum + 1,
              {this, [this, popup](int unitId, const std::vector<int>& partyIds) {
                 APIManager::Inst().SendGuildBattlePartyDisbandApi(unitId, partyIds).Then(this, [this] {
                   // The sender's merge has removed the parties.
                   UpdateUnit(_unitPageNum);
                 });
                 // Unlike the copy popup, this one closes as soon as the request is sent, without
                 // waiting for the answer.
                 if (popup) popup->CloseAndDestroy();
               }});
  popup->CallOpenPopup();
}

}  // namespace VL
