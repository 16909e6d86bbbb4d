#pragma once

#include <string_view>

#include "app/PartsBase.h"

namespace VL {

class Image;
class Text;

/// One ailment or buff in a combatant's status list. It spans the column that it is put in.
class PartsDescriptionStateChange : public PartsBase {
 public:
  /// The icon is hidden when there is no picture at `spritePath`.
  void Init(std::string_view spritePath, std::string_view stateName, int turn, std::string_view description);

 private:
  void Bind(Binder& children) override;

  Ref<Image> _iconImage;
  Ref<Text> _nameText;
  Ref<Text> _turnText;
  Ref<Text> _descriptionText;
};

}  // namespace VL
