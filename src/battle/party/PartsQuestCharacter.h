#pragma once

#include <array>

#include "app/PartsBase.h"
#include "engine/tween/Tween.h"
#include "player/combat/Roster.h"

namespace VL {

class EffectButton;
class Image;
class PartsSearchIcon;
class TensionSign;
class Text;
struct StatusEntry;

/// A party member's card: face, gauges, tension, and the buffs and ailments in force.
class PartsQuestCharacter : public PartsBase {
 public:
  /// Exchanges two members, each given by its category and slot number.
  using SortAction = Action<int, int, int, int>;

  static Ref<PartsQuestCharacter> Create(Node& parent);
  void Init(int partyId, int slotNo, int illustID, bool isSubCharactor, SortAction updateMemberList);

  void UpdateHp(int hp, int max_hp);
  void SetHpGauge(float rate);
  void UpdateStGauge(float stRate);
  void SetDynamisMode(bool isDynamisMode);
  void UpdateDynamisGauge(float dynamisGaugeRate);
  void UpdateTensionSign(float tension, float tension_max);
  /// More than two signs are paged through, reading the combatant afresh for each page.
  void SetStatusIcon(const CombatantPtr& param) { UpdateStatusIcon(param, 0); }

  void SetGuest(bool isGuest);
  bool IsGuest() const { return _isGuest; }
  bool IsDead() const { return _hpValue <= 0; }
  /// `PartySlot::MAIN` or `PartySlot::SUB`.
  int GetCategory() const;
  /// A greyed-out card takes no taps.
  void SetGrayOut(bool isEnable);
  /// The same, but only for a guest.
  void SetGuestGrayOut(bool isEnable);

  /// A tap then toggles the selection, and reports it with the party id.
  void SetSelectCharacterButton(Action<bool, int> charaClickEvent) { _charaClickEvent = std::move(charaClickEvent); }
  void SetRemoveCharacterButton() { _charaClickEvent = nullptr; }
  /// The frame follows only with `isMaskChange`.
  void SetSelectCharacter(bool isSelect, bool isMaskChange);
  /// -1 unless the card is selected.
  int GetSelectPartyId() const { return _isSelect ? _partyId : -1; }

  /// What a long press does. It is told whether this is a sub member.
  void SetSearchAction(Action<bool> searchAction) { _searchAction = std::move(searchAction); }
  const Action<bool>& GetSearchAction() const { return _searchAction; }

  SortAction UpdateMemberList;
  int _partyId = 0;
  int _slotNo = 0;
  int _hpValue = 0;
  bool _isSubCharactor = false;

 private:
  struct StateSlot {
    Ref<Image> background;
    Ref<Image> icon;
  };

  void Bind(Binder& children) override;
  void UpdateStatusIcon(const CombatantPtr& param, int index);
  static void SetStateIcon(const StateSlot& slot, const StatusEntry& entry);
  void ShowGuestMessage();
  void Tap();
  Task Search();
  void EndPress();

  Ref<Image> _characterBG;
  Ref<Image> _charaIcon;
  Ref<Node> _guestIcon;
  Ref<Image> _hpBase;
  Ref<Image> _hp;
  Ref<Image> _st;
  Ref<Text> _hpText;
  Ref<Image> _dynamisGauge;
  Ref<Image> _dynamisGaugeBg;
  Ref<TensionSign> _tensionSign;
  /// In the order in which they are filled.
  std::array<StateSlot, 2> _stateSlots;
  Ref<Node> _colorMask;
  Ref<Node> _guestMessage;
  Ref<Node> _selectImage;
  Ref<EffectButton> _buttonEvent;

  bool _isSelect = false;
  bool _isGuest = false;
  Action<bool, int> _charaClickEvent;
  Action<bool> _searchAction;
  Tween _statusPaging;
  Tween _guestMessageFade;
  TaskHandle _search;
  Ref<PartsSearchIcon> _searchIcon;
  bool _isLongTouch = false;
  bool _endedLongTouch = false;
};

}  // namespace VL
