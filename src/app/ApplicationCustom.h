/*
 * Holds the wanted state and colour of each system bar, and the flag words last sent to the
 * platform. Setters change the wanted values; the private apply methods pass on the result.
 */
#pragma once

#include <cstdint>

#include "base/Singleton.h"

namespace VL {

struct SystemBars;

/// How a phone's status and navigation bars appear over the game, turned into the window's flags.
class ApplicationCustom : public Singleton<ApplicationCustom> {
 public:
  // The numeric order matters: the values index the flag tables in the source file.
  enum class States { Unknown, Visible, VisibleOverContent, TranslucentOverContent, Hidden };

  // Opaque black, as ARGB.
  static constexpr std::uint32_t DEFAULT_BACKGROUND_COLOR = 0xff000000;

  explicit ApplicationCustom(SystemBars& bars);

  States StatusBarState() const { return _statusBarState; }
  void SetStatusBarState(States state);
  States NavigationBarState() const { return _navigationBarState; }
  void SetNavigationBarState(States state);
  bool Dimmed() const { return _dimmed; }
  void SetDimmed(bool dimmed);
  void SetStatusBarColor(std::uint32_t argb) { SetColor(_statusBarColor, argb); }
  void SetNavigationBarColor(std::uint32_t argb) { SetColor(_navigationBarColor, argb); }

 private:
  void SetColor(std::uint32_t& color, std::uint32_t argb);
  void applyUIStates();
  void applyUIColors();

  // Not owned, so it must outlive this object.
  SystemBars& _bars;
  std::uint32_t systemUiVisibilityValue = 0;
  std::uint32_t flagsValue = 0;
  std::uint32_t _statusBarColor = DEFAULT_BACKGROUND_COLOR;
  std::uint32_t _navigationBarColor = DEFAULT_BACKGROUND_COLOR;
  States _statusBarState = States::Unknown;
  States _navigationBarState = States::Unknown;
  // Kept as fields because a hidden bar takes its translucency from the state before.
  bool _isStatusBarTranslucent = false;
  bool _isNavigationBarTranslucent = false;
  bool _dimmed = false;
};

}  // namespace VL
