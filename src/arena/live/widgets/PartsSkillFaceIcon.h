#pragma once

#include "app/PartsBase.h"

namespace VL {

class Image;
class Text;

/// A character's face with the level of one of its skills.
class PartsSkillFaceIcon : public PartsBase {
 public:
  static Ref<PartsSkillFaceIcon> Create(Node& parent);

  /// Leaves the icon as it was for 0 or a character that the master table does not know.
  void Init(int characterID, int skillLv);

 private:
  void Bind(Binder& children) override;

  Ref<Image> _character;
  Ref<Text> _lv;
};

}  // namespace VL
