/*
 * Draws an expedition's map as a square grid of slots and leads the player from a tapped slot to a
 * dispatched party. SetData stores the expedition's id, and UpdateList rebuilds the screen from
 * master data and the player's records. A tap on a slot runs CreateConfirm, then CreateTermSelect,
 * then CreateOrganize, each handing its values on to the next through callbacks. After a dispatch
 * UpdateList runs again, so the map shows the new state.
 */
#include "expedition/map/ExpeditionMapView.h"

#include <fmt/format.h>

#include "app/popup/PopupCommonSlide.h"
#include "app/screen/MVPManager.h"
#include "base/Log.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/layout/GridLayout.h"
#include "engine/text/Text.h"
#include "expedition/dispatch/PartsExpeditionConfirm.h"
#include "expedition/dispatch/PopupExpeditionTermSelect.h"
#include "expedition/map/ExpeditionMapModel.h"
#include "expedition/map/PartsExpeditionMapSlot.h"
#include "expedition/organize/PopupExpeditionOrganize.h"
#include "expedition/party/PopupExpeditionParty.h"
#include "master/DBManager.h"
#include "master/ExStructs.h"
#include "player/UserDataManager.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

/// The start marks of a map.
constexpr int START_POINT = 2;

constexpr Color PROGRESS_TEXT_OFF{0.25f, 0.136f, 0.023f};
constexpr Color PROGRESS_TEXT_ON{0.98f, 0.95f, 0.88f};

// Picks the layout table by the map's side length. Other sizes than 3, 4 and 5 give null, on which
// UpdateList logs and stops.
const std::array<int, 5>* LayoutOf(int size, const std::array<int, 5>& three, const std::array<int, 5>& four,
                                   const std::array<int, 5>& five) {
  switch (size) {
    case 3: return &three;
    case 4: return &four;
    case 5: return &five;
    default: return nullptr;
  }
}

}  // namespace

void ExpeditionMapView::Bind(Binder& children) {
  children(_bg, "background")(_map.obj, "map")(_map.addressNameText, "map/title")(_partyButton, "partyButton");
  children(_map.progressButton, "map/progressButton")(_map.progressButtonImage, "map/progressButton")(
      _map.progressButtonText, "map/progressButton/label");
  // The grid layout and the background image are on the same node, so slots created under the
  // image are laid out by the grid.
  children(_map.mapTableGrid, "map/table")(_map.mapTableBG, "map/table");
}

void ExpeditionMapView::Init(BPresenter& presenter) {
  BView::Init(presenter);
  // Hidden until UpdateList turns it on, so that no unfilled map is seen.
  _map.obj->SetActive(false);
}

void ExpeditionMapView::SetData(const ExpeditionMapModel& model) {
  _partyButton->SetOnClick(this, &ExpeditionMapView::OpenParty);
  _expeditionID = model.MAP_ID;
  UpdateList();
}

void ExpeditionMapView::OpenParty() {
  const Ref<PopupExpeditionParty> popup = PopupExpeditionParty::Create();
  // The party popup gets UpdateList as its callback, so that changes made there can reach the map.
  popup->Init("EXPEDITION PARTY", {this, &ExpeditionMapView::UpdateList});
  popup->CallOpenPopup();
}

