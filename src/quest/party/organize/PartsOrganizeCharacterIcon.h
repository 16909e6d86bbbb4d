#pragma once

#include <string_view>

#include "quest/party/organize/PartsOrganizeCharacter.h"

namespace VL {

class Image;
class Text;

/// One slot of a party strip: a member's face, or a blank.
class PartsOrganizeCharacterIcon : public PartsOrganizeCharacter {
 public:
  PartsOrganizeCharacterIcon() : PartsOrganizeCharacter(0.6f) {}

  /// Character 0 is a blank. `selectCharacter` takes the index at a tap, and says whether the slot is selected now.
  void SetCharaIcon(int index, int characterID, Callback<bool(int)> selectCharacter);
  void UpdateView(int characterID) override;
  void SetValueText(std::string_view value);
  bool IsBlank() const { return _characterID == 0; }

  void SetSelectDisable();
  /// A selected icon steps out of its row.
  void SetSelectMove(bool isSelect);
  void SetIconColor(Color color);
  void SetTriggerEnable(bool isEnable);

 private:
  void Bind(Binder& children) override;
  void OnTap() override;

  Ref<Node> _emptyIcon;
  Ref<Node> _member;
  Ref<Image> _characterImage;
  Ref<Node> _characterSelect;
  Ref<Image> _rarityImage;
  Ref<Image> _speciesImage;
  Ref<Image> _cover;
  Ref<Text> _valueText;
  Callback<bool(int)> _selectCharacter;
  int _index = 0;
};

}  // namespace VL
