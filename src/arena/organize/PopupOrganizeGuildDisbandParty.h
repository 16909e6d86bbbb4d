#pragma once

#include <vector>

#include "app/popup/PopupBaseSpread.h"

namespace VL {

class EffectButton;
class Image;
class Text;

/// The parties of the unit shown on the organiser, to tick for disbanding. The party that goes to the arena cannot be
/// ticked. OK hands the ticked ones to the organiser, in the order they were ticked.
class PopupOrganizeGuildDisbandParty : public PopupBaseSpread {
 public:
  static constexpr const char* CheckBoxPath = "Textures/common/button/check_box_{}";

  struct PartyInfo {
    Ref<EffectButton> obj;
    Ref<Image> characterImage;
    Ref<Text> partyName;
    Ref<Text> totalPower;
    Ref<Image> checkMark;
    Ref<Node> selectPartyBase;
    bool isSelect = false;

    void Bind(Node& row);
    void SetSelectAction(int partyIndex, Action<bool, int> selectAction);
  };

  static Ref<PopupOrganizeGuildDisbandParty> Create() { return Popup::Create<PopupOrganizeGuildDisbandParty>(); }

  void Init(int unitID, Action<int, const std::vector<int>&> disbandAction);
  const std::vector<int>& Ticked() const { return _selectPartyIDs; }

 private:
  void Bind(Binder& children) override;
  void OnTicked(bool isSelect, int partyId);

  int _selectUnitID = 0;
  std::vector<int> _selectPartyIDs;
  Ref<Text> _unitTitleText;
  Ref<Node> _partyBase;
  Ref<Node> _partyRow;
  std::vector<PartyInfo> _rows;
  Ref<EffectButton> _okButton;
  Ref<EffectButton> _canselButton;
};

}  // namespace VL
