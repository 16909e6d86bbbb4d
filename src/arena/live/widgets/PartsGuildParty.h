#pragma once

#include "app/PartsBase.h"
#include "arena/live/records/UnitJson.h"

namespace VL {

class EffectButton;
class Image;
class PopupSkillInformation;
class Text;

/// One party of the player's unit in the party popup: its side, its dynamis character and its values. A tap chooses
/// it; its information button shows its skills.
class PartsGuildParty : public PartsBase {
 public:
  static Ref<PartsGuildParty> Create(Node& parent);

  /// `selectAction` gets the party's number.
  void Init(const Events::UnitJson& unit, int selectedParty, Action<int> selectAction);
  /// Closes the skill information that the card opened, if any.
  void Finish();

  int PartyNo() const { return _unit.party_no; }
  bool IsSelected() const;

 private:
  void Bind(Binder& children) override;
  void OpenSkillInformation();

  Ref<EffectButton> _rootButton;
  Ref<Text> _unitName;
  Ref<Node> _selectLamp;
  Ref<Image> _side;
  Ref<Text> _sideText;
  Ref<Node> _selectFrame;
  Ref<Image> _leader;
  Ref<Text> _hpValue, _stValue, _atkValue, _matkValue, _defValue, _mdefValue;
  Ref<EffectButton> _infoButton;
  Events::UnitJson _unit;
  /// Made on the first tap of the information button.
  Ref<PopupSkillInformation> _popupSkillInformation;
};

}  // namespace VL
