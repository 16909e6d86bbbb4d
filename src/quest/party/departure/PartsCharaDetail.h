#pragma once

#include <array>

#include "app/PartsBase.h"

namespace VL {

class Image;
class Text;
struct StructCharacter;

/// A member on a party card. One page has its level and statuses, the other its skills.
class PartsCharaDetail : public PartsBase {
 public:
  /// Starts on the first page.
  void Init(const StructCharacter& character);
  /// Turns to the other page, or with `isReset` to the first.
  void SwitchDataView(bool isReset);

 private:
  struct Skill {
    /// Id 0, like any unknown id, shows an empty row.
    void Show(int skillID, int level) const;

    Ref<Text> name;
    Ref<Node> levelBase;
    Ref<Text> levelText;
  };

  void Bind(Binder& children) override;
  void SetSkill(int characterID, int level);

  Ref<Image> _chara;
  Ref<Node> _characterData;
  Ref<Node> _skillData;
  Ref<Text> _name;
  Ref<Text> _lvValue;
  Ref<Text> _hpValue;
  Ref<Text> _strValue;
  Ref<Text> _defValue;
  Ref<Text> _magicStrValue;
  Ref<Text> _magicDefValue;
  std::array<Skill, 2> _skills;
  Skill _dynamisSkill;
};

}  // namespace VL
