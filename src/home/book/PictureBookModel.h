#pragma once

#include "app/screen/BModel.h"
#include "master/Enums.h"
#include "net/replies/EventBookTop.h"

namespace VL {

/// What the player has collected. It asks the server on every visit.
class PictureBookModel : public BModel {
 public:
  void SetData(bool first, const ScreenContext& param) override;
  void Dispose() override {}

  bool HasEquipment(EItemCategory category, int id) const;
  bool HasEnemy(int id) const;

 private:
  API::EventBookTop _eventBookData;
};

}  // namespace VL
