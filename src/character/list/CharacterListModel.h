#pragma once

#include "app/screen/BModel.h"

namespace VL {

class CharacterListModel : public BModel {
 public:
  /// The context `true` asks the player to pick a favourite.
  void SetData(bool first, const ScreenContext& context) override;
  void Dispose() override {}

  bool _isFavoritSelect = false;
};

}  // namespace VL