// Can be run any number of times: slots from earlier runs are used again, and everything else is
// read afresh from the master data and the player's records.
void ExpeditionMapView::UpdateList() {
  _map.obj->SetActive(true);
  const DBManager& master = DBManager::Inst();
  const StructExpedition* expedition = master.GetExpedition_ID(_expeditionID);
  if (!expedition) return LogError(fmt::format("no expedition {}", _expeditionID));
  _bg->LoadSprite(fmt::format("Textures/bg/Scenario/{}", expedition->bg_img_id));
  _map.addressNameText->SetText(expedition->expedition_title_name);

  _mapSize = expedition->size;
  const std::array<int, 5>* layout = LayoutOf(_mapSize, MapTable3, MapTable4, MapTable5);
  if (!layout) return LogError("critical error.");
  // The backgrounds are numbered from 1, so sizes 3, 4 and 5 use map_bg_1, map_bg_2 and map_bg_3.
  _map.mapTableBG->LoadSprite(fmt::format("Textures/ui/expedition/map_bg_{}", _mapSize - 2));
  GridLayout& grid = *_map.mapTableGrid;
  grid.SetColumns(_mapSize);
  // A layout holds, in order, the first two padding values, the side of a square cell, and the
  // horizontal and vertical spacing.
  grid.SetPadding(Insets{static_cast<float>((*layout)[0]), static_cast<float>((*layout)[1]), 0, 0});
  grid.SetCellSize({static_cast<float>((*layout)[2]), static_cast<float>((*layout)[2])});
  grid.SetSpacing(Vec2{static_cast<float>((*layout)[3]), static_cast<float>((*layout)[4])});

  // Slots are never removed from _slots. After a map of size 5, a map of size 3 uses the first 9
  // of the 25, and the other 16 stay hidden.
  for (const Ref<PartsExpeditionMapSlot>& slot : _slots) slot->GetNode().SetActive(false);
  const UserDataManager& player = UserDataManager::Inst();
  const Rows<StructExpeditionSquare> squares = master.GetExpeditionSquare_ID(_expeditionID);
  const auto record = player.GetExpedition(_expeditionID);
  // Coordinates on the map start at 1, so 0, 0 matches no square if the expedition has no start
  // mark.
  int startX = 0;
  int startY = 0;
  for (const StructExpeditionStartPoint* point : master.GetExpeditionStartPoint_ID(_expeditionID)) {
    // Only rows of this category count, and the first one found wins.
    if (point->category != START_POINT) continue;
    startX = point->x;
    startY = point->y;
    break;
  }

  for (int y = 1; y <= _mapSize; ++y) {
    for (int x = 1; x <= _mapSize; ++x) {
      // Slots are stored row by row: on a map of size 4, x = 2 and y = 3 give 1 + 4 * 2 = 9. As i
      // grows by one each time, at most one slot is missing, and push_back puts it at index i.
      const int i = (x - 1) + _mapSize * (y - 1);
      if (std::ssize(_slots) <= i) _slots.push_back(PartsExpeditionMapSlot::Create(_map.mapTableBG->GetNode()));
      PartsExpeditionMapSlot& slot = *_slots[i];
      slot.Init(x, y);
      // Without a record of the player for this expedition, a slot gets its coordinates but no
      // information and no tap callback.
      if (!record) continue;

      Patterns ptnIDs = ExStructExpeditionSquare::GetPatternID(squares, x, y);
      int progress = 0;
      const auto opened = std::ranges::find_if(record->squares, [&](const auto& s) { return s.x == x && s.y == y; });
      if (opened != record->squares.end()) {
        progress = opened->progress;
      } else {
        // A square that is not in the player's record passes no patterns and a progress of 0, even
        // if the master data names patterns for it.
        ptnIDs.clear();
      }
      // The callback keeps its own copies of the patterns and progress, since both are locals of
      // this loop and the tap comes later.
      slot.SetInfo(ptnIDs, startX, startY, progress, {this, [this, ptnIDs, progress](int map_x, int map_y) {
                                                        CreateConfirm(ptnIDs, map_x, map_y, progress);
                                                      }});
      for (const auto& party : player._user_expedition_party_member) {
        // A party still counts as being on the square until its result is received.
        if (party->expedition_id == _expeditionID && party->x == x && party->y == y && party->is_received == 0) {
          slot.SetParty(party->party_id);
        }
      }
    }
  }

  // Each redraw goes back to the normal display. This comes after the loop so that newly created
  // slots are switched as well.
  _isCompleteDisplay = false;
  SetCompleteEnables();
  _map.progressButton->SetOnClick(this, [this] {
    _isCompleteDisplay = !_isCompleteDisplay;
    SetCompleteEnables();
  });
}

void ExpeditionMapView::SetCompleteEnables() {
  _map.progressButtonImage->LoadSprite(_isCompleteDisplay ? "Textures/ui/expedition/progress_btn_4"
                                                          : "Textures/ui/expedition/progress_btn_3");
  _map.progressButtonText->SetColor(_isCompleteDisplay ? PROGRESS_TEXT_ON : PROGRESS_TEXT_OFF);
  for (const Ref<PartsExpeditionMapSlot>& slot : _slots) slot->SetCompleteEnable(_isCompleteDisplay);
}

void ExpeditionMapView::CreateConfirm(const Patterns& ptnIDs, int map_x, int map_y, int progress) {
  // One confirm part is created at the first tap and opened again with new values for later ones.
  if (!_partsExpeditionConfirm) _partsExpeditionConfirm = PartsExpeditionConfirm::Create();
  const int infoID =
      ExStructExpeditionSquare::GetInfoID(DBManager::Inst().GetExpeditionSquare_ID(_expeditionID), map_x, map_y);
  _partsExpeditionConfirm->Open(progress, ptnIDs, infoID,
                                {this, [this, ptnIDs, infoID, map_x, map_y, progress](int term) {
                                   // The term received here is the square's own; the next popup
                                   // starts from it.
                                   CreateTermSelect(ptnIDs, infoID, map_x, map_y, progress, term);
                                 }});
}

void ExpeditionMapView::CreateTermSelect(const Patterns& ptnIDs, int infoID, int map_x, int map_y, int progress,
                                         int term) {
  const Ref<PopupExpeditionTermSelect> popup = PopupExpeditionTermSelect::Create();
  // `chosen` replaces `term` from here on, while the other values pass through unchanged so that
  // the organize step can open this popup again.
  popup->Init(progress, term, {this, [this, ptnIDs, infoID, map_x, map_y, progress](int chosen) {
                                 CreateOrganize(ptnIDs, infoID, map_x, map_y, progress, chosen);
                               }});
  popup->CallOpenPopup();
}

void ExpeditionMapView::CreateOrganize(const Patterns& ptnIDs, int infoID, int map_x, int map_y, int progress,
                                       int term) {
  const int partyID = UserDataManager::Inst().GetExpeditionPartyID(_expeditionID);
  const Ref<PopupExpeditionOrganize> popup = PopupExpeditionOrganize::Create();
  // Of the two callbacks, the first goes back to the term selection and the second runs after the
  // dispatch. Both close this popup before doing anything else.
  popup->Init(partyID, ptnIDs, infoID, _expeditionID, map_x, map_y, term,
              {this,
               [this, popup, ptnIDs, infoID, map_x, map_y, progress, term] {
                 if (popup) popup->CallClosePopup();
                 // Back to the term that was chosen, not the square's own.
                 CreateTermSelect(ptnIDs, infoID, map_x, map_y, progress, term);
               }},
              {this, [this, popup](const std::vector<int>&) {
                 if (popup) popup->CallClosePopup();
                 // Redraws the map so that the party just sent appears on its square.
                 UpdateList();
                 PopupCommonSlide::Show("遠征に出発しました。");
               }});
  popup->CallOpenPopup();
}

}  // namespace VL
