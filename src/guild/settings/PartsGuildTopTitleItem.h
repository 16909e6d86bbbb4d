#pragma once

#include "app/PartsBase.h"
#include "engine/tween/Tween.h"
#include "master/records/HomeRecords.h"

namespace VL {

class EffectButton;
class Image;
class Text;

/// One of the guild's titles; its mark shows the one that the guild bears.
class PartsGuildTopTitleItem : public PartsBase {
 public:
  /// `selectTitleAction` gets true to bear this title and false to bear none.
  void Init(bool isSetting, const StructTitle& titleData, Action<bool> selectTitleAction);
  /// Fades the mark out.
  void SetDisable();
  /// Puts the mark back as the guild's title has it, ending any pop or fade.
  void ResetMark(bool isSetting);
  int TitleID() const { return _titleID; }

 private:
  void Bind(Binder& children) override;
  void Tap();

  Ref<Image> _titleIconImage;
  Ref<Text> _titleName;
  Ref<Text> _messageText;
  Ref<EffectButton> _targetButton;
  Ref<Image> _setImage;
  Action<bool> _selectTitleAction;
  int _titleID = 0;
};

}  // namespace VL
