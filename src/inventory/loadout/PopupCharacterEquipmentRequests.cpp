/*
 * Handles the page's buttons and their requests. A proposal only changes the pending loadout,
 * while Decide and RemoveAll send ids through Store, which reloads the loadout once the request
 * has succeeded. Back sends nothing, so choices not yet decided are dropped with the page.
 */
#include <fmt/format.h>

#include "app/popup/PopupCommonSlide.h"
#include "app/popup/PopupDialogSmall.h"
#include "base/DictionaryExtension.h"
#include "base/JP.h"
#include "inventory/loadout/PopupCharacterEquipment.h"
#include "net/APIManager.h"

namespace VL {

void PopupCharacterEquipment::Back() {
  _closeAction();
  CloseAndDestroy();
}

void PopupCharacterEquipment::RequestProposal() {
  const auto send = [this] {
    APIManager::Inst()
        .SendCharacterEquipOutApi(_loadout.CharacterID())
        .Then(this, &PopupCharacterEquipment::TakeProposal);
  };
  PopupDialogSmall::Ask("AUTO SELECT", "おすすめの装備を編成します。", {this, send});
}

void PopupCharacterEquipment::TakeProposal(const Json& reply) {
  for (const EEquipmentType type : EQUIPMENT_TYPES) {
    _loadout.Propose(type, SafeLoad<std::vector<int>>(reply, fmt::format("user_{}_ids", KindName(type))));
  }
  for (const Slot slot : _loadout.Slots()) UpdateSlotIcon(slot);
  UpdateCharacterDetailData();
  // The current kind is passed as the one being left, so the candidates are gathered anew while
  // the list keeps its position.
  SetEquipmentIcon(_currentSlot.type);
}

void PopupCharacterEquipment::RemoveAll() {
  const auto send = [this] {
    // Five zeros, one for each place in the request, where 0 means no piece.
    Store(std::vector<int>(PendingLoadout::MAX_EQUIPMENT_NUM), JP::EquipmentRemoveMessage,
          {this, &PopupCharacterEquipment::InitEquipmentIcon});
  };
  PopupDialogSmall::Ask("CONFIRM", "装備を全て解除してもよろしいですか？", {this, send});
}

void PopupCharacterEquipment::Decide() {
  const auto send = [this] { Store(_loadout.ToRequest(), JP::EquipmentChangeMessage, {}); };
  if (_loadout.TakesFromOthers()) {
    PopupDialogSmall::Ask("ATTENTION", JP::CharacterEquipment_OtherCharaAttentionRemoveText, {this, send});
  } else {
    send();
  }
}

void PopupCharacterEquipment::Store(const std::vector<int>& pieceIDs, const char* notice, Action<> redraw) {
  APIManager::Inst().SendCharacterEquipApi(_loadout.CharacterID(), pieceIDs).Then(this, [this, notice, redraw] {
    // The loadout is read anew before redraw runs, since redraw draws from it. The notice is kept
    // as a bare pointer, so its text must outlive the request.
    _loadout = PendingLoadout(_loadout.CharacterID());
    redraw();
    UpdateCharacterDetailData();
    PopupCommonSlide::Show(notice);
  });
}

}  // namespace VL
