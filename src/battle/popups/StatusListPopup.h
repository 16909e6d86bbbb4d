#pragma once

#include <string_view>
#include <vector>

#include "app/popup/PopupBaseSpread.h"
#include "battle/party/StatusEntry.h"

namespace VL {

class ScrollView;
class Text;

/// A window with a fighter's name over a list of buffs and ailments.
class StatusListPopup : public PopupBaseSpread {
 protected:
  /// `closeAction` runs before the window folds.
  void ShowList(std::string_view characterName, const std::vector<StatusEntry>& entries, Action<> closeAction = {});

 private:
  void Bind(Binder& children) override;

  Ref<Text> _nameText;
  Ref<ScrollView> _list;
  Ref<Node> _noneText;
  Action<> _closeAction;
};

}  // namespace VL
