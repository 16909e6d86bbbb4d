#pragma once

#include <memory>
#include <vector>

#include "app/popup/PopupBaseFullScreen.h"
#include "character/Characters.h"
#include "engine/core/Math.h"
#include "player/records/PartyRecords.h"

namespace VL {

class EffectButton;
class PartsGvgActiveSkill;
class PartsGvgPassiveSkill;
class PartsOrganizeSelectCharacter;
class PartsSortButton;
class PopupSortCharacterListParam;
class ScrollObjectPool;
class Text;

/// The leader of an arena party: a dynamis character that no other party of the unit leads. A first tap on a card
/// focuses it, a second shows its level and the slots that it allows; OK sends the choice.
class PopupOrganizeGuildDynamis : public PopupBaseFullScreen {
 public:
  struct Item {
    Ref<Text> unitName;
    Ref<Text> partyName;
    Ref<Node> selectedEmpty;
    Ref<Node> selectedCharacterBase;
    Ref<Node> selectedCharacterPos;
    Ref<Node> selectedScrollContent;
    Ref<Text> regulerText;
    Ref<Text> activeSkillText;
    Ref<Text> passiveSkillText;
    Ref<ScrollObjectPool> scrollObjectPool;
    Ref<Node> span;
    Ref<Text> filterTitleText;
    Ref<Text> filterNumbersText;
  };
  using NextAction = Action<const std::shared_ptr<API::user_gvg_party>&>;

  static constexpr Vec2 ScrollItemSize{125, 470};

  static Ref<PopupOrganizeGuildDynamis> Create();

  /// For a party slot, whether or not the party exists yet. `nextCB` gets the party once the server has it.
  void Init(int unit_id, int party_id, int role, Action<> backCB, NextAction nextCB);
  void Init(const API::user_gvg_party& party_gvg, Action<> backCB, NextAction nextCB);

  int FocusedCharacter() const { return _characterID; }

 private:
  void Bind(Binder& children) override;
  void OnSorted(int now, int max, const Characters& characters);
  void ListScrollUpdate(const Characters& characters);
  PartsOrganizeSelectCharacter* VisibleCell(int character_id) const;
  void SelectCharacter(const CharacterPtr& character);
  void ShowDetails(const API::user_character& character);
  void UpdateFilterNumber(int now, int max);
  void OnOk();
  void SendParty(int unit_id, int party_id, int role, int dynamis_character_id, NextAction callback);

  Item _item;
  Ref<EffectButton> _backButton;
  Ref<EffectButton> _okButton;
  int _unitID = 0;
  int _partyID = 0;
  int _role = 0;
  int _characterID = 0;
  // The leader whose details are shown: a later single tap only moves the focus, so OK sends this one.
  int _confirmedID = 0;
  std::vector<int> _alreadySet;
  API::Records<API::user_gvg_party> _unitParties;
  Characters _candidates;
  Ref<PartsOrganizeSelectCharacter> _selected;
  Ref<PartsGvgPassiveSkill> _passiveSkill;
  Ref<PartsGvgActiveSkill> _dynamisSkill;
  Ref<PartsSortButton> _partsSortButton;
  std::shared_ptr<PopupSortCharacterListParam> _sortParam;
  Action<> _backCB;
  NextAction _nextCB;
};

}  // namespace VL
