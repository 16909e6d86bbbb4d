#pragma once

#include <vector>

#include "app/PartsBase.h"
#include "arena/live/records/ActiveSkillJson.h"

namespace VL {

class EffectButton;
class Image;
class Text;

/// A card for one active arena skill: its icon, name and cost, a description that may fold away, and the face and
/// level of every character who brings it.
class PartsGvgActiveSkill : public PartsBase {
 public:
  static Ref<PartsGvgActiveSkill> Create(Node& parent);

  /// The first call sets the skill up; every call adds the entry's holder unless the card lists them already.
  /// `isFix` keeps the description open at a fixed height, without the button that folds it.
  void Init(const Events::ActiveSkillJson& json, bool isFix);
  /// Forgets the skill and its holders.
  void Reset();

  bool IsDetail() const { return _isDetail; }
  const std::vector<int>& CharacterIDs() const { return _characterIDs; }

 private:
  static constexpr float FIXED_DESCRIPTION_HEIGHT = 92;

  void Bind(Binder& children) override;
  void ToggleDetail();
  void UpdateDetail();

  Ref<Image> _icon;
  Ref<Text> _name;
  Ref<Text> _st;
  Ref<EffectButton> _openButton;
  Ref<Node> _detailRect;
  Ref<Text> _desc;
  Ref<Node> _members;

  bool _isInit = false;
  bool _isDetail = false;
  std::vector<int> _characterIDs;
  std::vector<int> _skillLvs;
};

}  // namespace VL
