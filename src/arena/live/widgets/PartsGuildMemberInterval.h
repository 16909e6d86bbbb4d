#pragma once

#include "app/PartsBase.h"

namespace VL {

class EffectButton;
class Image;
class Text;

namespace Events {
struct MemberJson;
}

/// One member's row in the panel between rounds. Members who may change roles tap two rows to exchange them.
class PartsGuildMemberInterval : public PartsBase {
 public:
  static Ref<PartsGuildMemberInterval> Create(Node& parent);

  /// The row takes taps only when `isChangeAdmin`; a fill clears the request mark.
  void Init(bool isChangeAdmin, const Events::MemberJson& member, Action<> selectAction);
  void SetSelectActive(bool isActive);
  /// Whether the member has joined and is online, leaving the rest of the row as it is.
  void SetLamp(const Events::MemberJson& member);
  /// The mark of a member who has asked to change roles.
  void ChangeRequest(bool isRequest);

  bool IsRequestShown() const;

 private:
  void Bind(Binder& children) override;

  Ref<EffectButton> _objButton;
  Ref<Image> _character;
  Ref<Image> _lamp;
  Ref<Text> _name;
  Ref<Image> _changeRequest;
  Ref<Text> _atkText, _defText, _matkText, _mdefText;
};

}  // namespace VL
