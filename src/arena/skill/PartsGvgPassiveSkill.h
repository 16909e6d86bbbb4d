#pragma once

#include "app/PartsBase.h"
#include "arena/live/records/ActiveSkillJson.h"
#include "engine/core/Math.h"

namespace VL {

class Image;
class Text;

/// A card for one character's passive arena skill: icon, name, level and description, and the holder's face unless
/// the holder is the party's leader, whose skill the card shows in the leader's colour.
class PartsGvgPassiveSkill : public PartsBase {
 public:
  static constexpr Color DynamisColor{0.5f, 0.4f, 0.3f, 1};
  static constexpr Color RegulerColor{0.33f, 0.3f, 0.3f, 1};

  static Ref<PartsGvgPassiveSkill> Create(Node& parent);

  /// Hides the card when the skill or its level has no master row.
  void Init(const Events::ActiveSkillJson& json, bool isLeader);

 private:
  void Bind(Binder& children) override;

  Ref<Image> _icon;
  Ref<Text> _name;
  Ref<Image> _lvBG;
  Ref<Text> _lv;
  Ref<Image> _detailBG;
  Ref<Text> _desc;
  Ref<Node> _holder;
  Ref<Image> _character;
};

}  // namespace VL
