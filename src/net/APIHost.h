#pragma once

#include <string>

#include "engine/core/Callback.h"

namespace VL::API {

/// What the API client needs of the screens, which lie above it.
class APIHost {
 public:
  /// A small dialog. Either button closes it.
  struct Dialog {
    std::string title;
    std::string message;
    /// OK has been pressed; and the dialog has closed after that.
    Action<> onOk{};
    Action<> onClosed{};
    /// The dialog has closed after CANCEL. Without this there is no such button.
    Action<> onCancelled{};
  };

  virtual ~APIHost() = default;

  /// Raises or lowers the loading overlay's API flag.
  virtual void SetLoading(bool isLoading) = 0;
  virtual void OpenDialog(Dialog dialog) = 0;
  virtual void OpenMaintenance(const std::string& message, Action<> onClosed) = 0;
  /// Hides the features' popups, except those that stay across screens.
  virtual void HidePopups() = 0;

  virtual void GoTitle() = 0;
  /// `screen` is the number of an `EUINames`, as the server sent it.
  virtual void Redirect(int screen) = 0;
  virtual void Reload() = 0;
};

}  // namespace VL::API
