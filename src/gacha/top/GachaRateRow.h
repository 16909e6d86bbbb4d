#pragma once

#include <string>

#include "app/Reattacher.h"
#include "net/replies/EventGachaRate.h"

namespace VL {

class Image;
class Text;

/// One character's chance in the rate list; a featured one's is in gold.
class GachaRateRow : public Reattacher {
 public:
  static constexpr char ColorCode[] = "#fbc72a";
  /// "3.000%".
  static std::string FormatRate(float rate);

  void Init(const API::EventGachaRate::CharacterRate& rate);

 private:
  void Bind(Binder& children) override;

  Ref<Image> _type;
  Ref<Text> _name;
  Ref<Text> _rate;
};

}  // namespace VL
