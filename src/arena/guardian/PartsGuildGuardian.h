#pragma once

#include <string_view>

#include "app/PartsBase.h"
#include "arena/live/records/GuildJson.h"

namespace VL {

class EffectButton;
class Image;
class PageScrollRect;
class PopupSkillInformationGuardian;
class Text;

/// One of the guild's guardians: its picture, name and place in the order, then two pages, its statuses and elements
/// and its three skills. A tap on the card (for a member who may reorder) reports its place.
class PartsGuildGuardian : public PartsBase {
 public:
  static Ref<PartsGuildGuardian> Create(Node& parent);

  void Init(bool isAdmin, const Events::GuardianListJson& json, Action<int> callback);
  /// A guardian that has fought already can be neither picked nor swapped with.
  void SetSelectInteractable(bool interactable);
  void SetChangeSelect(bool isActive);
  /// Closes the skill popup that this card opened.
  void Finish();

  bool IsSelectable() const { return _selectable; }
  int No() const { return _json.no; }

 private:
  struct ElementIcon {
    Ref<Node> obj;
    Ref<Image> iconBase;
    Ref<Image> icon;
    Ref<Text> value;
  };

  void Bind(Binder& children) override;
  void CreateElement(int element, int value);
  void SetGuardianData(int skillID, Image& icon, Text& name) const;
  void OpenSkills();
  void ScrollDetailRect(bool isLeft);

  Ref<EffectButton> _obj;
  Ref<Image> _guardian;
  Ref<Image> _number;
  Ref<Text> _name;
  Ref<Text> _hpText, _atkText, _defText, _matkText, _mdefText;
  Ref<Node> _elements;
  ElementIcon _element;
  Ref<Image> _skillIcon1, _skillIcon2, _skillIcon3;
  Ref<Text> _skillName1, _skillName2, _skillName3;
  Ref<PageScrollRect> _detailRect;
  Ref<EffectButton> _infoButton;
  Ref<EffectButton> _leftButton;
  Ref<EffectButton> _rightButton;
  Ref<Node> _changeSelect;
  Ref<Node> _unselectable;
  std::vector<Ref<Node>> _elementObj;
  Ref<PopupSkillInformationGuardian> _popSkillInformationGuardian;

  Events::GuardianListJson _json;
  bool _selectable = true;
};

}  // namespace VL
