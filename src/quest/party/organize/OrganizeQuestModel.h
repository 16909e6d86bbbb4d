#pragma once

#include <optional>

#include "app/screen/BModel.h"

namespace VL {

/// The context, if there is one, is the `QuestMenuContext` of the chapter map to go back to.
class OrganizeQuestModel : public BModel {
 public:
  void SetData(bool first, const ScreenContext& context) override;
  void Dispose() override {}

  /// None when the way back leads home.
  std::optional<QuestMenuContext> _origin;
};

}  // namespace VL
