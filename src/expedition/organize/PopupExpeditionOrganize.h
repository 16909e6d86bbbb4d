#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/popup/PopupBaseFullScreen.h"
#include "character/Characters.h"
#include "engine/core/Math.h"

namespace VL {

class EffectButton;
class Image;
class MemberFaceIcon;
class PartsOrganizeSelectCharacter;
class PartsSortButton;
class PopupSortCharacterListParam;
class ScrollObjectPool;
class Text;
struct StructExpeditionSquarePattern;

/// Forms the party that goes to one square: the characters who may go, the members in slot order, the party's power,
/// the square's bonuses and what this dispatch is expected to add to its progress. Up to three more places can be
/// bought for this dispatch only, and the server can pick the members.
class PopupExpeditionOrganize : public PopupBaseFullScreen {
 public:
  struct Item {
    Ref<Image> partyIcon;
    Ref<Text> partyName;
    Ref<Text> totalPower;
    Ref<Node> selected;
    Ref<Node> selectMemberFrame;
    Ref<Text> selectedMembersNum;
    Ref<Text> progressPrevText;
    Ref<Text> progressNextText;
    Ref<Node> speciesNoneText;
    std::array<Ref<Image>, 3> speciesIcon;
    Ref<Node> gaugePrev;
    Ref<Node> gaugeNext;
    Ref<ScrollObjectPool> scrollObjectPool;
    Ref<MemberFaceIcon> memberFaceIcon;
    Ref<Node> span;
    Ref<Text> filterTitleText;
    Ref<Text> filterNumbersText;
  };

  static constexpr Vec2 ScrollItemSize{125, 470};
  static constexpr int ExtendMaxNum = 3;
  static constexpr int REGULAR_SLOTS = 5;

  static Ref<PopupExpeditionOrganize> Create();

  /// `backCB` runs when the player leaves, `nextCB` with the members once the party is on its way.
  void Init(int partyID, const std::vector<std::string>& patternIDs, int infoID, int expeditionID, int x, int y,
            int term, Action<> backCB, Action<const std::vector<int>&> nextCB);

  void ListScrollUpdate(const Characters& paramList);
  void UpdateMember();
  void InitAddress();
  void SetNextProgress(int totalPower);
  void RemoveFocus();
  void SelectCharacter(int character_id);
  void SelectMember(int character_id);
  void UpdateFilterNumber(int now, int max);
  void SendParty(int partyID, int expeditionID, int x, int y, int term, Action<const std::vector<int>&> callback);

  const std::vector<int>& Members() const { return _selectedCharacter; }

 private:
  void Bind(Binder& children) override;
  void OnSorted(int now, int max, const Characters& characters);
  void MarkCell(PartsOrganizeSelectCharacter& cell) const;
  PartsOrganizeSelectCharacter* VisibleCell(int character_id) const;
  void SetMemberRow(bool extendable);
  void OpenExtension();
  void OnBack();
  void OpenAuto();
  void HideMemberFrame();
  /// A focused member loses the focus when the members are replaced all together.
  void ForgetMemberFocus();

  Item _item;
  Ref<EffectButton> _backButton;
  Ref<EffectButton> _okButton;
  Ref<EffectButton> _disbandButton;
  Ref<EffectButton> _autoButton;

  int _partyID = 0;
  int _expeditionID = 0;
  int _x = 0;
  int _y = 0;
  int _term = 0;
  int _infoID = 0;
  std::vector<std::string> _patternIDs;
  const StructExpeditionSquarePattern* _pattern = nullptr;
  /// What has the focus: 0 nothing, 1 a character of the list, 2 a member.
  int _side = 0;
  int _characterID = 0;
  int _regulerNum = REGULAR_SLOTS;
  int _addSlot = 0;
  int _nowProgress = 0;
  std::vector<int> _selectedCharacter;
  std::vector<int> _alreadySet;
  Characters _candidates;
  bool _isEdit = false;
  Action<> _backCB;
  Action<const std::vector<int>&> _nextCB;
  Ref<PartsSortButton> _partsSortButton;
  std::shared_ptr<PopupSortCharacterListParam> _sortParam;
  static inline int GaugeWidth = -1;
};

}  // namespace VL
