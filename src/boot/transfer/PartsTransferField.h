#pragma once

#include <string>

#include "app/PartsBase.h"

namespace VL {

class PartsInput;
class Text;

/// The box for a transfer id or its password. A password is never shown, not even while it is typed.
class PartsTransferField : public PartsBase {
 public:
  static constexpr int ID_LENGTH = 8;
  static constexpr int MIN_PASS_LENGTH = 4;
  static constexpr int MAX_PASS_LENGTH = 12;

  void InitID(Action<> onEntered);
  void InitPassword(Action<> onEntered);

  const std::string& Value() const { return _value; }
  /// Whether it is long enough to be sent.
  bool IsValid() const;

  void Bind(Binder& children) override;

 private:
  void Init(bool isPassword, Action<> onEntered);
  void SetValue(const std::string& value);

  Ref<Text> _valueText;
  Ref<Text> _ruleText;
  Ref<Node> _placeholder;
  Ref<PartsInput> _partsInput;
  std::string _value;
  bool _isPassword = false;
};

}  // namespace VL
