/*
 * Carries out the device's clipboard, screen saver, log and link calls through SDL.
 */
#include "platform/DesktopDevice.h"

#include <SDL.h>

#include <memory>

namespace VL {

void DesktopDevice::SetClipboard(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

std::string DesktopDevice::Clipboard() const {
  // SDL allocates this text, so it has to go back through SDL_free.
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), &SDL_free);
  return text ? text.get() : "";
}

void DesktopDevice::SetKeepAwake(bool keepAwake) {
  // The base keeps the flag that IsKeptAwake reports.
  Device::SetKeepAwake(keepAwake);
  if (keepAwake) {
    SDL_DisableScreenSaver();
  } else {
    SDL_EnableScreenSaver();
  }
}

// The fixed "%s" keeps percent signs in the line from being read as a format.
void DesktopDevice::WriteLog(const std::string& line) { SDL_LogInfo(SDL_LOG_CATEGORY_SYSTEM, "%s", line.c_str()); }

std::string DesktopDevice::GraphicsDeviceName() const {
  SDL_RendererInfo renderer{};
  const char* video = SDL_GetCurrentVideoDriver();
  // Without a readable first render driver, the video driver's name stands alone.
  if (SDL_GetNumRenderDrivers() <= 0 || SDL_GetRenderDriverInfo(0, &renderer) != 0) return video ? video : "";
  return video ? std::string(renderer.name) + " (" + video + ")" : renderer.name;
}

void DesktopDevice::Launch(const std::string& url) { SDL_OpenURL(url.c_str()); }

}  // namespace VL
