#pragma once

#include "app/PartsBase.h"

namespace VL {

class Image;
class Text;
struct StructCharacterGrowth;

/// A member's card in the result, whose level and experience run from before the reply to after it.
class PartsResultCharacter : public PartsBase {
 public:
  static Ref<PartsResultCharacter> Create(Node& parent);
  /// Takes and shows what the store holds now. For a guest the id is its guest id.
  void InitPrev(int character_id, bool is_guest);
  /// Runs on to what the store holds by then.
  void Animation();
  /// Shows the values at once, or with `isDelay` runs on to them.
  void SetExpValue(int lv, int exp, bool isDelay);

 private:
  void Bind(Binder& children) override;
  void ShowLevel();
  float BarWidthAt(int lv, int exp) const;
  Task CoExpBar(int lv, int exp);
  Task StretchBar(float width);

  Ref<Image> _charaIcon;
  Ref<Node> _guestIcon;
  Ref<Image> _levelUp;
  Ref<Text> _levelText;
  Ref<Node> _expBar;
  Ref<Text> _expText;

  const StructCharacterGrowth* _growth = nullptr;
  int _characterID = 0;
  bool _isGuest = false;
  int _prevLv = 0;
  int _prevExp = 0;
  TaskHandle _coExpBar;
};

}  // namespace VL
