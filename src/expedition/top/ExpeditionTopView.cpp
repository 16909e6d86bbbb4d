/*
 * Lists the player's expeditions on two tabs and leads from a chosen one to its map, through an
 * introduction scene if one is due. SetData wires the tabs and buttons, and SelectTab sets the
 * filter that SetTop reads when it fills the rows. SetTop also serves as the callback of the party
 * popup, so the flags on the rows follow each change made there. Rows and parties come from
 * UserDataManager, titles and classes from the master tables.
 */
#include "expedition/top/ExpeditionTopView.h"

#include "app/screen/MVPManager.h"
#include "engine/Ui.h"
#include "expedition/party/PopupExpeditionParty.h"
#include "expedition/top/ExpeditionTopModel.h"
#include "expedition/top/PartsExpeditionAddress.h"
#include "master/DBManager.h"
#include "net/APIManager.h"
#include "player/UserDataManager.h"
#include "ui/EffectButton.h"
#include "ui/PopupHelpWindow.h"
#include "ui/tabs/TabData.h"

namespace VL {
namespace {

/// The scenario category of expeditions.
constexpr int SCENARIO_EXPEDITION = 1;
/// The introduction among an expedition's scenes.
constexpr int TIMING_INTRODUCTION = 1;

void ShowMap(int expedition_id) { MVPManager::Inst().ChangeView(EUINames::UIExpeditionMap, expedition_id); }

/// The first scene whose timing is the introduction, or 0.
template <class Row>
int IntroductionOf(const Rows<Row>& rows) {
  for (const Row* row : rows) {
    if (row->timing == TIMING_INTRODUCTION) return row->id;
  }
  return 0;
}

}  // namespace

void ExpeditionTopView::Bind(Binder& children) {
  children(_top.obj, "list")(_top.scrollContent, "list/content")(_top.mainTab, "mainTab")(_top.eventTab, "eventTab");
  children(_partyButton, "partyButton");
}

void ExpeditionTopView::SetData(const ExpeditionTopModel& model) {
  if (!PopupHelpWindow::IsAlreadyRead(TUTORIAL_PAGE::EXPEDITION)) {
    PopupHelpWindow::Open(TUTORIAL_PAGE::EXPEDITION, "遠征について", false);
  }
  isMainExpedition = true;
  _top.mainTab->Init(0, {this, [this] { SelectTab(true); }}, true);
  _top.eventTab->Init(1, {this, [this] { SelectTab(false); }}, true);
  _partyButton->SetOnClick(this, &ExpeditionTopView::OpenParty);
  SetTop();
  SelectTab(model.isMainStart);
}

// The filter is set before SetTop, which reads it to choose the rows.
void ExpeditionTopView::SelectTab(bool isMain) {
  isMainExpedition = isMain;
  SetTop();
  _top.mainTab->SetTabSelect(isMain);
  _top.eventTab->SetTabSelect(!isMain);
}

void ExpeditionTopView::OpenParty() {
  const Ref<PopupExpeditionParty> popup = PopupExpeditionParty::Create();
  popup->Init("EXPEDITION PARTY", {this, &ExpeditionTopView::SetTop});
  popup->CallOpenPopup();
}

// Hides all rows, then reuses them from the front and creates one only when they run out. Safe to
// repeat at any time, as nothing is kept from the last pass but the row objects.
void ExpeditionTopView::SetTop() {
  for (const Ref<PartsExpeditionAddress>& row : _addresses) row->GetNode().SetActive(false);
  const UserDataManager& player = UserDataManager::Inst();
  int n = 0;
  for (const auto& expedition : player._user_expedition) {
    const StructExpedition* row = DBManager::Inst().GetExpedition_ID(expedition->id);
    // Without its master row an expedition can be neither drawn nor entered.
    if (!row) continue;
    // Whatever is not of the main class falls on the event tab, so requests and stories share it.
    const bool isMain = row->content_class_id == ToInt(EContentClass::MAIN);
    if (isMain != isMainExpedition) continue;

    if (std::ssize(_addresses) <= n) _addresses.push_back(PartsExpeditionAddress::Create(*_top.scrollContent));
    PartsExpeditionAddress& address = *_addresses[n];
    address.GetNode().SetActive(true);
    // Init removes the old flags, so it has to come before SetParty. The index n counts only rows
    // shown: if the second of three expeditions is on the other tab, the others get 0 and 1, and
    // their picture bands stay successive.
    address.Init(n, expedition->id, {this, &ExpeditionTopView::OnSelect});
    for (const auto& party : player._user_expedition_party_member) {
      // A party keeps its flag until its results are received, even if it is already due back.
      if (party->expedition_id == expedition->id && party->is_received == 0) address.SetParty(party->party_id);
    }
    ++n;
  }
}

void ExpeditionTopView::OnSelect(int expedition_id) {
  const auto expedition = UserDataManager::Inst().GetExpedition(expedition_id);
  const StructExpedition* row = DBManager::Inst().GetExpedition_ID(expedition_id);
  if (!expedition || !row) return;

  // Zero means that there is no scene to play: the expedition was read before, its class is
  // neither request nor story, or no scene has the introduction timing.
  int scenarioID = 0;
  if (expedition->is_read == 0) {
    const DBManager& master = DBManager::Inst();
    if (row->content_class_id == ToInt(EContentClass::REQUEST)) {
      scenarioID = IntroductionOf(master.GetScenarioRequestExpedition_ExpeditionID(expedition_id));
    } else if (row->content_class_id == ToInt(EContentClass::STORY)) {
      scenarioID = IntroductionOf(master.GetScenarioCharacterExpedition_ExpeditionID(expedition_id));
    }
  }
  if (scenarioID == 0) return ShowMap(expedition_id);

  // The read request is sent only once the scene has ended, and the map opens on its reply. A
  // scene broken off before that leaves is_read at 0, so it is offered again.
  MVPManager::Inst().CallScenario(
      SCENARIO_EXPEDITION, row->content_class_id, scenarioID, true,
      {this, [this, expedition_id] {
         APIManager::Inst().SendExpeditionReadApi(expedition_id).Then(this, [expedition_id](const Json&) {
           ShowMap(expedition_id);
         });
       }});
}

}  // namespace VL
