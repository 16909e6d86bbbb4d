#pragma once

#include "app/PartsBase.h"

namespace VL {

/// The button of every quest menu that offers to resume a quest in progress, or to retire from it.
class PartsQuestRestart : public PartsBase {
 public:
  /// Shows the button if there is such a quest.
  void Refresh();

 private:
  void Bind(Binder& children) override;
};

}  // namespace VL
