#pragma once

#include "platform/Device.h"

namespace VL {

/// A device with a real window: it uses the desktop's clipboard, link handler and screen saver.
class DesktopDevice : public Device {
 public:
  using Device::Device;

  void SetClipboard(const std::string& text) override;
  std::string Clipboard() const override;
  void SetKeepAwake(bool keepAwake) override;
  void WriteLog(const std::string& line) override;
  std::string GraphicsDeviceName() const override;

 protected:
  void Launch(const std::string& url) override;
};

}  // namespace VL
