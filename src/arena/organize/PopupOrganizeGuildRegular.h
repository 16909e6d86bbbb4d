#pragma once

#include <memory>
#include <vector>

#include "app/popup/PopupBaseFullScreen.h"
#include "character/Characters.h"
#include "engine/core/Math.h"
#include "master/Enums.h"
#include "player/records/PartyRecords.h"

namespace VL {

class EffectButton;
class Image;
class MemberFaceIcon;
class PartsOrganizeSelectCharacter;
class PartsSortButton;
class PopupSortCharacterListParam;
class ScrollObjectPool;
class ScrollView;
class Text;

/// The regular members of one arena party: free regular characters, up to the leader's limit. A first tap focuses a
/// card or a face and shows its arena skills, a second adds or removes it. OK saves the members, DISBAND empties the
/// party, AUTO asks the server for a proposal. The opener closes the popup from its two actions.
class PopupOrganizeGuildRegular : public PopupBaseFullScreen {
 public:
  struct Item {
    Ref<Text> unitName;
    Ref<Text> partyName;
    Ref<MemberFaceIcon> memberFaceIcon;
    Ref<ScrollView> selectScrollView;
    Ref<EffectButton> leftArrowButton;
    Ref<EffectButton> rightArrowButton;
    Ref<Node> selected;
    Ref<Node> selectMemberFrameBase;
    Ref<Node> selectRemoveArrowBase;
    Ref<Text> selectedMembersNum;
    Ref<Text> skillInfoTitleText;
    Ref<Node> activeSkills;
    Ref<Node> passiveSkills;
    Ref<Node> skill;
    Ref<Node> activeSkillText;
    Ref<Node> passiveSkillText;
    Ref<Node> passiveSkillTitle;
    Ref<Node> skillPrompt;
    Ref<ScrollObjectPool> scrollObjectPool;
    Ref<Node> span;
    Ref<Text> filterTitleText;
    Ref<Text> filterNumbersText;
    /// Says where regular characters come from while the player has none to offer.
    Ref<Node> noCandidateText;
  };

  static constexpr Vec2 ScrollItemSize{125, 470};

  static Ref<PopupOrganizeGuildRegular> Create();

  void Init(const std::shared_ptr<API::user_gvg_party>& partyDB,
            const API::Records<API::user_gvg_party_member>& memberDB, int regulerNum, Action<> backCB, Action<> nextCB);

  void SelectCharacter(int character_id);
  void SelectMember(int character_id);
  void ScrollDetailRect(bool isLeft);

  const std::vector<int>& Members() const { return _selectedCharacter; }
  int FocusSide() const { return _side; }
  int FocusedCharacter() const { return _characterID; }

 private:
  void Bind(Binder& children) override;
  void OnSorted(int now, int max, const Characters& characters);
  void ListScrollUpdate(const Characters& characters);
  PartsOrganizeSelectCharacter* VisibleCell(int character_id) const;
  void UpdateMember();
  void InitSkill();
  void RemoveFocus();
  void SetSelectMemberFrame(bool isActive, bool isRemove, int characterID);
  void SetSkill(int character_id);
  bool AddSkill(ESkillUseful kind, Node& container, int skillId, int level);
  static void SetSkillDetail(Node& row, int iconType, std::string_view name, int level);
  void UpdateFilterNumber(int now, int max);
  void SendParty();
  void Disband();
  void OpenAuto();

  Item _item;
  Ref<EffectButton> _backButton;
  Ref<EffectButton> _okButton;
  Ref<EffectButton> _disbandButton;
  Ref<EffectButton> _autoButton;

  std::shared_ptr<API::user_gvg_party> _partyDB;
  int _regulerNum = 0;
  std::vector<int> _selectedCharacter;
  std::vector<int> _alreadySet;
  /// What has the focus: 0 nothing, 1 a card of the list, 2 a member's face.
  int _side = 0;
  int _characterID = 0;
  Characters _candidates;
  std::shared_ptr<PopupSortCharacterListParam> _sortParam;
  Ref<PartsSortButton> _partsSortButton;
  Action<> _backCB;
  Action<> _nextCB;
};

}  // namespace VL
