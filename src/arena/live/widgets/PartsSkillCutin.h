#pragma once

#include "app/PartsBase.h"

namespace VL {

class Image;
class Text;

/// The banner that slides in from a side when a skill is used: the user's face and the skill's name in the side's
/// colour. It removes itself once it has slid away.
class PartsSkillCutin : public PartsBase {
 public:
  static Ref<PartsSkillCutin> Create(Node& parent);

  /// `side` 1 is the player's guild, any other the rival's, which comes from the right. Nothing shows, and `completion`
  /// never runs, for a character or skill that the master tables do not know. A cut-in started again slides again.
  void Init(int side, int characterID, int skillID, Action<int> completion);

 private:
  void Bind(Binder& children) override;
  Task CoSlide(int side, Action<int> completion);

  Ref<Node> _slideBase;
  Ref<Image> _edge;
  Ref<Image> _character;
  Ref<Text> _text;
  TaskHandle _coSlide;
};

}  // namespace VL
