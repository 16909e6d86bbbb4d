#pragma once

#include <functional>

#include "net/APIHost.h"

namespace VL {

class PopupBaseSpread;

/// Gives the API client its overlay, its dialogs and its ways out, through the screen manager.
class ServerDialogs final : public Object, public API::APIHost {
 public:
  void SetLoading(bool isLoading) override;
  void OpenDialog(Dialog dialog) override;
  void OpenMaintenance(const std::string& message, Action<> onClosed) override;
  void HidePopups() override;

  void GoTitle() override;
  void Redirect(int screen) override;
  void Reload() override;

 private:
  /// Makes a popup whose buttons call the given action once they have done their work.
  using Maker = std::function<Ref<PopupBaseSpread>(Action<> onAnswered)>;

  Task ShowUntilAnswered(Maker make);
};

}  // namespace VL
