#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/PartsBase.h"

namespace VL {

class EffectButton;
class Image;
class Text;

/// One skill in a character's info. Its description folds out.
class PartsCharaInfoSkillPageSkillBase : public PartsBase {
 public:
  struct Skill {
    std::string name = {};
    std::string description = {};
    /// Empty keeps the template's icon.
    std::string iconPath = {};
    /// None for a skill that is not paid for.
    std::optional<int> usePt = {};
    /// A 0 gets no badge.
    std::vector<int> elements = {};
  };

  void Init(const Skill& skill, int skillLv, bool isDynamis);

 private:
  void Bind(Binder& children) override;
  void Paint();
  void CreateElementIcon(int element);
  void UpdateDetail(bool isOpen);

  std::array<Ref<Image>, 3> _skillLines;
  Ref<Image> _skillTypeIcon;
  Ref<Text> _skillNameText;
  Ref<Image> _skillLvBase;
  Ref<Text> _lvValue;
  Ref<Text> _skillText;
  Ref<Image> _skillTextBase;
  Ref<Text> _stText;
  Ref<Image> _skillElementBase;
  Ref<EffectButton> _skillDetailButton;
  bool _isDynamis = false;
};

}  // namespace VL
