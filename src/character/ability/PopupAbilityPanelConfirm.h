#pragma once

#include <array>

#include "app/popup/PopupBaseSpread.h"
#include "character/Characters.h"
#include "character/ability/AbilityChoice.h"
#include "character/ability/AbilityNames.h"

namespace VL {

class AbilityRow;
class Image;
class Text;

/// Shows what the chosen cells will give, and on OK has the server open them.
class PopupAbilityPanelConfirm : public PopupBaseSpread {
 public:
  static Ref<PopupAbilityPanelConfirm> Create() { return Popup::Create<PopupAbilityPanelConfirm>(); }

  /// `totalLvUpRank` is the rank that the choice leads to. `endCallback` learns whether the opening was lucky, and is
  /// left to close the popup.
  void Init(const API::user_character& character, int abilityPanelID, int totalLvUpRank, const AbilityChoice& choice,
            Action<bool> endCallback);

 private:
  void Bind(Binder& children) override;
  void ShowStatuses(const API::user_character& character, const AbilityChoice& choice);
  void ShowSkills(const StructCharacter& master, const AbilityChoice& choice);
  void ShowLevelCap(const API::user_character& character, int newRank);

  Ref<Image> _characterImage;
  Ref<Text> _nowPointText;
  Ref<Text> _restPointText;
  std::array<Ref<AbilityRow>, AbilityNames::STATUSES.size()> _statusRows;
  std::array<Ref<AbilityRow>, AbilityNames::SKILLS.size()> _skillRows;
  Ref<Node> _limitBase;
  Ref<Text> _oldLimitText;
  Ref<Text> _newLimitText;
  Ref<EffectButton> _okButton;
};

}  // namespace VL
