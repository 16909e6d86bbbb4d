#pragma once

#include "app/PartsBase.h"
#include "engine/tween/Tween.h"

namespace VL {

class EffectButton;
class Text;
struct StructTitle;

/// A row of the title list. The title on display is stamped.
class PartsProfileTitleItem : public PartsBase {
 public:
  /// Only with `isAdmin` does the row take taps; `selectTitleAction` is then told whether to set the title or remove
  /// it.
  void Init(bool isSetting, const StructTitle& titleData, bool isAdmin, Action<bool> selectTitleAction);
  /// Wipes the stamp away.
  void SetDisable();

 private:
  void Bind(Binder& children) override;
  void Stamp();

  Ref<Image> _titleIconImage;
  Ref<Text> _titleName;
  Ref<Text> _messageText;
  Ref<EffectButton> _targetButton;
  Ref<Image> _setImage;
  Tween _wipe;
  bool _isSetting = false;
};

}  // namespace VL
