#pragma once

#include <map>

#include "app/popup/PopupBaseFullScreen.h"
#include "character/Characters.h"

namespace VL {

class EffectButton;
class Image;
class PartsCharacterInfoDynamisPage;
class PartsCharacterInfoFlavorPage;
class PartsCharacterInfoSkillPage;
class PartsCharacterInfoStatusPage;
class PartsTab;
class PopupAbilityPanel;
class Text;
struct StructIllust;

/// All about one character, with the ways to make it stronger. The screen that opens it has loaded
/// `CHARACTER_TABLES` (character/CharacterTables.h). Its return button only calls back:
///
///     const Ref<PopupCharacterInfo> popup = PopupCharacterInfo::Create();
///     popup->Init(character, false, {this, [this, popup] { Refresh(); popup->CloseAndDestroy(); }});
///     popup->CallOpenPopup();
class PopupCharacterInfo : public PopupBaseFullScreen {
 public:
  static Ref<PopupCharacterInfo> Create() { return Popup::Create<PopupCharacterInfo>(); }

  /// `isBasic` makes it a preview of a character whom the player need not own.
  void Init(CharacterPtr characterParam, bool isBasic, Action<> returnButtonAction);
  /// The arrows step through the list. Any of its characters may have changed in the store when the player returns.
  void Init(Characters characterListParam, int paramIndex, bool isBasic, Action<> returnButtonAction);
  /// Shows or hides the buttons that act on an owned character.
  void SomeButtonActiveChange(bool isActive);

  void CallClosePopup(Action<> closeCompleteAction = {}) override;

 private:
  void Bind(Binder& children) override;

  const API::user_character& Shown() const { return *_characters.at(_index); }
  void ShowCharacter(int index);
  void Step(int by);
  void CreateTabs();
  void SetTab(int index);
  void SetView();
  void ShowPortrait(const StructCharacter& master, const StructIllust& illust);
  void Refresh();

  void OpenViewer();
  void OpenEquipment();
  void OpenEquipmentUnlessAway();
  void OpenAbilityPanel();
  void OpenLevelUp();

  Ref<Node> _tabParent;
  Ref<Text> _characterNameText;
  Ref<Image> _characterImage;
  Ref<Image> _aura;
  Ref<EffectButton> _leftArrowButton;
  Ref<EffectButton> _rightArrowButton;
  Ref<EffectButton> _characterLvUpButton;
  Ref<EffectButton> _abilityPanelButton;
  Ref<EffectButton> _equipmentButton;
  Ref<PartsCharacterInfoDynamisPage> _dynamisPage;
  Ref<PartsCharacterInfoFlavorPage> _flavorPage;
  Ref<PartsCharacterInfoSkillPage> _skillPage;
  Ref<PartsCharacterInfoStatusPage> _statusPage;
  Ref<PartsTab> _partsTab;
  Ref<PopupAbilityPanel> _popupAbilityPanel;

  std::map<int, Ref<Node>> _pageOfTab;
  int _dynamisTab = 0;
  Characters _characters;
  int _index = 0;
  bool _isBasic = false;
  Action<> _returnButtonAction;
};

}  // namespace VL
