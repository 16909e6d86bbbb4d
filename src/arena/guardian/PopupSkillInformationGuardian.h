/*
 * Declares the popup that a guardian's card opens for its skills: it is created, filled by Init
 * and only then opened.
 */
#pragma once

#include <array>
#include <string_view>

#include "app/popup/PopupBaseSpread.h"
#include "arena/live/records/GuildJson.h"

namespace VL {

class Image;
class Text;

/// A guardian's three skills with what they do.
class PopupSkillInformationGuardian : public PopupBaseSpread {
 public:
  static Ref<PopupSkillInformationGuardian> Create();

  void Init(std::string_view titleName, const Events::GuardianListJson& json);

 private:
  struct Skill {
    Ref<Node> obj;
    Ref<Image> skill_icon;
    Ref<Text> skill_name;
    Ref<Text> skill_desc;
  };

  void Bind(Binder& children) override;
  static void SetSkill(Skill& part, int skillID);

  Ref<Text> _nameText;
  Ref<Image> _guardian;
  // One panel for each skill id of a guardian's master row; Init relies on the sizes matching.
  std::array<Skill, 3> _skills;
  Ref<EffectButton> _closeButton;
};

}  // namespace VL
