#pragma once

#include <cstdint>

namespace VL {

/// The window flags and bar colours that a phone applies. A desktop has no such bars, so they are only remembered.
struct SystemBars {
  void SetWindowFlags(std::uint32_t value) { Apply(windowFlags, value); }
  void SetSystemUiVisibility(std::uint32_t value) { Apply(systemUiVisibility, value); }
  void SetStatusBarColor(std::uint32_t argb) { Apply(statusBarColor, argb); }
  void SetNavigationBarColor(std::uint32_t argb) { Apply(navigationBarColor, argb); }

  std::uint32_t windowFlags = 0;
  std::uint32_t systemUiVisibility = 0;
  std::uint32_t statusBarColor = 0;
  std::uint32_t navigationBarColor = 0;
  /// How many settings the window has been handed.
  int changeCount = 0;

 private:
  void Apply(std::uint32_t& setting, std::uint32_t value) {
    setting = value;
    ++changeCount;
  }
};

}  // namespace VL
