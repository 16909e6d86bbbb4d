#pragma once

#include <string>

#include "app/PartsBase.h"
#include "engine/core/Event.h"

namespace VL {

class PartsInput;
class Text;

/// A text of the profile that is edited on a tap, with a count of its length.
class PartsProfileField : public PartsBase {
 public:
  Event<> edited;

  void Init(const std::string& text, int maxLength, bool isNewLine);
  const std::string& Value() const { return _value; }

 private:
  void Bind(Binder& children) override;
  void SetValue(const std::string& text);

  Ref<Text> _valueText;
  Ref<Text> _countText;
  Ref<PartsInput> _partsInput;
  std::string _value;
  int _maxLength = 0;
};

}  // namespace VL
