#pragma once

#include <vector>

#include "app/popup/PopupBaseSpread.h"
#include "net/replies/EventGuildMemoryStoneBoxTop.h"

namespace VL {

class EffectButton;
class Image;
class PartsGuildTopSelectMemoryStone;
class PartsInput;
class Text;

/// Puts one piece of one of the player's memory stones into the guild's box, with a short word. Each piece that can be
/// given is a card, sorted by arrival or by rarity.
class PopupGuildTopSendMemoryStone : public PopupBaseSpread {
 public:
  using ListData = API::EventGuildMemoryStoneBoxTop::ListData;

  static Ref<PopupGuildTopSendMemoryStone> Create() { return Popup::Create<PopupGuildTopSendMemoryStone>(); }

  /// `okButtonAction` gets the new entry of the box once the server has it.
  void Init(const std::vector<API::user_memory_stone>& userMemoryStones, Action<ListData> okButtonAction,
            Action<> cancelButtonAction);

 private:
  struct ButtonData {
    Ref<EffectButton> _sortButton;
    Ref<Image> _sortButtonImage;
    Ref<Text> _sortButtonText;
    /// Shown with the chosen picture.
    bool isSelected = false;
  };

  void Bind(Binder& children) override;
  void MakeCards(const std::vector<API::user_memory_stone>& stones);
  void ApplyOrder(ButtonData& button, const std::vector<Ref<PartsGuildTopSelectMemoryStone>>& cards);
  void SortByArrival();
  void SortByRarity();
  void OnCardTapped(const Ref<PartsGuildTopSelectMemoryStone>& card);
  void Give();

  std::vector<Ref<PartsGuildTopSelectMemoryStone>> guildTopSelectMemoryStoneList;
  int _selectChapterID = 0;
  Action<ListData> _okButtonAction;
  Action<> _cancelButtonAction;

  ButtonData _sortArrivalButton;
  ButtonData _sortRarityButton;
  Ref<EffectButton> _okButton;
  Ref<EffectButton> _cancelButton;
  Ref<EffectButton> _editButton;
  Ref<Node> _memoryStoneContent;
  Ref<Node> _noItemBase;
  Ref<Node> _itemIconBase;
  Ref<Image> _itemImage;
  Ref<Text> _messageText;
  Ref<Node> _giveNoneText;
  Ref<PartsInput> _partsInput;
};

}  // namespace VL
