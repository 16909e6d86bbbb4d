#pragma once

#include "engine/scene/Component.h"

namespace VL {

class Image;

/// The spinner, on a backdrop that swallows touches. It is shown while any of its three flags is set.
class PopupLoading : public Component {
 public:
  static PopupLoading& Inst();

  /// A request is under way.
  bool IsAPI() const { return _isAPI; }
  void SetIsAPI(bool value) { Set(_isAPI, value); }
  /// A screen change is under way.
  bool IsMVP() const { return _isMVP; }
  void SetIsMVP(bool value) { Set(_isMVP, value); }
  /// A feature waits for something of its own.
  bool IsManual() const { return _isManual; }
  void SetIsManual(bool value) { Set(_isManual, value); }

  void Bind(Binder& children) override;

 private:
  void Set(bool& flag, bool value);
  void UpdateSetting();

  Ref<Image> _bg;
  bool _isAPI = false;
  bool _isMVP = false;
  bool _isManual = false;
};

}  // namespace VL
