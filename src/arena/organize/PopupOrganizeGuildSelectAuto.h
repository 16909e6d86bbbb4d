#pragma once

#include <array>
#include <map>

#include "app/popup/PopupBaseSpread.h"

namespace VL {

class EffectButton;

/// What an automatic fill of an arena party should stress. It only hands the chosen type (1 to 4) to its caller, which
/// sends the request and closes the popup once the reply is in.
class PopupOrganizeGuildSelectAuto : public PopupBaseSpread {
 public:
  enum class SelectType { Reguler = 0, ActiveSkill = 1, PassiveSkill = 2 };

  static constexpr const char* BtnWhite = "Textures/common/button/square_btn_1";
  static constexpr const char* BtnBlue = "Textures/common/button/square_btn_3";
  /// The captions of each list; a caption's type is its place from 1.
  static const std::array<const char*, 4> RegulerType;
  static const std::array<const char*, 4> ActiveSkillType;
  static const std::array<const char*, 4> PassiveSkillType;

  static Ref<PopupOrganizeGuildSelectAuto> Create() { return Popup::Create<PopupOrganizeGuildSelectAuto>(); }

  void Init(SelectType selectType, Action<int> callback);
  int SelectedType() const { return _selectType; }

 private:
  void Bind(Binder& children) override;
  void Toggle(int typeId);
  void UpdateButtonImage(int typeId, bool isSelect);

  int _selectType = 0;
  std::map<int, Ref<EffectButton>> _typeButtonDic;
  Ref<EffectButton> _typeButtonBase;
  Ref<Node> _content;
  Ref<Node> _regulerTitle;
  Ref<Node> _activeSkillTitle;
  Ref<Node> _passiveSkillTitle;
  Ref<EffectButton> _okButton;
  Ref<EffectButton> _cancelButton;
};

}  // namespace VL
